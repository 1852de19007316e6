#pragma once

namespace kel {

// The zelko98 library's call, asked for one point at a time (the library in
// the program, a fake in tests; ZelkoOpponent plays local games with it). x
// and y carry the previous move in and the chosen point out; the result is
// 0 for a move and -1 when the engine resigns (it has told the user then,
// and x and y mean nothing).
class MoveEngine
{
public:
    virtual ~MoveEngine() = default;
    virtual int nextMove(int strength, int seconds, int size, int** board, int moveCount, int& x,
                         int& y) = 0;
};

} // namespace kel
