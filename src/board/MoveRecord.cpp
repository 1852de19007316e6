/*
 * Plays and replays Go moves on a flat list of entries. A position is worked out from the entries
 * up to a count and from capturedAt, the entry that took a stone off. m_standing caches which
 * entry stands where for the count in m_nStandingLimit; -1 there forces a rebuild, so code that
 * edits entries must keep the grid in step or reset the limit. placeStone() holds a user's move to
 * the rules and tells the listener, while appendRecorded() enters a recorded move without refusing
 * it for ko or lack of liberties.
 */
#include "board/MoveRecord.h"

#include "board/MoveRecordListener.h"
#include "board/PointMark.h"
#include "common/SoundPlayer.h"

#include <algorithm>

namespace kel {

namespace {

constexpr BoardPoint kNeighbourSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The result may lie off the board; callers test it, or ask Occupancy, which finds no entry on
// such a point.
BoardPoint neighbour(BoardPoint p, int direction)
{
    return {p.x + kNeighbourSteps[direction].x, p.y + kNeighbourSteps[direction].y};
}

bool isOnEdge(BoardPoint p, int n)
{
    return p.x == 0 || p.y == 0 || p.x == n - 1 || p.y == n - 1;
}

bool isCorner(BoardPoint p, int n)
{
    return (p.x == 0 || p.x == n - 1) && (p.y == 0 || p.y == n - 1);
}

// The points still to visit in a flood fill; plain storage, since a board
// point's default value would cost a fill of the whole array on every walk.
class PointStack
{
public:
    bool isEmpty() const { return m_nCount == 0; }
    void push(BoardPoint p)
    {
        // Packs a point into one number: if kMaxBoardSize is 19, (3, 4) becomes 61, and pop() gets
        // 61 / 19 = 3 and 61 % 19 = 4 back.
        m_points[m_nCount++] = static_cast<short>(p.x * kMaxBoardSize + p.y);
    }
    BoardPoint pop()
    {
        const int packed = m_points[--m_nCount];
        return {packed / kMaxBoardSize, packed % kMaxBoardSize};
    }

private:
    // One slot for each point is enough, because walk() pushes a point at most once; push() relies
    // on that and checks no bound.
    short m_points[kMaxBoardSize * kMaxBoardSize];
    int m_nCount = 0;
};

} // namespace

// Which entry stands on each point, for the entries below a limit, so that
// every rule asks about a point in constant time. The grid is kept by the
// record and carried from move to move; this view reads and edits it. Where
// several uncaptured entries share a point the lowest index counts.
class MoveRecord::Occupancy
{
public:
    // Keeps references, so a view must not outlive its record. It refers to the vector and not to
    // its elements, so it stays usable when the vector grows.
    Occupancy(const std::vector<MoveEntry>& moves, StandingGrid& at, int boardSize)
        : m_moves(moves), m_at(at), m_nSize(boardSize)
    {
    }

    void rebuild(int limit)
    {
        // An empty point is -1, since 0 is a valid entry index.
        for (auto& column : m_at)
            column.fill(-1);
        const int end = std::min(limit, static_cast<int>(m_moves.size()));
        // Runs from the last entry down, so that the lowest index on a shared point is written
        // last and stays.
        for (int i = end - 1; i >= 0; --i) {
            const MoveEntry& e = m_moves[static_cast<size_t>(i)];
            if (e.isStone() && e.capturedAt == 0 && BoardPoint{e.x, e.y}.isOn(m_nSize))
                m_at[e.x][e.y] = static_cast<short>(i);
        }
    }

    int size() const { return m_nSize; }
    int entryAt(BoardPoint p) const { return p.isOn(m_nSize) ? m_at[p.x][p.y] : -1; }
    // Also true off the board, so a search for liberties has to test isOn() first, as hasLiberty()
    // does.
    bool isEmpty(BoardPoint p) const { return entryAt(p) < 0; }
    int colourAt(BoardPoint p) const
    {
        const int index = entryAt(p);
        return index < 0 ? kNoMove : colourOf(index);
    }
    // Changes the grid alone; the caller sets capturedAt or the entry itself to match.
    void set(BoardPoint p, int index)
    {
        if (p.isOn(m_nSize))
            m_at[p.x][p.y] = static_cast<short>(index);
    }

    // Entries of the stones of the colour connected to the start point. The
    // list begins with startEntry (-1 for a stone not yet in the record).
    QList<int> group(int startEntry, BoardPoint start, int colour) const
    {
        QList<int> members{startEntry};
        if (!start.isOn(m_nSize))
            return members;
        walk(start, [&](BoardPoint, int index) {
            if (index < 0 || index == startEntry || colourOf(index) != colour)
                return Step::PassBy;
            members.append(index);
            return Step::Join;
        });
        return members;
    }

    // Whether the stones of the colour connected to the start point (the
    // start point itself included) touch an empty point other than except.
    // Stops at the first such point: most groups breathe next to the start.
    bool breathes(BoardPoint start, int colour, BoardPoint except) const
    {
        return walk(start, [&](BoardPoint q, int index) {
            // The excepted point is the one about to be played: the grid still has it empty, but
            // it is no liberty once the new stone is there. A group whose last liberty it is
            // therefore does not breathe.
            if (index < 0)
                return q != except ? Step::Stop : Step::PassBy;
            return colourOf(index) == colour ? Step::Join : Step::PassBy;
        });
    }

private:
    enum class Step { PassBy, Join, Stop };

    int colourOf(int index) const { return m_moves[static_cast<size_t>(index)].colour; }

    // A flood fill from the start point: visit(point, entry) decides for each
    // unseen on-board neighbour of the points reached so far whether it joins
    // the walk, is passed by, or ends it, in which case walk returns true.
    template <typename Visit>
    bool walk(BoardPoint start, Visit visit) const
    {
        std::array<std::array<bool, kMaxBoardSize>, kMaxBoardSize> seen{};
        // Indexes without a test, so the start must be on the board.
        seen[start.x][start.y] = true;
        PointStack pending;
        pending.push(start);
        while (!pending.isEmpty()) {
            const BoardPoint p = pending.pop();
            for (int d = 0; d < 4; ++d) {
                const BoardPoint q = neighbour(p, d);
                if (!q.isOn(m_nSize) || seen[q.x][q.y])
                    continue;
                switch (visit(q, entryAt(q))) {
                case Step::Stop: return true;
                case Step::Join:
                    // Marked when pushed, not when popped, or two neighbours could push the same
                    // point twice. Points passed by stay unmarked and may be visited again, which
                    // adds nothing to the walk.
                    seen[q.x][q.y] = true;
                    pending.push(q);
                    break;
                case Step::PassBy: break;
                }
            }
        }
        return false;
    }

    const std::vector<MoveEntry>& m_moves;
    StandingGrid& m_at;
    int m_nSize;
};

static_assert(MoveRecord::kMaxEntries <= 32767, "entry indices are kept as short");

MoveRecord::MoveRecord()
{
    clear();
}

// Gives a view of the standing stones among the entries below the limit, rebuilding the grid only
// if it was made for another limit. Views share the one grid, so asking for a second limit changes
// what an earlier view sees: finish with one view before asking for the next.
MoveRecord::Occupancy MoveRecord::standingBelow(int limit) const
{
    Occupancy board(m_moves, m_standing, m_nBoardSize);
    if (m_nStandingLimit != limit) {
        board.rebuild(limit);
        m_nStandingLimit = limit;
    }
    return board;
}

void MoveRecord::clear()
{
    m_moves.assign(kInitialEntries, MoveEntry{});
    m_nMoveCount = m_nShownMove = m_nLastMove = 0;
    m_nBoardSize = kMaxBoardSize;
    m_nHandicap = 0;
    m_handicapPoints = handicapPoints(kMaxBoardSize, 0);
    m_dKomi = 0.5;
    m_nBlackPrisoners = m_nWhitePrisoners = 0;
    m_nShownBlackPrisoners = m_nShownWhitePrisoners = 0;
    for (auto& column : m_grid)
        column.fill(PointMark::Empty);
    m_bModified = false;
    // No caller asks for a negative limit, so -1 matches nothing and the next view rebuilds the
    // grid.
    m_nStandingLimit = -1;
}

// Null means outside the storage. Between the move count and the end of the storage the result is
// an entry, though not one of the game.
const MoveEntry* MoveRecord::entry(int index) const
{
    if (index < 0 || index >= entryCount())
        return nullptr;
    return &m_moves[static_cast<size_t>(index)];
}

MoveEntry* MoveRecord::entryForWrite(int index)
{
    if (index < 0 || !ensureEntries(index + 1))
        return nullptr;
    // The caller's writes through the pointer go unseen, so the grid is given up beforehand. Write
    // at once: a view made in between would keep the old state, and growth of the vector would
    // leave the pointer dangling.
    m_nStandingLimit = -1;
    return &m_moves[static_cast<size_t>(index)];
}

// Grows by doubling up to kMaxEntries: with 500 entries a request for 501 makes 1000, if the limit
// allows it. Growth moves the entries, so references to them end here. A count above the limit
// gives false and changes nothing.
bool MoveRecord::ensureEntries(int count)
{
    if (count > kMaxEntries)
        return false;
    if (count > entryCount())
        m_moves.resize(
            static_cast<size_t>(std::min(kMaxEntries, std::max(count, 2 * entryCount()))));
    return true;
}

// The three counters are set independently and not compared with each other; the storage grows so
// that the entries below them exist.
void MoveRecord::setMoveCount(int count)
{
    m_nMoveCount = std::clamp(count, 0, kMaxEntries);
    ensureEntries(m_nMoveCount);
}

void MoveRecord::setShownMove(int shown)
{
    m_nShownMove = std::clamp(shown, 0, kMaxEntries);
    ensureEntries(m_nShownMove);
}

void MoveRecord::setLastMove(int last)
{
    m_nLastMove = std::clamp(last, 0, kMaxEntries);
    ensureEntries(m_nLastMove);
}

// With 4 handicap stones entry 0 is the declaration and 1 to 4 are the stones, so number 1 is
// entry 5, White's first move. The result is -1 when the entry could not exist.
int MoveRecord::entryOfMove(int moveNumber) const
{
    // Compared before adding: the handicap on top of any int overflows nothing.
    if (moveNumber < 0 || moveNumber > kMaxEntries - 1 - m_nHandicap)
        return -1;
    return moveNumber + m_nHandicap;
}

void MoveRecord::setBoardSize(int size)
{
    // The grid leaves out stones beyond the board's size, so another size needs another grid.
    m_nStandingLimit = -1;
    m_nBoardSize = std::clamp(size, 2, kMaxBoardSize);
    m_handicapPoints = handicapPoints(m_nBoardSize, m_nHandicap);
}

// Sets the number and its points only; placeHandicap() puts the stones into the record.
void MoveRecord::setHandicap(int handicap)
{
    m_nHandicap = std::clamp(handicap, 0, kMaxHandicap);
    m_handicapPoints = handicapPoints(m_nBoardSize, m_nHandicap);
}

// Writes the declaration to entry 0 and the stones to entries 1 up to the handicap. An odd
// handicap from 5 on puts its last stone on slot 0 of the point list: 4 stones use slots 1 to 4,
// and 5 stones use 1 to 4 and then 0.
void MoveRecord::placeHandicap(int handicap)
{
    if (handicap < 1 || handicap > kMaxHandicap)
        return;
    setHandicap(handicap);
    for (int i = 1; i < handicap; ++i)
        m_moves[static_cast<size_t>(i)] = {kBlack, 0, m_handicapPoints[i].x, m_handicapPoints[i].y};
    const BoardPoint last = m_handicapPoints[(handicap % 2 == 1 && handicap >= 5) ? 0 : handicap];
    m_moves[static_cast<size_t>(handicap)] = {kBlack, 0, last.x, last.y};
    m_moves[0] = {kNoMove, 0, -1, -1};
    m_nStandingLimit = -1;
    // The declaration counts as an entry: 4 stones give 5, and colourToMove() then finds 5 - 4 odd
    // and gives White the move.
    m_nMoveCount = m_nShownMove = handicap + 1;
    // The handicap stones belong to the game: group searches must see them.
    m_nLastMove = std::max(m_nLastMove, handicap + 1);
}

void MoveRecord::setPrisoners(int black, int white)
{
    m_nBlackPrisoners = black;
    m_nWhitePrisoners = white;
}

void MoveRecord::setShownPrisoners(int black, int white)
{
    m_nShownBlackPrisoners = black;
    m_nShownWhitePrisoners = white;
}

void MoveRecord::recountPrisoners(int limit)
{
    int black = 0;
    int white = 0;
    const int end = std::min(limit, entryCount());
    for (int i = 0; i < end; ++i) {
        const MoveEntry& e = m_moves[static_cast<size_t>(i)];
        if (!isPrisoner(e))
            continue;
        // Prisoners are counted for the side that took them, so a captured Black stone adds to
        // White's number.
        if (e.colour == kBlack)
            ++white;
        else if (e.colour == kWhite)
            ++black;
    }
    setPrisoners(black, white);
}

// A capturing move stands beside the stones it takes, never on them. So when the entry that took
// the stone off has the same point, it was a removal or a setup, and the stone is nobody's
// prisoner.
bool MoveRecord::isPrisoner(const MoveEntry& e) const
{
    if (!e.isStone() || e.capturedAt == 0)
        return false;
    const MoveEntry* by = entry(e.capturedAt);
    return by == nullptr || !by->isAt(e.x, e.y);
}

int MoveRecord::prisonerTakenBy(int j) const
{
    // The index must be one that entry() knows, as its result is used without a null test.
    const MoveEntry& e = *entry(j);
    return e.capturedAt > j && e.capturedAt < m_nMoveCount && isPrisoner(e) ? e.capturedAt : -1;
}

int MoveRecord::gridAt(int x, int y) const
{
    // The marks cover the largest board whatever size is in play, so the test is against
    // kMaxBoardSize.
    return BoardPoint{x, y}.isOn(kMaxBoardSize) ? m_grid[x][y] : PointMark::Empty;
}

void MoveRecord::setGridAt(int x, int y, int value)
{
    if (BoardPoint{x, y}.isOn(kMaxBoardSize))
        m_grid[x][y] = static_cast<signed char>(value);
}

int MoveRecord::colourToMove() const
{
    // Goes by the parity of the entries, so a pass changes the turn like a stone does. With 3
    // handicap stones and 4 entries shown the difference is 1, and White moves.
    return ((m_nShownMove - m_nHandicap) % 2 == 0) ? kBlack : kWhite;
}

// Scans the entries and leaves the shared grid alone, so it can be called while a view is in use.
// The first match is the lowest index, the one the grid would hold.
int MoveRecord::stoneAt(BoardPoint point, int limit) const
{
    const int end = std::min(limit, entryCount());
    for (int i = 0; i < end; ++i) {
        const MoveEntry& e = m_moves[static_cast<size_t>(i)];
        if (e.isStone() && e.capturedAt == 0 && e.isAt(point.x, point.y))
            return i;
    }
    return -1;
}

MoveRecord::PointGrid MoveRecord::shownPosition() const
{
    PointGrid position{};
    const int end = std::min(m_nShownMove, entryCount());
    for (int i = 0; i < end; ++i) {
        const MoveEntry& e = m_moves[static_cast<size_t>(i)];
        // A stone taken later than the shown position still stands in it: one captured by entry 20
        // is there with 20 entries shown and gone with 21. The rule tests look at capturedAt == 0
        // alone, which does not look back like this.
        if (e.isStone() && (e.capturedAt == 0 || e.capturedAt >= m_nShownMove) &&
            BoardPoint{e.x, e.y}.isOn(m_nBoardSize))
            position[e.x][e.y] = static_cast<signed char>(e.colour);
    }
    return position;
}

int MoveRecord::lastStoneMarker() const
{
    const int s = m_nShownMove;
    const MoveEntry* last = entry(s - 1);
    if (last == nullptr || !last->isStone())
        return -1;
    // Handicap stones get no marker: after 4 of them, 5 entries shown give -1 and 6 give entry 5.
    // With one entry shown the marker goes to entry 0 if that is a stone.
    return (s > m_nHandicap + 1 || s == 1) ? s - 1 : -1;
}

QList<int> MoveRecord::collectGroup(int startEntry, BoardPoint start, int colour) const
{
    // Goes by the last move and not the shown one, so it may rebuild the shared grid for another
    // limit.
    return standingBelow(m_nLastMove).group(startEntry, start, colour);
}

// True means that the point is free.
bool MoveRecord::occupiedTest(BoardPoint point, bool warnings) const
{
    if (stoneAt(point, m_nShownMove) < 0)
        return true;
    warn(warnings);
    return false;
}

// More than a test: captured stones are marked as taken and the prisoners counted, though the new
// stone is not entered. Returns the number taken, or -1 for a ko retake.
int MoveRecord::captureAndKoTest(BoardPoint point, int colour, bool warnings)
{
    Occupancy board = standingBelow(m_nShownMove);
    return captureAndKo(board, point, colour, warnings);
}

// The stone to be played will be entry s, so that is what its captures carry in capturedAt. The
// grid must stand at the same count, with the point still empty.
int MoveRecord::captureAndKo(Occupancy& board, BoardPoint point, int colour, bool warnings)
{
    const int s = m_nShownMove;
    const int opponent = -colour;

    int adjacent[4];
    int adjacentCount = 0;
    for (int d = 0; d < 4; ++d) {
        const BoardPoint q = neighbour(point, d);
        if (board.colourAt(q) == opponent)
            adjacent[adjacentCount++] = board.entryAt(q);
    }

    int captured = 0;
    QList<BoardPoint> changed;
    for (int a = 0; a < adjacentCount; ++a) {
        const int start = adjacent[a];
        const MoveEntry& first = m_moves[static_cast<size_t>(start)];
        if (first.capturedAt != 0) // taken already with another group of this move
            continue;
        // The point played is excluded as a liberty, since the new stone fills it.
        if (board.breathes({first.x, first.y}, opponent, point))
            continue;
        const QList<int> group = board.group(start, {first.x, first.y}, opponent);
        for (int member : group) {
            MoveEntry& e = m_moves[static_cast<size_t>(member)];
            e.capturedAt = s;
            // Keeps the grid in step with capturedAt, so that the freed points count as liberties
            // for the new stone without a rebuild.
            board.set({e.x, e.y}, -1);
            if (m_pListener != nullptr)
                changed.append({e.x, e.y});
        }
        captured += static_cast<int>(group.size());
    }
    notifyPoints(changed);

    const int n = m_nBoardSize;
    // All neighbours on the board were opponents before the capture: 4 inside, 3 on an edge, 2 in
    // a corner.
    const bool surrounded = adjacentCount == 4 || (adjacentCount == 3 && isOnEdge(point, n)) ||
                            (adjacentCount == 2 && isCorner(point, n));
    // A ko retake takes one stone, the one just played, from the very point where that stone had
    // captured. Say entry 40 took entry 30 at this point: entry 41 played here would take 40, and
    // the loop finds 30 with capturedAt 40, so the move is refused. Had entry 40 taken a larger
    // group, a neighbour would be empty and the point not surrounded.
    if (captured == 1 && surrounded && s >= 1) {
        MoveEntry& previous = m_moves[static_cast<size_t>(s - 1)];
        if (previous.capturedAt == s) {
            for (int k = s - 1; k >= 0; --k) {
                const MoveEntry& e = m_moves[static_cast<size_t>(k)];
                if (e.isAt(point.x, point.y) && e.capturedAt == s - 1) {
                    // Retaking a ko at once: the captured stone comes back.
                    previous.capturedAt = 0;
                    // The stone was already cleared from the grid above, so restoring capturedAt
                    // alone would leave its point empty there.
                    m_nStandingLimit = -1;
                    warn(warnings);
                    // The listener was told above that this point had changed, so it has to draw
                    // the stone again.
                    notifyPoints({{previous.x, previous.y}});
                    return -1;
                }
            }
        }
    }

    if (captured >= 1) {
        if (colour == kBlack)
            m_nBlackPrisoners += captured;
        else
            m_nWhitePrisoners += captured;
        // The shown counts follow only at the end of the record; at an earlier position they
        // belong to that position.
        if (m_nShownMove == m_nMoveCount) {
            setShownPrisoners(m_nBlackPrisoners, m_nWhitePrisoners);
            notifyPrisoners();
        }
    }
    return captured;
}

bool MoveRecord::libertyTest(BoardPoint point, int colour, bool warnings) const
{
    if (hasLiberty(standingBelow(m_nShownMove), point, colour))
        return true;
    warn(warnings);
    return false;
}

// Expects captures to be off the grid already, as their points may be the only liberties. The
// stone itself need not be entered: the group search starts from its point.
bool MoveRecord::hasLiberty(const Occupancy& board, BoardPoint point, int colour) const
{
    for (int d = 0; d < 4; ++d) {
        const BoardPoint q = neighbour(point, d);
        if (q.isOn(m_nBoardSize) && board.isEmpty(q))
            return true;
    }
    // No empty neighbour: the new stone lives only through its own group.
    return board.breathes(point, colour, point);
}

void MoveRecord::cutAt(int index)
{
    // Everything after the shown position goes for good. The cut entries are
    // emptied completely, so that no stone of the lost line can still be found
    // at its point, and the record ends at the cut.
    const int end = std::min(std::max(m_nLastMove, m_nMoveCount), entryCount());
    for (int i = index; i < end; ++i)
        m_moves[static_cast<size_t>(i)] = MoveEntry{};
    for (int i = 0; i < index; ++i) {
        MoveEntry& e = m_moves[static_cast<size_t>(i)];
        // Stones taken by a cut entry stand again: after a cut at 50, entry 30 captured by entry
        // 60 is back on the board.
        if (e.capturedAt >= index)
            e.capturedAt = 0;
    }
    m_nMoveCount = m_nLastMove = index;
    m_bModified = true;
    m_nStandingLimit = -1;
    // Has to follow the loop above, or prisoners of the lost line would still be counted.
    recountPrisoners(index);
    setShownPrisoners(m_nBlackPrisoners, m_nWhitePrisoners);
    notifyPrisoners();
}

// Returns 1 when the stone is placed and 0 when it is refused. The order matters: the later line
// is cut before the grid is fetched, and captures come before the liberty test, because a stone
// played into an opponent's last liberty may breathe only through the stones it takes.
int MoveRecord::placeStone(int x, int y, bool warnings)
{
    const BoardPoint point{x, y};
    const int s = m_nShownMove;
    if (!point.isOn(m_nBoardSize) || s + 1 > kMaxEntries) {
        warn(warnings);
        return 0;
    }
    const int colour = colourToMove();
    if (s != m_nMoveCount)
        cutAt(s);

    Occupancy board = standingBelow(s);
    if (!board.isEmpty(point)) {
        warn(warnings);
        return 0;
    }
    const int captured = captureAndKo(board, point, colour, warnings);
    // The refused retake has already been undone and warned about in captureAndKo().
    if (captured < 0)
        return 0;
    // Nothing was captured here, so refusing a stone without liberties leaves nothing to undo.
    if (captured == 0 && !hasLiberty(board, point, colour)) {
        warn(warnings);
        return 0;
    }

    ensureEntries(s + 1);
    m_moves[static_cast<size_t>(s)] = {colour, 0, x, y};
    board.set(point, s);
    // The grid now holds the new stone too, so the next move can go on from it without a rebuild.
    m_nStandingLimit = s + 1;
    m_bModified = true;
    m_nMoveCount = m_nShownMove = m_nLastMove = s + 1;

    if (m_bStoneSound && m_pSound != nullptr)
        m_pSound->play(Sound::StonePlaced);

    if (m_pListener != nullptr) {
        // The new stone, and the previous one that loses the last-move marker.
        QList<BoardPoint> changed{point};
        const MoveEntry* previous = entry(s - 1);
        if (previous != nullptr && previous->isStone() && s > m_nHandicap)
            changed.append({previous->x, previous->y});
        m_pListener->pointsChanged(changed);
        m_pListener->stonePlaced();
    }
    return 1;
}

// Enters a move at the end of the record whatever the shown position was, and fails only when the
// record is full. Whose turn it is, ko and liberties do not matter here. A pass, or a stone off
// the board, becomes an entry without a point.
bool MoveRecord::appendRecorded(int colour, BoardPoint point, bool captureTest)
{
    const int s = m_nMoveCount;
    if (!ensureEntries(s + 1))
        return false;
    m_nShownMove = s;
    const bool onBoard = point.isOn(m_nBoardSize);
    const bool stone = (colour == kBlack || colour == kWhite) && onBoard;
    const bool removal = colour == kRemoval && onBoard;
    Occupancy board = standingBelow(s);
    // A stone or removal on an occupied point replaces what stands there, and no captures are
    // looked for then. In the other case the result of captureAndKo() is not used, so a ko retake
    // is entered as well.
    if ((stone || removal) && !board.isEmpty(point))
        takeOff(board, point, s);
    else if (stone && captureTest)
        captureAndKo(board, point, colour, false);
    // The standing grid goes on to the new entry unless a ko retake reset it.
    if (m_nStandingLimit == s) {
        if (stone)
            board.set(point, s);
        // Raised for a pass or a removal too: they add no stone, so the grid already fits the
        // longer record.
        m_nStandingLimit = s + 1;
    }
    m_moves[static_cast<size_t>(s)] =
        stone || removal ? MoveEntry{colour, 0, point.x, point.y} : MoveEntry{colour, 0, -1, -1};
    m_nMoveCount = m_nShownMove = m_nLastMove = s + 1;
    return true;
}

// Every stone standing on the point goes, taken off by the entry byEntry.
void MoveRecord::takeOff(Occupancy& board, BoardPoint point, int byEntry)
{
    // Goes through the entries instead of the grid, which knows just the lowest index on a shared
    // point; another stone left there would reappear at the next rebuild.
    for (int i = 0; i < byEntry; ++i) {
        MoveEntry& e = m_moves[static_cast<size_t>(i)];
        if (e.isStone() && e.capturedAt == 0 && e.isAt(point.x, point.y))
            e.capturedAt = byEntry;
    }
    board.set(point, -1);
}

void MoveRecord::warn(bool warnings) const
{
    // Without a sound player a refusal is silent and shows in the return value alone.
    if (warnings && m_pSound != nullptr)
        m_pSound->play(Sound::Refused);
}

void MoveRecord::notifyPoints(const QList<BoardPoint>& points) const
{
    // An empty list is dropped, so a move that takes nothing causes no call from here.
    if (m_pListener != nullptr && !points.isEmpty())
        m_pListener->pointsChanged(points);
}

void MoveRecord::notifyPrisoners() const
{
    if (m_pListener != nullptr)
        m_pListener->prisonersChanged();
}

} // namespace kel
