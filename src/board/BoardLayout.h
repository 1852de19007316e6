#pragma once

#include "board/BoardPoint.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace kel {

// Where the controls of a board window go, for a client area of a given size.
struct BoardWindowLayout
{
    QRect frame; // the whole client area
    QRect title;
    QRect whiteClock;
    QRect blackClock;
    QRect board; // the grid area; empty when the window is too small
    QRect kibitz;
};

// The layout of a board window: lineHeight is the height of one text line
// (font height, external leading and 5), chatHeight the kibitz area's wanted
// height (0 for none), and with coordinates one text line is kept free below
// and right of the board for the letters and numbers.
BoardWindowLayout layoutBoardWindow(QSize client, int lineHeight, int chatHeight, bool coordinates,
                                    int boardSize);

// The pixel geometry of a board of N lines drawn in a square rectangle:
// cells of side rectangle width / N, the grid's first line half a cell in.
class BoardGeometry
{
public:
    BoardGeometry(QRect board, int boardSize);

    int boardSize() const { return m_nSize; }
    QRect rect() const { return m_rect; }
    int cell() const { return m_nCell; }
    bool isEmpty() const { return m_nCell <= 0; }

    // The intersection of column x and row y.
    QPoint intersection(int x, int y) const;
    // The square of one point's stone.
    QRect cellRect(BoardPoint point) const;
    // The point whose cell holds the pixel; nothing outside the board.
    std::optional<BoardPoint> pointAt(QPoint pixel) const;

    // Top-left corner of the text of column letter i (below the board) and of
    // row number r (right of the board, row 1 at the bottom).
    QPoint columnLabelAt(int column, int lineHeight) const;
    QPoint rowLabelAt(int row, int lineHeight) const;

private:
    QRect m_rect;
    int m_nSize;
    int m_nCell;
    QPoint m_origin;
};

// The star points of a board: all nine handicap points on odd sizes from 9,
// the four corner points on even sizes from 8, none on smaller boards.
QList<BoardPoint> starPoints(int boardSize);

// The printed page: a logical page of 1500 x 2000 units with the board
// 120 units in from the left and the right and 450 from the top.
constexpr QSize kPrintPage{1500, 2000};
BoardGeometry printGeometry(int boardSize);
QPoint printWhiteNameAt(int boardSize);
QPoint printBlackNameAt();

} // namespace kel
