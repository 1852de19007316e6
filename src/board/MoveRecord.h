#pragma once

#include "board/BoardPoint.h"
#include "board/Handicap.h"
#include "board/MoveEntry.h"

#include <QList>

#include <array>
#include <vector>

namespace kel {

class MoveRecordListener;
class SoundPlayer;

// A board's move record and the Go rules the client applies itself.
//
// Every position of a game is derived from the record: entry i is the i-th
// move (the handicap declaration and stones first), and a stone stands at
// shown move number S when its entry is below S and it was not captured, or
// captured by a move at S or later. Captures are kept in the entries
// (captured-at), so stepping back and forth needs no board copies.
//
// A game file may also take stones off without a capture: a removal entry
// (AE) empties its point, and a stone set up or played on an occupied point
// takes the place of the one there. Both are kept as captured-at on the
// stone taken off, naming the entry on that same point; a capture is always
// made by a stone beside the captured one, so the two never mix and only
// captures count as prisoners.
//
// The record starts with room for 500 entries and grows as a long game
// needs, up to kMaxEntries; nothing is ever written past its end.
class MoveRecord
{
public:
    static constexpr int kInitialEntries = 500;
    static constexpr int kMaxEntries = 8000;

    using PointGrid = std::array<std::array<signed char, kMaxBoardSize>, kMaxBoardSize>;

    MoveRecord();

    // Empties the record: no moves, size 19, no handicap, komi 0.5, marks cleared.
    void clear();

    void setListener(MoveRecordListener* listener) { m_pListener = listener; }
    void setSoundPlayer(SoundPlayer* player) { m_pSound = player; }
    void setStoneSound(bool on) { m_bStoneSound = on; }

    // --- the record
    int entryCount() const { return static_cast<int>(m_moves.size()); }
    // The entry at index, or nullptr outside the record.
    const MoveEntry* entry(int index) const;
    // The entry at index for writing, growing the record when needed; nullptr
    // when the index is negative or beyond kMaxEntries.
    MoveEntry* entryForWrite(int index);

    int moveCount() const { return m_nMoveCount; }
    int shownMove() const { return m_nShownMove; }
    int lastMove() const { return m_nLastMove; }
    // Counters are kept within 0 and kMaxEntries; the record grows to hold them.
    void setMoveCount(int count);
    void setShownMove(int shown);
    void setLastMove(int last);

    int boardSize() const { return m_nBoardSize; }
    // Sizes outside 2 to 19 are clamped; the handicap points follow the size.
    void setBoardSize(int size);

    int handicap() const { return m_nHandicap; }
    // The entry of a server's move number (counted after the handicap
    // stones), or -1 when no record can hold it.
    int entryOfMove(int moveNumber) const;
    void setHandicap(int handicap);
    const HandicapPoints& handicapTable() const { return m_handicapPoints; }
    // Puts h handicap stones (1 to 9) on the board as entries 0 to h.
    void placeHandicap(int handicap);

    double komi() const { return m_dKomi; }
    void setKomi(double komi) { m_dKomi = komi; }

    bool isModified() const { return m_bModified; }
    void setModified(bool modified) { m_bModified = modified; }

    // --- prisoners: black's are the White stones captured, white's the Black ones
    int blackPrisoners() const { return m_nBlackPrisoners; }
    int whitePrisoners() const { return m_nWhitePrisoners; }
    int shownBlackPrisoners() const { return m_nShownBlackPrisoners; }
    int shownWhitePrisoners() const { return m_nShownWhitePrisoners; }
    void setPrisoners(int black, int white);
    void setShownPrisoners(int black, int white);
    // Counts the captured stones among entries 0 to limit - 1 into the prisoners.
    void recountPrisoners(int limit);
    // The entry is a stone captured by a move (not one a file took off).
    bool isPrisoner(const MoveEntry& e) const;
    // The later entry of the record that took entry j as a prisoner, or -1.
    int prisonerTakenBy(int j) const;

    // --- point marks from the server's board display, [x][y] (PointMark)
    int gridAt(int x, int y) const;
    void setGridAt(int x, int y, int value);

    // --- positions
    // 1 (Black) or -1 (White): the colour of a stone placed at the shown move.
    int colourToMove() const;
    // Index of a standing stone at the point among entries 0 to limit - 1, or -1.
    int stoneAt(BoardPoint point, int limit) const;
    // Colour at every point of the position at the shown move number.
    PointGrid shownPosition() const;
    // Entry that carries the last-move marker at the shown position, or -1.
    int lastStoneMarker() const;

    // --- the rules, for a new stone at the shown move number
    // The start stone and all stones of its colour connected to it; the start
    // entry is -1 for a stone not yet in the record.
    QList<int> collectGroup(int startEntry, BoardPoint start, int colour) const;
    // False (and a warning sound when asked) when a stone stands at the point.
    bool occupiedTest(BoardPoint point, bool warnings) const;
    // Captures what the new stone takes: the number of stones, or -1 for a ko.
    int captureAndKoTest(BoardPoint point, int colour, bool warnings);
    // False (and a warning sound when asked) for a suicide.
    bool libertyTest(BoardPoint point, int colour, bool warnings) const;
    // Places a stone of the colour to move: 1 when it was made, 0 when refused.
    // At an earlier position the record is cut there first.
    int placeStone(int x, int y, bool warnings);
    // Appends an entry of a recorded game at the end of the record, shown at
    // once: a stone of the given colour (with the capture test when asked; a
    // stone retaking a ko is kept as the game had it, and one on an occupied
    // point takes the place of the stone there), a removal that empties its
    // point, a pass, or a declaration. False when the record is full.
    bool appendRecorded(int colour, BoardPoint point, bool captureTest);
    // Makes entry index the end of the record: the moves from it on go, the
    // captures they made are undone and the prisoners counted again.
    void cutAt(int index);

private:
    class Occupancy;
    using StandingGrid = std::array<std::array<short, kMaxBoardSize>, kMaxBoardSize>;

    Occupancy standingBelow(int limit) const;
    bool ensureEntries(int count);
    int captureAndKo(Occupancy& board, BoardPoint point, int colour, bool warnings);
    bool hasLiberty(const Occupancy& board, BoardPoint point, int colour) const;
    void takeOff(Occupancy& board, BoardPoint point, int byEntry);
    void warn(bool warnings) const;
    void notifyPoints(const QList<BoardPoint>& points) const;
    void notifyPrisoners() const;

    std::vector<MoveEntry> m_moves;
    int m_nMoveCount = 0;
    int m_nShownMove = 0;
    int m_nLastMove = 0;
    int m_nBoardSize = kMaxBoardSize;
    int m_nHandicap = 0;
    HandicapPoints m_handicapPoints;
    double m_dKomi = 0.5;
    int m_nBlackPrisoners = 0;
    int m_nWhitePrisoners = 0;
    int m_nShownBlackPrisoners = 0;
    int m_nShownWhitePrisoners = 0;
    PointGrid m_grid;
    bool m_bModified = false;

    // Derived: the entry standing on each point for entries below
    // m_nStandingLimit (-1 when it must be worked out again).
    mutable StandingGrid m_standing;
    mutable int m_nStandingLimit = -1;

    MoveRecordListener* m_pListener = nullptr;
    SoundPlayer* m_pSound = nullptr;
    bool m_bStoneSound = true;
};

} // namespace kel
