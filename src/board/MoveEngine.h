#pragma once

namespace kel {

// The computer opponent of local play, asked for one point at a time. x and
// y carry the previous move in and the chosen point out; the result is 0
// for a move and -1 when the engine resigns (it has told the user then, and
// x and y mean nothing).
class MoveEngine
{
public:
    virtual ~MoveEngine() = default;
    virtual int nextMove(int strength, int seconds, int size, int** board, int moveCount, int& x,
                         int& y) = 0;
};

} // namespace kel
