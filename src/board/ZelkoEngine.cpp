/*
 * Forwards move requests to the zelko98 library and routes its messages to the prompter, which
 * travels as the callback's untyped context pointer.
 */
#include "board/ZelkoEngine.h"

#include "common/Prompter.h"

#include <zelko98.h>

namespace kel {

namespace {

void showInProgram(const char* /*title*/, const char* text, void* context)
{
    static_cast<Prompter*>(context)->inform(QString::fromUtf8(text));
}

} // namespace

ZelkoEngine::ZelkoEngine(Prompter& prompter) : m_prompter(prompter)
{
    zelkoSetMessageHandler(&showInProgram, &m_prompter);
}

ZelkoEngine::~ZelkoEngine()
{
    // Leaves the library without a pointer to a prompter that may go next.
    zelkoSetMessageHandler(nullptr, nullptr);
}

int ZelkoEngine::nextMove(int strength, int seconds, int size, int** board, int moveCount, int& x,
                          int& y)
{
    return zelkoNextMove(strength, seconds, size, board, moveCount, &x, &y);
}

} // namespace kel
