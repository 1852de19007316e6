/*
 * Computes where things go, in window pixels and in units of the printed page, and draws nothing
 * itself. layoutBoardWindow divides the client area and picks a board side that is a whole number
 * of cells; a BoardGeometry built on such a square converts between points and pixels. The print
 * functions build the same geometry on a fixed page, so label and stone positions follow one set
 * of formulas on screen and paper.
 */
#include "board/BoardLayout.h"

#include "board/Handicap.h"

#include <algorithm>

namespace kel {

namespace {

constexpr int kMargin = 5;
constexpr int kPrintLeft = 120;
constexpr int kPrintTop = 450;
constexpr int kPrintNamesTop = 325;
constexpr int kPrintBlackNameLeft = 870;

} // namespace

BoardWindowLayout layoutBoardWindow(QSize client, int lineHeight, int chatHeight, bool coordinates,
                                    int boardSize)
{
    const int w = client.width();
    const int h = client.height();
    const int l = lineHeight;
    const int n = std::clamp(boardSize, 2, kMaxBoardSize);
    const int m = coordinates ? l : 0;

    BoardWindowLayout layout;
    layout.frame = QRect(QPoint(0, 0), client);

    // Title on the left two fifths, the two clocks share the rest.
    const int titleWidth = (2 * w) / 5 - 10;
    // Halving may lose a pixel, which goes into the gap between title and white clock so that the
    // black clock still ends 5 pixels from the right. At width 800 the title is 310 wide and the
    // clocks 232; white starts at 326 and black at 563, ending at 795.
    const int clockWidth = (w - titleWidth - 25) / 2;
    const int fieldHeight = l + 5;
    layout.title = QRect(kMargin, kMargin, titleWidth, fieldHeight);
    const int whiteX = titleWidth + 5 + (w - 2 * clockWidth - titleWidth - 15);
    layout.whiteClock = QRect(whiteX, kMargin, clockWidth, fieldHeight);
    layout.blackClock = QRect(whiteX + clockWidth + 5, kMargin, clockWidth, fieldHeight);

    // The board: the largest square of whole cells that fits, centred across.
    const int available = w - m - 10;
    // Without a kibitz area the negative value lets the board, with its coordinate strip, come
    // within 3 pixels of the window's bottom.
    const int below = chatHeight > 0 ? chatHeight - 5 : -7;
    // A window of 800 x 600 with line height 20, chat height 70 and no coordinates leaves 490
    // pixels here. For 19 lines the side becomes 475, cells of 25, and the 15 pixels left over go
    // to the kibitz area, which gets 80.
    const int availableHeight = h - l - m - below - 25;
    int side = 0;
    if (availableHeight > 0 && availableHeight <= available)
        side = availableHeight - availableHeight % n;
    else if (availableHeight >= available && available > 0)
        side = available - available % n;
    // The side is also 0 when less than one pixel per cell is available, as rounding down to a
    // multiple of n then leaves nothing.
    if (side > 0) {
        layout.board = QRect((available - side) / 2 + kMargin, l + 15, side, side);
    } else {
        layout.board = QRect();
        side = w; // the kibitz area goes where a board as wide as the window would end
    }

    layout.kibitz =
        QRect(kMargin, m + side + l + 20, std::max(0, w - 10), std::max(0, h - l - side - m - 25));
    return layout;
}

// The members are initialised in the order of their declaration, and the origin needs the cell
// size. An empty rectangle gives cell 0, which isEmpty reports and pointAt checks before it
// divides.
BoardGeometry::BoardGeometry(QRect board, int boardSize)
    : m_rect(board), m_nSize(std::clamp(boardSize, 2, kMaxBoardSize)),
      m_nCell(board.isEmpty() ? 0 : board.width() / m_nSize),
      m_origin(board.left() + m_nCell / 2 - 1, board.top() + m_nCell / 2 - 1)
{
}

QPoint BoardGeometry::intersection(int x, int y) const
{
    return {m_origin.x() + x * m_nCell, m_origin.y() + y * m_nCell};
}

QRect BoardGeometry::cellRect(BoardPoint point) const
{
    return {m_rect.left() + point.x * m_nCell, m_rect.top() + point.y * m_nCell, m_nCell, m_nCell};
}

std::optional<BoardPoint> BoardGeometry::pointAt(QPoint pixel) const
{
    if (isEmpty() || !m_rect.contains(pixel))
        return std::nullopt;
    const BoardPoint point{(pixel.x() - m_rect.left()) / m_nCell,
                           (pixel.y() - m_rect.top()) / m_nCell};
    // The rectangle may be a few pixels wider than N whole cells (printing).
    if (!point.isOn(m_nSize))
        return std::nullopt;
    return point;
}

QPoint BoardGeometry::columnLabelAt(int column, int lineHeight) const
{
    // Half a cell past the last grid line is about the board's lower edge, so the letters start
    // just below it. Columns count from 0 here, while rowLabelAt counts rows from 1.
    const double y = m_origin.y() + (m_nSize - 0.5) * m_nCell + 0.2 * lineHeight + 2;
    return {m_origin.x() - lineHeight / 4 + 2 + column * m_nCell, static_cast<int>(y)};
}

QPoint BoardGeometry::rowLabelAt(int row, int lineHeight) const
{
    const double x = m_origin.x() + (m_nSize - 0.5) * m_nCell + 0.25 * lineHeight + 2;
    // Row 1 sits at the last grid line and higher rows move up, the reverse of the y used by
    // intersection and cellRect.
    const int y = m_origin.y() + (m_nSize - 1) * m_nCell - lineHeight / 2 + 2 - (row - 1) * m_nCell;
    return {static_cast<int>(x), y};
}

QList<BoardPoint> starPoints(int boardSize)
{
    const HandicapPoints points = handicapPoints(boardSize, kMaxHandicap);
    QList<BoardPoint> stars;
    // Even sizes take entries 1 to 4 and so depend on the order in which handicapPoints lists its
    // points. Size 7 gets none, size 10 four and size 13 all.
    if (boardSize >= 9 && boardSize % 2 == 1)
        stars = QList<BoardPoint>(points.begin(), points.end());
    else if (boardSize >= 8 && boardSize % 2 == 0)
        stars = QList<BoardPoint>(points.begin() + 1, points.begin() + 5);
    return stars;
}

BoardGeometry printGeometry(int boardSize)
{
    const int n = std::clamp(boardSize, 2, kMaxBoardSize);
    // Cells as large as the page allows with the same margin on both sides.
    const int cell = (kPrintPage.width() - 2 * kPrintLeft) / n;
    return BoardGeometry(QRect(kPrintLeft, kPrintTop, cell * n, cell * n), n);
}

QPoint printWhiteNameAt(int boardSize)
{
    return {printGeometry(boardSize).cell() / 2 + kPrintLeft, kPrintNamesTop};
}

QPoint printBlackNameAt()
{
    return {kPrintBlackNameLeft, kPrintNamesTop};
}

} // namespace kel
