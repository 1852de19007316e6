#pragma once

#include "board/BoardPoint.h"
#include "board/MoveRecord.h"

#include <QList>

#include <array>

namespace kel {

// The count of a local game once both sides have passed, by territory as
// the servers count: the stones marked dead are the other side's prisoners,
// an empty region that reaches stones of one colour only (dead stones'
// points included) is that colour's territory, any other is nobody's.
// Counting territory, the eyes of groups in seki are nobody's either: an
// empty region that reaches a living stone of a seki group counts for
// nobody. A seki takes both sides: once the user marks all the seki
// stones of one colour dead, the other colour's count as any living group.
// Stones are marked dead and alive a group at a time on the game's
// final position.
class LocalCount
{
public:
    using Grid = MoveRecord::PointGrid;

    // The final position: 1 Black, -1 White, 0 empty, [x][y].
    LocalCount(const Grid& finalPosition, int boardSize);

    // The group at the point becomes dead, or alive again when it was dead;
    // false on an empty point or one off the board.
    bool toggleGroup(BoardPoint point);
    // The groups at these points are dead, all others alive.
    void setDeadGroups(const QList<BoardPoint>& points);
    bool isDead(BoardPoint point) const;
    // The groups at these points are in seki, all others not.
    void setSekiGroups(const QList<BoardPoint>& points);

    // The board's point marks for the count (PointMark): living stones, the
    // two territories and the neutral points.
    Grid marks() const;
    // The points of territory of this colour (1 Black, -1 White).
    int territoryOf(int colour) const { return territoryOf(colour, marks()); }
    // The same, counted in marks() taken once for both colours.
    int territoryOf(int colour, const Grid& marks) const;

private:
    using PointFlags = std::array<std::array<bool, kMaxBoardSize>, kMaxBoardSize>;

    QList<BoardPoint> groupAt(BoardPoint point) const;
    // The flags of the groups at these points set, all others clear.
    void flagGroups(PointFlags& flags, const QList<BoardPoint>& points) const;
    // The position with the dead stones taken off.
    Grid living() const;
    // Living stones of both colours are in seki in this position.
    bool sekiStands(const Grid& position) const;

    Grid m_final;
    int m_nSize;
    PointFlags m_dead{};
    PointFlags m_seki{};
};

} // namespace kel
