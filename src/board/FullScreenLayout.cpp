/*
 * Works out the full-screen rectangles by plain arithmetic on the window size, line height and
 * board size. The board's side is fixed first; on a landscape area the width it leaves over then
 * sizes the panel, so a change to the side shifts the panel too. The other functions pick the star
 * points to mark and place the coordinate labels around the grid.
 */
#include "board/FullScreenLayout.h"

#include "board/BoardLayout.h"
#include "board/Handicap.h"

#include <algorithm>

namespace kel {

FullScreenLayout layoutFullScreen(QSize client, int lineHeight, int boardSize)
{
    const int w = client.width();
    const int h = client.height();
    const int l = lineHeight;
    // The clamp also keeps the modulo below from dividing by zero.
    const int n = std::clamp(boardSize, 2, kMaxBoardSize);

    FullScreenLayout layout;
    layout.frame = QRect(10, 10, std::max(0, w - 20), std::max(0, h - 20));

    // The board: whole cells only, below a text line's room on a landscape
    // screen, filling the width on a portrait one.
    const int a = w - 80;
    const int b = h - 80;
    int side = 0;
    // Both margins are 80, so this tests width against height; a square area counts as landscape.
    if (b > 0 && b <= a) {
        const int room = b - (l + 20);
        // Rounded down to a multiple of n so that a cell is a whole number of pixels. With 1920 x
        // 1080, l = 20 and n = 19, room is 960 and side 950, or 50 per cell.
        side = room > 0 ? room - room % n : 0;
        if (side > 0)
            layout.board = QRect(a - side + 20, (b - side - (l + 20)) / 2 + 25, side, side);
        layout.panel = side > 0;
    } else if (a < b && a >= 1) {
        side = a - a % n;
        if (side > 0)
            layout.board = QRect((a % n) / 2 + 25, b - side + 25, side, side);
        return layout;
    }
    if (!layout.panel)
        return layout;

    // In the 1920 x 1080 example p is 970, and the board's left edge is at p - 60 = 910.
    const int p = w - side;    // the panel's share of the width
    const int width = p - 110; // its text fields
    const int field = l + 5;
    const int x = 15;
    const auto text = [&](int y) { return QRect(x, y, std::max(0, width), field); };
    const auto line = [&](int y) { return QRect(x, y, std::max(0, width), 1); };

    layout.divider = QRect(p - 89, 15, 1, std::max(0, h - 30));
    layout.title = text(15);
    layout.whiteClock = text(l + 29);
    layout.blackClock = text(2 * (l + 9) + 20);
    layout.lines[0] = line(3 * (l + 9) + 20);
    layout.handicap = text(3 * (l + 9) + 25);
    layout.komi = text(4 * (l + 9) + 25);
    layout.whiteDead = text(5 * (l + 14));
    layout.blackDead = text(6 * (l + 9) + 25);
    layout.lines[1] = line(7 * (l + 9) + 25);

    // The shown-move field ends at 2 * q + 20, exactly where the spin begins: 840 for q = 410.
    const int q = (p - 150) / 2;
    const int countersY = 7 * (l + 5) + 58;
    layout.lastMove = QRect(35, countersY, std::max(0, q - 20), field);
    layout.shownMove = QRect(q + 40, countersY, std::max(0, q - 20), field);
    layout.spin = QRect(2 * q + 20, countersY, 20, field);
    layout.lines[2] = line(8 * (l + 9) + 30);

    // Chosen so that the text ends 3 pixels above the last separator for any line height.
    const int kibitzHeight = h - 20 - 9 * (l + 5) - 70;
    if (kibitzHeight > 0)
        layout.kibitz = QRect(x, 8 * (l + 9) + 35, std::max(0, width), kibitzHeight);
    layout.lines[3] = line(h - 20 - field);

    const int dismissX = (p - 100) / 2 - 50;
    const int dismissY = h - 20 - field + 5;
    // Below p = 200 a centred button of 100 would start left of the window, so it shrinks instead.
    layout.dismiss = dismissX >= 0 ? QRect(dismissX, dismissY, 100, field)
                                   : QRect(10, dismissY, std::max(0, p - 120), field);
    // Starts at the board's left edge and is side + 20 wide.
    layout.input = QRect(p - 60, h - field - 20, std::max(0, w - (p - 100) - 80), field);
    return layout;
}

QList<BoardPoint> fullScreenStarPoints(int boardSize)
{
    if (boardSize != kMaxBoardSize)
        return {};
    const HandicapPoints points = handicapPoints(boardSize, kMaxHandicap);
    return QList<BoardPoint>(points.begin(), points.end());
}

QPoint fullScreenColumnLabelAt(const BoardGeometry& geometry, int column, int lineHeight)
{
    const int c = geometry.cell();
    const int n = geometry.boardSize();
    const QPoint origin = geometry.intersection(0, 0);
    // Columns count from 0, unlike the rows below, which count from 1.
    return {origin.x() - lineHeight / 4 + column * c, origin.y() + n * c - c / 5 + 2};
}

QPoint fullScreenRowLabelAt(const BoardGeometry& geometry, int row, int lineHeight)
{
    const int c = geometry.cell();
    const int n = geometry.boardSize();
    const QPoint origin = geometry.intersection(0, 0);
    return {origin.x() + n * c - c / 5 + 2,
            origin.y() + (n - 1) * c - lineHeight / 3 - (row - 1) * c};
}

} // namespace kel
