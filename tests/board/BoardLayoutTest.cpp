// The board window's layout arithmetic and the pixel geometry of a board.
#include "board/BoardLayout.h"

#include <gtest/gtest.h>

using namespace kel;

namespace {

// One window size with the board rectangle expected for it. The name becomes the suffix of the
// test's name, so it must be unique and made of letters, digits or underscores; an empty rectangle
// stands for no board.
struct LayoutCase
{
    const char* name;
    QSize client;
    int lineHeight;
    int chatHeight;
    bool coordinates;
    int boardSize;
    QRect board;
};

class BoardRectangle : public testing::TestWithParam<LayoutCase>
{};

} // namespace

TEST_P(BoardRectangle, IsTheLargestSquareOfWholeCellsThatFits)
{
    const LayoutCase& c = GetParam();
    const BoardWindowLayout layout =
        layoutBoardWindow(c.client, c.lineHeight, c.chatHeight, c.coordinates, c.boardSize);
    EXPECT_EQ(layout.board, c.board);
    if (!c.board.isEmpty()) {
        EXPECT_EQ(layout.board.width() % c.boardSize, 0);
    }
}

// The expected numbers for "tall": 300 less a margin of 5 on each side leaves 290, which holds 19
// cells of 15, a side of 285. Half of the 5 spare pixels, rounded down, moves the left edge from 5
// to 7. The "nine" case has the same offset: 400 holds 9 cells of 44, a side of 396, with 4 pixels
// spare.
INSTANTIATE_TEST_SUITE_P(Windows, BoardRectangle,
                         testing::Values(
                             // A board area of 400 pixels square: cells of 21, side 399.
                             LayoutCase{"area400", {410, 510}, 20, 70, false, 19, QRect(5, 35, 399, 399)},
                             // Taller than wide: the width decides, the square is centred across.
                             LayoutCase{"tall", {300, 600}, 20, 70, false, 19, QRect(7, 35, 285, 285)},
                             // Without a kibitz area the board may reach 7 pixels further down.
                             LayoutCase{"noChat", {600, 400}, 20, 0, false, 19, QRect(119, 35, 361, 361)},
                             LayoutCase{"nine", {410, 510}, 20, 70, false, 9, QRect(7, 35, 396, 396)},
                             LayoutCase{"coordinates", {600, 489}, 19, 70, true, 19, QRect(110, 34, 361, 361)},
                             // Too small in either direction: no board at all.
                             LayoutCase{"narrow", {8, 510}, 20, 70, false, 19, QRect()},
                             LayoutCase{"flat", {410, 100}, 20, 70, false, 19, QRect()}),
                         [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST(BoardWindowLayout, CoordinatesTakeOneTextLineOffBothDirections)
{
    // The sizes are chosen so that the height decides and the difference comes out exact: the
    // plain board is 380 with cells of 20, the labelled one 361 with cells of 19. As the side
    // changes in steps of 19 pixels, another line height need not give a difference of exactly one
    // line.
    const int l = 19;
    const BoardWindowLayout plain = layoutBoardWindow({600, 489}, l, 70, false, 19);
    const BoardWindowLayout labelled = layoutBoardWindow({600, 489}, l, 70, true, 19);
    EXPECT_EQ(plain.board.width() - labelled.board.width(), l);
    // The kibitz area starts below the letters, where it started before.
    EXPECT_EQ(plain.kibitz.top(), labelled.kibitz.top());
    EXPECT_GE(labelled.kibitz.top(), labelled.board.bottom() + l);
}

TEST(BoardWindowLayout, TitleAndClocksShareTheTopLine)
{
    // The top line is 25 high, the line height of 20 plus 5. The black clock ends 5 pixels before
    // the right edge (290 + 115 = 405) and the white clock 5 pixels before the black one. The
    // board covers rows 35 to 433, so the kibitz area starts at 439 after a gap of 5 and runs to
    // the bottom margin.
    const BoardWindowLayout layout = layoutBoardWindow({410, 510}, 20, 70, false, 19);
    EXPECT_EQ(layout.title, QRect(5, 5, 154, 25));
    EXPECT_EQ(layout.whiteClock, QRect(170, 5, 115, 25));
    EXPECT_EQ(layout.blackClock, QRect(290, 5, 115, 25));
    // The kibitz area takes the rest below the board.
    EXPECT_EQ(layout.kibitz, QRect(5, 439, 400, 66));
    EXPECT_EQ(layout.frame, QRect(0, 0, 410, 510));
}

TEST(BoardWindowLayout, TooSmallWindowPutsTheKibitzAreaBelowAWindowWideBoard)
{
    // A width of 8 is less than the two margins of 5 together, so plain subtraction would give -2.
    // The kibitz area must still come out with sizes that are not negative.
    const BoardWindowLayout layout = layoutBoardWindow({8, 510}, 20, 70, false, 19);
    EXPECT_TRUE(layout.board.isEmpty());
    EXPECT_EQ(layout.kibitz.top(), 8 + 20 + 20);
    EXPECT_GE(layout.kibitz.width(), 0);
    EXPECT_GE(layout.kibitz.height(), 0);
}

TEST(BoardGeometry, PixelsMapToCellsAndBack)
{
    const BoardGeometry g(QRect(5, 35, 399, 399), 19);
    ASSERT_EQ(g.cell(), 21);
    // A cell of 21 puts the grid line at 21 / 2 - 1 = 9 pixels from the cell's edge, hence 5 + 9 =
    // 14 across and 35 + 9 = 44 down.
    EXPECT_EQ(g.intersection(0, 0), QPoint(14, 44));
    EXPECT_EQ(g.intersection(18, 18), QPoint(14 + 18 * 21, 44 + 18 * 21));
    EXPECT_EQ(g.cellRect({8, 3}), QRect(5 + 8 * 21, 35 + 3 * 21, 21, 21));

    EXPECT_EQ(g.pointAt({5, 35}), (BoardPoint{0, 0}));
    // The last pixels of the board still count: 5 + 399 - 1 = 403 and 35 + 399 - 1 = 433. One
    // pixel further, 404 or 434, is outside.
    EXPECT_EQ(g.pointAt({403, 433}), (BoardPoint{18, 18}));
    const std::optional<BoardPoint> column8 = g.pointAt({5 + 8 * 21 + 10, 35 + 3 * 21 + 10});
    ASSERT_TRUE(column8);
    // Column letters skip I, so index 8 is J. Rows are counted from the top in the code and from
    // the bottom in the text: 19 - 3 = 16.
    EXPECT_EQ(pointText(*column8, 19), QStringLiteral("J16"));
    for (const QPoint outside : {QPoint(4, 40), QPoint(404, 40), QPoint(40, 34), QPoint(40, 434)})
        EXPECT_FALSE(g.pointAt(outside)) << outside.x() << "," << outside.y();
    // An empty rectangle has cells of size 0, so the lookup has to give no point instead of
    // dividing by the cell size.
    EXPECT_FALSE(BoardGeometry(QRect(), 19).pointAt({0, 0}));
}

TEST(BoardGeometry, LabelsStandBelowAndRightOfTheGrid)
{
    const BoardGeometry g(QRect(5, 35, 399, 399), 19);
    const int l = 20;
    for (int i = 0; i < 19; ++i) {
        const QPoint letter = g.columnLabelAt(i, l);
        EXPECT_GT(letter.y(), g.rect().bottom());
        EXPECT_EQ(letter.x(), g.intersection(i, 0).x() - l / 4 + 2);
    }
    // Row 1 is the bottom line, its number centred on it; rows go up by a cell.
    EXPECT_GT(g.rowLabelAt(1, l).x(), g.rect().right());
    // Row 1 is index 18 from the top. With a line height of 20 its label starts at 44 + 18 * 21 -
    // 10 + 2 = 414.
    EXPECT_EQ(g.rowLabelAt(1, l).y(), g.intersection(0, 18).y() - l / 2 + 2);
    EXPECT_EQ(g.rowLabelAt(19, l).y(), g.rowLabelAt(1, l).y() - 18 * 21);
}

TEST(StarPoints, ByBoardSize)
{
    // The odd sizes tried from 9 up have nine points, the even ones four, because an even board
    // has no middle line for side and centre points. Below 8 there are none.
    EXPECT_EQ(starPoints(19).size(), 9);
    EXPECT_EQ(starPoints(13).size(), 9);
    EXPECT_EQ(starPoints(9).size(), 9);
    EXPECT_EQ(starPoints(8).size(), 4);
    EXPECT_EQ(starPoints(10).size(), 4);
    EXPECT_TRUE(starPoints(7).isEmpty());
    EXPECT_TRUE(starPoints(2).isEmpty());
    const QList<BoardPoint> stars = starPoints(19);
    for (const BoardPoint p : {BoardPoint{3, 3}, BoardPoint{9, 9}, BoardPoint{15, 3}, BoardPoint{9, 15}})
        EXPECT_TRUE(stars.contains(p)) << p.x << "," << p.y;
    EXPECT_FALSE(starPoints(8).contains(BoardPoint{4, 4})); // no centre on even boards
}

TEST(PrintGeometry, BoardAndNamesOnTheLogicalPage)
{
    // The board keeps the same margin on both sides of the page.
    const BoardGeometry g = printGeometry(19);
    EXPECT_EQ(g.cell(), 66);
    EXPECT_EQ(g.cellRect({0, 0}), QRect(120, 450, 66, 66));
    // The same centring as on screen, half a cell less one pixel: 120 + 33 - 1 = 152. White's name
    // starts one pixel further right, at 153.
    EXPECT_EQ(g.intersection(0, 0), QPoint(66 / 2 + 119, 66 / 2 + 449));
    EXPECT_EQ(printWhiteNameAt(19), QPoint(66 / 2 + 120, 325));
    EXPECT_EQ(printBlackNameAt(), QPoint(870, 325));
    for (int n = 2; n <= 19; ++n) {
        const QRect board = printGeometry(n).rect();
        EXPECT_LE(board.left() + board.width(), kPrintPage.width() - 120) << n;
        EXPECT_EQ(board.width() % n, 0) << n;
    }
}
