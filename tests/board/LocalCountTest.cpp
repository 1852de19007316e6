// The count of a local game's final position on small 9 x 9 boards: whose
// each empty region is, with the groups the user marked dead taken off and
// the eyes of groups in seki counting for nobody.
#include "board/LocalCount.h"
#include "board/MoveEntry.h"
#include "board/PointMark.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kel;

namespace {

constexpr int kSize = 9;

// Rows from the top: X Black, O White, x and o their stones marked dead, B
// and W their stones in seki.
struct Position
{
    LocalCount::Grid grid{};
    QList<BoardPoint> dead;
    QList<BoardPoint> seki;
};

Position positionOf(const QStringList& rows)
{
    Position p;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const char c = rows.at(y).at(x).toLatin1();
            const bool black = c == 'X' || c == 'x' || c == 'B';
            const bool white = c == 'O' || c == 'o' || c == 'W';
            p.grid[x][y] = static_cast<signed char>(black ? kBlack : white ? kWhite : 0);
            if (c == 'x' || c == 'o')
                p.dead.append({x, y});
            if (c == 'B' || c == 'W')
                p.seki.append({x, y});
        }
    }
    return p;
}

int neutralPoints(const LocalCount& count)
{
    const LocalCount::Grid marks = count.marks();
    int points = 0;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            points += marks[x][y] == PointMark::Neutral;
    return points;
}

QStringList repeated(const char* row, int times = kSize)
{
    QStringList rows;
    for (int i = 0; i < times; ++i)
        rows << QLatin1String(row);
    return rows;
}

// Black's wall on columns C and D, White's on F and G, column E between.
const QStringList kWalls = repeated("..XX.OO..");
// Black's corner group fences in three White stones that have no eye: the
// three points in the corner touch both colours.
const QStringList kCorner = QStringList{"..OX.....", ".OOX.....", "XXXX....."} + repeated(".........", 6);
// At the top, White's A9-B8 and Black's D9-F8 share C9 and each have one
// eye, A9 and E9: neither can fill C9, a seki (GNU Go finds it so). H9-J8
// touches both colours.
const QStringList kSeki = QStringList{".W.B.BO..", "WWBBBBO..", "XXOOOOOXX", ".XO.OXXX."} + repeated(".XO.OX.X.", 5);

} // namespace

TEST(LocalCount, EachEmptyRegionIsTheTerritoryOfTheOneColourItReachesOrNobodys)
{
    const auto with = [](QStringList rows, int y, const char* row) {
        rows[y] = QLatin1String(row);
        return rows;
    };
    const struct
    {
        const char* name;
        QStringList rows;
        int black;
        int white;
        int neutral;
    } cases[] = {
        {"an empty board is nobody's", repeated("........."), 0, 0, 81},
        {"each side behind its wall; the column between touches both", kWalls, 18, 18, 9},
        {"a gap in Black's wall lets its side reach White", with(repeated("..X.O...."), 4, "....O...."), 0, 36, 28},
        {"one point between stones of both colours", with(repeated("XXXXOOOOO"), 4, "XXXX.OOOO"), 0, 0, 1},
        {"the same point between Black's stones only is Black's", with(repeated("XXXXOOOOO"), 4, "XXX.XOOOO"), 1, 0, 0},
        {"a shape both live in: the shared points count for nobody", kCorner, 69, 0, 3},
        {"the White stones marked dead: all the corner is Black's", with(with(kCorner, 0, "..oX....."), 1, ".ooX....."),
         75, 0, 0},
        {"a dead stone's point counts for the side around it", with(kWalls, 4, "..XX.OOx."), 18, 18, 9},
        {"a dead stone is no wall: Black's point reaches White through it", with(repeated("XXXXOOOOO"), 4, "XXX.xOOOO"),
         0, 0, 2},
        {"the eyes of groups in seki count for nobody", kSeki, 17, 6, 7},
        {"the same eyes without the seki are territory",
         QStringList(kSeki).replaceInStrings("B", "X").replaceInStrings("W", "O"), 18, 7, 5},
        {"White's seki group marked dead: no seki is left and its points and both eyes are Black's",
         with(with(kSeki, 0, ".o.B.BO.."), 1, "ooBBBBO.."), 23, 6, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Position position = positionOf(c.rows);
        LocalCount count(position.grid, kSize);
        count.setDeadGroups(position.dead);
        count.setSekiGroups(position.seki);
        EXPECT_EQ(count.territoryOf(kBlack), c.black);
        EXPECT_EQ(count.territoryOf(kWhite), c.white);
        EXPECT_EQ(neutralPoints(count), c.neutral);
    }
}
