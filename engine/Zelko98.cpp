// The exported C interface of the library.
#include "zelko98.h"

#include "EngineRandom.h"
#include "MessageSink.h"
#include "MoveChooser.h"

namespace {
constexpr const char* kResignText = "Ambrix resigns!!!";
}

extern "C" {

int zelkoNextMove(int /*strength*/, int /*seconds*/, int size, int** board, int /*moveCount*/,
                  int* x, int* y)
{
    // Comes before the draw, so a refused call leaves the random stream where it was.
    if (size < 1 || !board || !x || !y)
        return -1;
    const kel::zelko::MoveChoice choice =
        kel::zelko::chooseMove(kel::zelko::engineRandom(), board, size, *x, *y);
    *x = choice.m_point.m_nX;
    *y = choice.m_point.m_nY;
    // The caller's x and y already hold the last tested point, so the return value alone tells a
    // move from a resignation.
    if (!choice.m_bFound) {
        kel::zelko::showMessage(kResignText);
        return -1;
    }
    return 0;
}

int zeltest(const char* text)
{
    // Null becomes an empty text because the default output formats it with %s.
    kel::zelko::showMessage(text ? text : "");
    return 0;
}

void zelkoSetMessageHandler(ZelkoMessageHandler handler, void* context)
{
    kel::zelko::setMessageHandler(handler, context);
}

void zelkoSeed(unsigned int seed)
{
    kel::zelko::reseedEngineRandom(seed);
}

} // extern "C"
