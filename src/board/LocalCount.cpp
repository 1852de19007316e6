/*
 * Counts territory on a finished position by filling connected points from neighbour to neighbour.
 * Groups are flagged dead or in seki over a final position that stays unchanged; marks() takes the
 * dead stones off, then gives each empty region to the one colour it touches or to nobody. Nothing
 * is cached: marks() works from the current flags, so a toggle shows in its next call.
 */
#include "board/LocalCount.h"

#include "board/MoveEntry.h"
#include "board/PointMark.h"

namespace kel {

namespace {

// Visits only neighbours on the board, so a visitor can index its grids without a range test. The
// point is taken by value, which lets the visitor append to the list it came from.
template <typename Visit>
void forNeighbours(BoardPoint p, int size, Visit visit)
{
    for (const BoardPoint n :
         {BoardPoint{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}})
        if (n.isOn(size))
            visit(n);
}

// 1 Black, -1 White, 0 empty.
int colourAt(const LocalCount::Grid& position, BoardPoint p)
{
    return position[p.x][p.y];
}

} // namespace

LocalCount::LocalCount(const Grid& finalPosition, int boardSize)
    : m_final(finalPosition), m_nSize(boardSize)
{
}

// A flood fill in which the list is its own work queue: stones appended during the loop are
// visited later in it. The flag is set on appending, so a stone with two neighbours in the group
// still enters once.
QList<BoardPoint> LocalCount::groupAt(BoardPoint point) const
{
    if (!point.isOn(m_nSize) || m_final[point.x][point.y] == 0)
        return {};
    const int colour = colourAt(m_final, point);
    PointFlags seen{};
    QList<BoardPoint> group{point};
    seen[point.x][point.y] = true;
    for (qsizetype i = 0; i < group.size(); ++i)
        forNeighbours(group.at(i), m_nSize, [&](BoardPoint n) {
            if (!seen[n.x][n.y] && colourAt(m_final, n) == colour) {
                seen[n.x][n.y] = true;
                group.append(n);
            }
        });
    return group;
}

bool LocalCount::toggleGroup(BoardPoint point)
{
    const QList<BoardPoint> group = groupAt(point);
    if (group.isEmpty())
        return false;
    // The clicked stone's flag decides for the whole group. Flags are written a group at a time,
    // so its stones agree beforehand.
    const bool dead = !m_dead[point.x][point.y];
    for (const BoardPoint p : group)
        m_dead[p.x][p.y] = dead;
    return true;
}

void LocalCount::flagGroups(PointFlags& flags, const QList<BoardPoint>& points) const
{
    // Starting from clear flags, an empty list leaves none set. Points that are empty or off the
    // board add nothing, and several points of one group give the same flags as one.
    flags = {};
    for (const BoardPoint point : points)
        for (const BoardPoint p : groupAt(point))
            flags[p.x][p.y] = true;
}

void LocalCount::setDeadGroups(const QList<BoardPoint>& points)
{
    flagGroups(m_dead, points);
}

void LocalCount::setSekiGroups(const QList<BoardPoint>& points)
{
    flagGroups(m_seki, points);
}

bool LocalCount::isDead(BoardPoint point) const
{
    return point.isOn(m_nSize) && m_dead[point.x][point.y];
}

LocalCount::Grid LocalCount::living() const
{
    Grid position = m_final;
    for (int x = 0; x < m_nSize; ++x)
        for (int y = 0; y < m_nSize; ++y)
            if (m_dead[x][y])
                position[x][y] = 0;
    return position;
}

bool LocalCount::sekiStands(const Grid& position) const
{
    bool black = false;
    bool white = false;
    for (int x = 0; x < m_nSize; ++x)
        for (int y = 0; y < m_nSize; ++y)
            if (m_seki[x][y]) {
                // A dead stone is 0 in the living position and matches neither colour, so a seki
                // whose white stones are all marked dead no longer stands.
                black = black || position[x][y] == kBlack;
                white = white || position[x][y] == kWhite;
            }
    return black && white;
}

LocalCount::Grid LocalCount::marks() const
{
    const Grid position = living();
    const bool sekiCounts = sekiStands(position);
    Grid marks{};
    // Covers the whole grid, so rows and columns beyond a smaller board hold Empty too.
    for (auto& column : marks)
        column.fill(PointMark::Empty);
    PointFlags seen{};
    for (int x = 0; x < m_nSize; ++x) {
        for (int y = 0; y < m_nSize; ++y) {
            if (position[x][y] != 0) {
                marks[x][y] = static_cast<signed char>(
                    position[x][y] == kBlack ? PointMark::BlackStone : PointMark::WhiteStone);
                continue;
            }
            if (seen[x][y])
                continue;
            // One empty region, the colours it reaches and whether it
            // reaches a group in seki (dead stones are empty here).
            QList<BoardPoint> region{{x, y}};
            seen[x][y] = true;
            bool black = false;
            bool white = false;
            bool seki = false;
            for (qsizetype i = 0; i < region.size(); ++i)
                forNeighbours(region.at(i), m_nSize, [&](BoardPoint n) {
                    // Stones stop the fill: they leave their colour with the region but never join
                    // it.
                    const int colour = colourAt(position, n);
                    black = black || colour == kBlack;
                    white = white || colour == kWhite;
                    seki = seki || (sekiCounts && colour != 0 && m_seki[n.x][n.y]);
                    if (colour == 0 && !seen[n.x][n.y]) {
                        seen[n.x][n.y] = true;
                        region.append(n);
                    }
                });
            // black == white covers two cases: a region that touches both colours and one that
            // touches none, as on an empty board. A region with only black stones around it is
            // Black's, unless one of them is in a seki that stands.
            const int mark = seki || black == white ? PointMark::Neutral
                             : black                ? PointMark::BlackArea
                                                    : PointMark::WhiteArea;
            for (const BoardPoint p : region)
                marks[p.x][p.y] = static_cast<signed char>(mark);
        }
    }
    return marks;
}

int LocalCount::territoryOf(int colour, const Grid& marks) const
{
    // The point under a dead stone counts once here, as territory; the stone as a prisoner is not
    // added.
    const int area = colour == kBlack ? PointMark::BlackArea : PointMark::WhiteArea;
    int points = 0;
    for (int x = 0; x < m_nSize; ++x)
        for (int y = 0; y < m_nSize; ++y)
            points += marks[x][y] == area;
    return points;
}

} // namespace kel
