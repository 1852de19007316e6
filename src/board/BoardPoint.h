#pragma once

#include <QString>

namespace kel {

constexpr int kMaxBoardSize = 19;

// A point of the board: x the column from the left, y the row from the top.
struct BoardPoint
{
    int x = -1;
    int y = -1;

    bool isOn(int boardSize) const { return x >= 0 && y >= 0 && x < boardSize && y < boardSize; }
    friend bool operator==(BoardPoint a, BoardPoint b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(BoardPoint a, BoardPoint b) { return !(a == b); }
};

// "D4" style text of a point: the column letter (A to T without I) and the
// row counted from the bottom.
QString pointText(BoardPoint point, int boardSize);

// Reads a point text. Nothing is validated: a letter or row outside the board
// gives a point outside the board, which callers must check with isOn().
BoardPoint pointFromText(const QString& text, int boardSize);

} // namespace kel
