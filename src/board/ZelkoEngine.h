#pragma once

#include "board/MoveEngine.h"

namespace kel {

class Prompter;

// The zelko98 library as the engine of local play. While it lives, the
// library's message boxes ("Ambrix resigns!!!") are the program's own modal
// boxes through the prompter. The library is not re-entrant: local play
// never asks it while an earlier call still shows its message.
class ZelkoEngine : public MoveEngine
{
public:
    explicit ZelkoEngine(Prompter& prompter);
    ~ZelkoEngine() override;
    ZelkoEngine(const ZelkoEngine&) = delete;
    ZelkoEngine& operator=(const ZelkoEngine&) = delete;

    int nextMove(int strength, int seconds, int size, int** board, int moveCount, int& x,
                 int& y) override;

private:
    Prompter& m_prompter;
};

} // namespace kel
