#pragma once

#include "board/BoardPoint.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace kel {

class BoardGeometry;

// Where the controls of the full-screen board go, for a client area of a
// given size: the board on the right, and on a landscape screen a panel on
// the left with the title, both clocks, handicap, komi, dead stones, the two
// move counters with their spin, the kibitz text and the Dismiss button.
// The say/kibitz input sits under the board.
struct FullScreenLayout
{
    QRect frame;
    QRect board;        // empty when the window is too small
    bool panel = false; // false on a portrait client area: only the board
    QRect divider;      // the vertical line between panel and board
    QRect title, whiteClock, blackClock;
    QRect handicap, komi, whiteDead, blackDead;
    QRect lastMove, shownMove, spin;
    QRect kibitz; // empty when there is no room for it
    QRect dismiss;
    QRect input;
    // The panel's horizontal separators, top to bottom.
    std::array<QRect, 4> lines;
};

// lineHeight is the height of one text line of the window's font plus 5.
FullScreenLayout layoutFullScreen(QSize client, int lineHeight, int boardSize);

// The full-screen board needs a screen at least as wide as it is high.
inline bool fullScreenSupported(QSize screen)
{
    return screen.width() >= screen.height();
}

// The full-screen board marks the star points of a 19 x 19 board only.
QList<BoardPoint> fullScreenStarPoints(int boardSize);
// Top-left corner of the text of column letter i (below the board) and of
// row number r (right of the board, row 1 at the bottom) on the full-screen board.
QPoint fullScreenColumnLabelAt(const BoardGeometry& geometry, int column, int lineHeight);
QPoint fullScreenRowLabelAt(const BoardGeometry& geometry, int row, int lineHeight);

} // namespace kel
