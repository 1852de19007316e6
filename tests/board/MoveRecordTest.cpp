/*
 * Drives a MoveRecord the way a game does, by board size, handicap, placed stones and recorded
 * entries, and checks what the record then reports. Entries count from 0, so moveCount is also the
 * index the next entry gets, and the shown move is the number of entries on display. A taken stone
 * stays in the record with capturedAt naming the entry that took it, which lets earlier positions
 * be shown again. placeStone applies the rules and answers 1 or 0, while appendRecorded takes
 * entries as a file gives them. Fake listeners and sound players note what the record announces.
 */
#include "board/MoveRecord.h"
#include "board/PointMark.h"

#include "RecordFakes.h"

#include <gtest/gtest.h>

using namespace kel;
using kel::test::play;

namespace {

QString text(BoardPoint p, int n = 19)
{
    return pointText(p, n);
}

// Plays (x, y) points in order on a record of the given size.
bool playPoints(MoveRecord& record, std::initializer_list<BoardPoint> points)
{
    // The record picks the colours itself, so a list reads as alternating moves from whoever is to
    // move. ADD_FAILURE does not stop the test, hence the false result: callers wrap the call in
    // ASSERT_TRUE so that later checks don't run on a half-built position.
    for (BoardPoint p : points) {
        if (record.placeStone(p.x, p.y, false) != 1) {
            ADD_FAILURE() << "move refused: " << p.x << "," << p.y;
            return false;
        }
    }
    return true;
}

} // namespace

TEST(PointText, ColumnsSkipTheLetterIAndRowsCountFromTheBottom)
{
    struct Case
    {
        BoardPoint point;
        int size;
        const char* text;
    };
    // The row is the size less y: (3, 15) on 19 lines gives 19 - 15 = 4, so D4. The pair x = 7 and
    // x = 8 brackets the skipped letter, H then J.
    const Case cases[] = {
        {{0, 18}, 19, "A1"}, {{7, 0}, 19, "H19"},  {{8, 9}, 19, "J10"}, {{18, 0}, 19, "T19"},
        {{3, 15}, 19, "D4"}, {{15, 3}, 19, "Q16"}, {{4, 4}, 9, "E5"},   {{8, 8}, 9, "J1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointText(c.point, c.size), QLatin1String(c.text));
        EXPECT_EQ(pointFromText(QLatin1String(c.text), c.size), c.point) << c.text;
    }
    // The table above checks the text itself; this round trip over all 361 points shows that no
    // two points share a text.
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            ASSERT_EQ(pointFromText(pointText({x, y}, 19), 19), (BoardPoint{x, y}));
}

TEST(PointText, TextsOffTheBoardReadAsPointsOffTheBoard)
{
    // Covers a letter past the last column, rows 0 and 20 just outside 1 to 19, a lower-case
    // letter, a missing row and an overlong text. The result is still a BoardPoint, so callers
    // must ask isOn before using it.
    for (const char* bad : {"", "Z5", "A0", "A20", "a5", "K", "?99", "T123456789"}) {
        const BoardPoint p = pointFromText(QLatin1String(bad), 19);
        EXPECT_FALSE(p.isOn(19)) << bad;
    }
    // A trailing blank does not spoil a point: "D4 " still reads as (3, 15).
    EXPECT_EQ(pointFromText(QStringLiteral("D4 "), 19), (BoardPoint{3, 15}));
}

TEST(Handicap, PointTablesFollowTheBoardSize)
{
    // Near and far lines: 19 -> 3/15, 13 -> 3/9, 9 -> 2/6, 7 -> 2/4 up to four stones, 1/5 above.
    struct Case
    {
        int size;
        int handicap;
        int near;
        int far;
    };
    // Near and far mirror each other, so they add up to the size less one: 3 + 15 = 18 on 19
    // lines, 1 + 4 = 5 on 6 lines. The two rows for size 7 differ only in the stone count, which
    // moves the corner points one line outwards from the fifth stone on.
    const Case cases[] = {{19, 9, 3, 15}, {13, 9, 3, 9}, {9, 9, 2, 6}, {7, 4, 2, 4},
                          {7, 5, 1, 5},   {6, 2, 1, 4},  {4, 2, 0, 3}};
    for (const Case& c : cases) {
        // Integer division gives the exact centre on odd sizes (19 gives 9) and the higher of the
        // two middle lines on even ones (6 gives 3).
        const int m = c.size / 2;
        // Index 0 is the centre, then come four corners and four sides. The order matters, because
        // placement walks the table.
        const HandicapPoints expected{{{m, m},
                                       {c.far, c.near},
                                       {c.near, c.far},
                                       {c.near, c.near},
                                       {c.far, c.far},
                                       {c.near, m},
                                       {c.far, m},
                                       {m, c.near},
                                       {m, c.far}}};
        EXPECT_EQ(handicapPoints(c.size, c.handicap), expected) << c.size << " h" << c.handicap;
    }
    // A handicap of 0 still yields the full table of nine points, with the centre first.
    QStringList names;
    for (BoardPoint p : handicapPoints(19, 0))
        names << text(p);
    EXPECT_EQ(names.join(QLatin1Char(' ')), QStringLiteral("K10 Q16 D4 D16 Q4 D10 Q10 K16 K4"));
}

TEST(Handicap, PlacementPutsTheStonesInTableOrderWithTheCentreForOddCounts)
{
    struct Case
    {
        int size;
        int handicap;
        std::vector<BoardPoint> stones;
    };
    // Two to four stones come from the corners alone, so three stones leave the centre empty. With
    // five, seven or nine the centre is filled last, although it stands first in the table.
    const Case cases[] = {
        {19, 2, {{15, 3}, {3, 15}}},
        {19, 5, {{15, 3}, {3, 15}, {3, 3}, {15, 15}, {9, 9}}},
        {19, 6, {{15, 3}, {3, 15}, {3, 3}, {15, 15}, {3, 9}, {15, 9}}},
        {19, 9, {{15, 3}, {3, 15}, {3, 3}, {15, 15}, {3, 9}, {15, 9}, {9, 3}, {9, 15}, {9, 9}}},
        {9, 3, {{6, 2}, {2, 6}, {2, 2}}},
        {7, 7, {{5, 1}, {1, 5}, {1, 1}, {5, 5}, {1, 3}, {5, 3}, {3, 3}}},
    };
    for (const Case& c : cases) {
        MoveRecord record;
        record.setBoardSize(c.size);
        record.placeHandicap(c.handicap);
        // Entry 0 stays without a move and the stones fill entries 1 to the handicap. That is why
        // the counts below are one higher than the number of stones: two stones give a move count
        // of 3.
        EXPECT_EQ(record.entry(0)->colour, kNoMove);
        for (int i = 1; i <= c.handicap; ++i) {
            const MoveEntry* e = record.entry(i);
            EXPECT_EQ(e->colour, kBlack);
            EXPECT_EQ((BoardPoint{e->x, e->y}), c.stones[static_cast<size_t>(i - 1)])
                << c.size << " h" << c.handicap << " stone " << i;
        }
        EXPECT_EQ(record.moveCount(), c.handicap + 1);
        EXPECT_EQ(record.shownMove(), c.handicap + 1);
        EXPECT_EQ(record.colourToMove(), kWhite);
    }
}

TEST(Handicap, ReportedHandicapsAreCorrectedWithAMessage)
{
    EXPECT_EQ(validateHandicap(19, 9).handicap, 9);
    EXPECT_TRUE(validateHandicap(19, 9).message.isEmpty());
    // Too many stones are cut down to nine and the message is set; an accepted handicap leaves the
    // message empty. A caller can therefore use the message to tell whether the number was
    // changed.
    EXPECT_EQ(validateHandicap(19, 12).handicap, 9);
    EXPECT_EQ(validateHandicap(19, 12).message, QStringLiteral("Cannot handle more than 9 handicap stones"));
    EXPECT_EQ(validateHandicap(1, 2).handicap, 0);
    EXPECT_EQ(validateHandicap(25, 2).message, QStringLiteral("No handicap game in small board"));
}

TEST(MoveRecord, ColourToMoveCountsFromTheHandicap)
{
    MoveRecord record;
    EXPECT_EQ(record.colourToMove(), kBlack);
    ASSERT_TRUE(play(record, {"D4"}));
    EXPECT_EQ(record.entry(0)->colour, kBlack);
    EXPECT_EQ(record.colourToMove(), kWhite);

    MoveRecord handicapped;
    handicapped.placeHandicap(2);
    // Entry 0 and two stones make three entries, so White's first move becomes entry 3. Without a
    // handicap Black has the even entries; after one, the side to move is counted from the first
    // entry behind the stones.
    EXPECT_EQ(handicapped.moveCount(), 3);
    ASSERT_TRUE(play(handicapped, {"C3"}));
    EXPECT_EQ(handicapped.entry(3)->colour, kWhite);
    EXPECT_EQ(handicapped.colourToMove(), kBlack);
}

TEST(MoveRecord, SingleStoneKoIsRefusedAtOnceAndAllowedOneMoveLater)
{
    MoveRecord record;
    record.setBoardSize(9);
    test::RecordingSound sound;
    record.setSoundPlayer(&sound);
    // With the stone sound off, the list of played sounds holds nothing but refusals and can be
    // compared as a whole.
    record.setStoneSound(false);
    // Black surrounds E5 on three sides, White F5; White E5 is then taken by Black F5.
    ASSERT_TRUE(play(record, {"E6", "F6", "D5", "G5", "E4", "F4", "A1", "E5", "F5"}));
    EXPECT_EQ(record.blackPrisoners(), 1);
    const int before = record.moveCount();

    const BoardPoint e5 = pointFromText(QStringLiteral("E5"), 9);
    // White's E5 would take just the F5 stone, which itself has just taken a single stone at E5.
    // The third argument asks for the warning sound.
    EXPECT_EQ(record.placeStone(e5.x, e5.y, true), 0);
    EXPECT_EQ(sound.played, QList<Sound>{Sound::Refused});
    EXPECT_EQ(record.moveCount(), before);
    // Entry 8 is Black's F5. A refused move must leave no trace of the capture it was tried with;
    // capturedAt 0 means standing, which is unambiguous because entry 0 has no earlier stone to
    // take.
    EXPECT_EQ(record.entry(before - 1)->capturedAt, 0) << "the ko stone stands again";
    EXPECT_EQ(record.whitePrisoners(), 0);

    // A move elsewhere by each side, then the retake captures: no ko any more.
    ASSERT_TRUE(play(record, {"A9", "B1", "E5"}));
    EXPECT_EQ(record.whitePrisoners(), 1);
    // The grid is indexed column first: F is 5, and row 5 on 9 lines is y = 9 - 5 = 4.
    EXPECT_EQ(record.shownPosition()[5][4], kNoMove) << "F5 was taken";
}

TEST(MoveRecord, RetakingTwoStonesInAKoShapeIsNoKo)
{
    MoveRecord record;
    record.setBoardSize(9);
    // Black (5,4)+(6,4) capture the White stone at (4,4) and are left with
    // (4,4) as their only liberty; White retakes there and captures both.
    ASSERT_TRUE(playPoints(
        record,
        {{3, 4}, {5, 3}, {4, 3}, {5, 5}, {4, 5}, {6, 3}, {6, 4}, {6, 5}, {0, 0}, {7, 4}, {0, 2}, {4, 4}, {5, 4}}));
    // Black's last stone at (5, 4) took one stone, as in a ko, but it is joined to (6, 4). White's
    // retake removes two stones, so the earlier position does not come back and the move must be
    // allowed.
    EXPECT_EQ(record.blackPrisoners(), 1);
    EXPECT_EQ(record.placeStone(4, 4, false), 1);
    EXPECT_EQ(record.whitePrisoners(), 2);
}

TEST(MoveRecord, SuicideIsRefusedButACapturingMoveIsNot)
{
    MoveRecord record;
    record.setBoardSize(9);
    test::RecordingSound sound;
    record.setSoundPlayer(&sound);
    record.setStoneSound(false);
    // White (1,0) and a White stone at the corner would have no liberty left.
    ASSERT_TRUE(playPoints(record, {{2, 0}, {1, 0}, {1, 1}, {8, 8}, {0, 1}}));
    // White's (0, 0) would join (1, 0), and that pair is shut in by Black at (2, 0), (1, 1) and
    // (0, 1).
    EXPECT_EQ(record.placeStone(0, 0, false), 0);
    EXPECT_TRUE(sound.played.isEmpty()) << "no warnings asked";
    EXPECT_EQ(record.placeStone(0, 0, true), 0);
    EXPECT_EQ(sound.played, QList<Sound>{Sound::Refused});
    // The refusals used up no turn, so it is still White's move. That is why the next list starts
    // with a White stone far away before Black fills the corner.
    EXPECT_EQ(record.moveCount(), 5);

    // Black filling the corner has no empty neighbour either, but it captures (1,0).
    ASSERT_TRUE(playPoints(record, {{8, 7}, {0, 0}}));
    EXPECT_EQ(record.blackPrisoners(), 1);
    EXPECT_EQ(record.shownPosition()[1][0], kNoMove);
}

TEST(MoveRecord, OccupiedPointsAreRefused)
{
    MoveRecord record;
    ASSERT_TRUE(play(record, {"D4"}));
    // occupiedTest answers true when the point is free and false when a stone stands there, the
    // reverse of what its name suggests.
    EXPECT_FALSE(record.occupiedTest(pointFromText(QStringLiteral("D4"), 19), false));
    EXPECT_TRUE(record.occupiedTest(pointFromText(QStringLiteral("D5"), 19), false));
    const BoardPoint d4 = pointFromText(QStringLiteral("D4"), 19);
    EXPECT_EQ(record.placeStone(d4.x, d4.y, false), 0);
    EXPECT_EQ(record.moveCount(), 1);
}

TEST(MoveRecord, PlacingAtAnEarlierPositionCutsTheRecordAndRecountsPrisoners)
{
    MoveRecord record;
    record.setBoardSize(9);
    test::RecordingListener listener;
    record.setListener(&listener);
    // Black takes the White corner stone, then two more moves follow.
    ASSERT_TRUE(playPoints(record, {{1, 0}, {0, 0}, {0, 1}, {5, 5}, {6, 6}}));
    ASSERT_EQ(record.blackPrisoners(), 1);

    record.setShownMove(2); // before the capture
    // Reset here so that the count below covers only what the cut itself announces.
    listener.prisonerUpdates = 0;
    ASSERT_EQ(record.placeStone(8, 8, false), 1);

    // The new stone takes index 2, the shown move, and everything from there on is dropped: five
    // entries become three. The capture was made by the old entry 2, so the corner stone's
    // capturedAt and Black's prisoner count must both go back to 0.
    EXPECT_EQ(record.moveCount(), 3);
    EXPECT_EQ(record.shownMove(), 3);
    EXPECT_EQ(record.lastMove(), 3);
    EXPECT_EQ(record.blackPrisoners(), 0);
    EXPECT_EQ(record.shownBlackPrisoners(), 0);
    EXPECT_GE(listener.prisonerUpdates, 1);
    EXPECT_EQ(record.entry(1)->capturedAt, 0) << "the corner stone stands again";
    EXPECT_TRUE(record.isModified());
    // Nothing of the lost line can still be found on the board.
    for (BoardPoint gone : {BoardPoint{0, 1}, BoardPoint{5, 5}, BoardPoint{6, 6}})
        EXPECT_EQ(record.stoneAt(gone, MoveRecord::kMaxEntries), -1);
    // The search above runs to kMaxEntries rather than to the move count, so it would also find
    // stones left behind the end of the record. The same leftovers could block this move.
    EXPECT_EQ(record.placeStone(0, 1, false), 1) << "the cut point is free again";
}

TEST(MoveRecord, PlacedStonesRepaintThemselvesTheLastMoveAndTheCaptured)
{
    MoveRecord record;
    record.setBoardSize(9);
    test::RecordingListener listener;
    test::RecordingSound sound;
    record.setListener(&listener);
    record.setSoundPlayer(&sound);
    ASSERT_TRUE(playPoints(record, {{1, 0}, {0, 0}}));
    // Only the list of changed points is emptied, so that the repaints below belong to the
    // capturing move. The placed counter runs on from the first stone and reaches 3.
    listener.changed.clear();
    ASSERT_TRUE(playPoints(record, {{0, 1}}));
    EXPECT_TRUE(listener.changed.contains(BoardPoint{0, 1}));
    EXPECT_TRUE(listener.changed.contains(BoardPoint{0, 0})) << "captured";
    EXPECT_EQ(listener.placed, 3);
    EXPECT_EQ(sound.played.count(Sound::StonePlaced), 3);
    // The marker is an entry index, so the third stone gives 2.
    EXPECT_EQ(record.lastStoneMarker(), 2);
    record.setStoneSound(false);
    ASSERT_TRUE(playPoints(record, {{4, 4}}));
    EXPECT_EQ(sound.played.count(Sound::StonePlaced), 3);
}

TEST(MoveRecord, ShownPositionKeepsStonesCapturedLater)
{
    MoveRecord record;
    record.setBoardSize(9);
    ASSERT_TRUE(playPoints(record, {{1, 0}, {0, 0}, {0, 1}}));
    // The corner stone is entry 1 and is taken by entry 2. Showing two entries leaves the capture
    // out, so the stone stands; showing three includes it.
    record.setShownMove(2);
    EXPECT_EQ(record.shownPosition()[0][0], kWhite);
    EXPECT_EQ(record.shownPosition()[0][1], kNoMove);
    record.setShownMove(3);
    EXPECT_EQ(record.shownPosition()[0][0], kNoMove);
    EXPECT_EQ(record.shownPosition()[0][1], kBlack);
}

TEST(MoveRecord, LongGamesGrowTheRecordWithinItsBound)
{
    MoveRecord record;
    // 600 passes, then a stone: entry 600 lies beyond the first 500.
    for (int i = 0; i < 600; ++i)
        *record.entryForWrite(i) = MoveEntry{kPass, 0, -1, -1};
    // Entries written directly are followed by setting the count, the shown move and the last
    // move. The shown move matters most here: placeStone writes at that index and cuts what
    // follows, so it must be 600 for the stone to land behind the passes.
    record.setMoveCount(600);
    record.setShownMove(600);
    record.setLastMove(600);
    ASSERT_EQ(record.placeStone(3, 3, false), 1);
    EXPECT_EQ(record.moveCount(), 601);
    EXPECT_EQ(record.entry(600)->x, 3);

    // Valid indexes run from 0 to kMaxEntries - 1; outside them both accessors give null, which
    // callers have to check.
    EXPECT_EQ(record.entryForWrite(MoveRecord::kMaxEntries), nullptr);
    EXPECT_EQ(record.entryForWrite(-1), nullptr);
    EXPECT_EQ(record.entry(MoveRecord::kMaxEntries), nullptr);
    // A count beyond the bound is clamped, not refused.
    record.setMoveCount(1 << 30);
    EXPECT_EQ(record.moveCount(), MoveRecord::kMaxEntries);
    record.setShownMove(MoveRecord::kMaxEntries);
    EXPECT_EQ(record.placeStone(4, 4, false), 0) << "no room left";
}

TEST(MoveRecord, PointsOffTheBoardNeverReachAGrid)
{
    MoveRecord record;
    record.setBoardSize(9);
    EXPECT_EQ(record.placeStone(9, 0, false), 0);
    EXPECT_EQ(record.placeStone(-1, 3, false), 0);
    // A server may name a point off the board; it is stored but never drawn.
    const BoardPoint off = pointFromText(QStringLiteral("Z99"), 9);
    *record.entryForWrite(0) = MoveEntry{kBlack, 0, off.x, off.y};
    record.setMoveCount(1);
    record.setShownMove(1);
    record.setLastMove(1);
    const MoveRecord::PointGrid position = record.shownPosition();
    for (const auto& column : position)
        for (signed char colour : column)
            EXPECT_EQ(colour, kNoMove);
    // The entry off the board still counts as Black's move, so this is White's stone. The search
    // for captures and liberties must get past the stored point without using it as an index.
    EXPECT_EQ(record.placeStone(0, 0, false), 1);
    EXPECT_EQ(record.gridAt(-1, 30), PointMark::Empty);
    record.setGridAt(19, 0, PointMark::WhiteStone);
    record.setGridAt(3, 4, PointMark::BlackStone);
    EXPECT_EQ(record.gridAt(3, 4), PointMark::BlackStone);
}

TEST(MoveRecord, ClearingRestoresTheFreshRecord)
{
    MoveRecord record;
    record.setBoardSize(13);
    record.placeHandicap(4);
    record.setKomi(6.5);
    record.setGridAt(1, 1, PointMark::WhiteArea);
    record.clear();
    EXPECT_EQ(record.boardSize(), 19);
    EXPECT_EQ(record.handicap(), 0);
    EXPECT_EQ(record.moveCount(), 0);
    EXPECT_EQ(record.komi(), 0.5);
    EXPECT_EQ(record.gridAt(1, 1), PointMark::Empty);
    EXPECT_EQ(record.handicapTable(), handicapPoints(19, 0));
    // Entry 4 held the last of the four handicap stones. Setting the move count to 0 would not be
    // enough: the old entries have to be blanked as well.
    EXPECT_EQ(record.entry(4)->colour, kNoMove);
    EXPECT_FALSE(record.isModified());
}

// A recorded game's entries go in with the colour the file gives them: a
// capture is worked out for moves, not for setup stones, and nothing the
// game did is refused.
TEST(MoveRecordAppend, RecordedMovesCaptureAndSetupStonesDoNot)
{
    MoveRecord record;
    record.setBoardSize(9);
    // White stone at the corner, taken by Black's two moves in a row.
    ASSERT_TRUE(record.appendRecorded(kWhite, {0, 0}, true));
    ASSERT_TRUE(record.appendRecorded(kBlack, {1, 0}, true));
    ASSERT_TRUE(record.appendRecorded(kBlack, {0, 1}, true));
    // The last argument separates moves (true) from setup stones (false). White's corner is entry
    // 0 and loses its last liberty to entry 2.
    EXPECT_EQ(record.entry(0)->capturedAt, 2);
    EXPECT_EQ(record.blackPrisoners(), 1);
    // A setup stone into the empty corner takes nothing, though it has no liberty.
    ASSERT_TRUE(record.appendRecorded(kWhite, {0, 0}, false));
    ASSERT_TRUE(record.appendRecorded(kPass, {-1, -1}, true));
    EXPECT_EQ(record.moveCount(), 5);
    EXPECT_EQ(record.shownMove(), 5);
    const MoveRecord::PointGrid position = record.shownPosition();
    EXPECT_EQ(position[0][0], kWhite);
    EXPECT_EQ(position[1][0], kBlack);
    EXPECT_EQ(record.entry(4)->colour, kPass);
}

TEST(MoveRecordAppend, AFullRecordTakesNoMore)
{
    MoveRecord record;
    // Passes carry (-1, -1), so the record can be filled without any stone or capture on the
    // board.
    for (int i = 0; i < MoveRecord::kMaxEntries; ++i)
        ASSERT_TRUE(record.appendRecorded(kPass, {-1, -1}, true));
    EXPECT_FALSE(record.appendRecorded(kBlack, {3, 3}, true));
    EXPECT_EQ(record.moveCount(), MoveRecord::kMaxEntries);
}

// A file's removal empties its point and a stone set on an occupied point
// takes the place of the one there; neither is a capture, and the rules see
// the position the board shows.
TEST(MoveRecordAppend, RemovalsAndStonesOnOccupiedPointsTakeStonesOffWithoutPrisoners)
{
    MoveRecord record;
    record.setBoardSize(9);
    ASSERT_TRUE(record.appendRecorded(kWhite, {0, 0}, true));
    ASSERT_TRUE(record.appendRecorded(kBlack, {1, 0}, true));
    ASSERT_TRUE(record.appendRecorded(kBlack, {0, 1}, true)); // takes the corner: a prisoner
    ASSERT_TRUE(record.appendRecorded(kRemoval, {1, 0}, false));
    ASSERT_TRUE(record.appendRecorded(kWhite, {0, 1}, false));   // over the Black stone
    ASSERT_TRUE(record.appendRecorded(kRemoval, {5, 5}, false)); // an empty point stays empty
    // capturedAt is also set when a removal or a stone placed on top takes a stone off: entry 3
    // removed (1, 0) and entry 4 replaced the stone at (0, 1). Whether the stone is a prisoner is
    // a separate question, which isPrisoner answers.
    EXPECT_EQ(record.entry(1)->capturedAt, 3);
    EXPECT_EQ(record.entry(2)->capturedAt, 4);
    EXPECT_EQ(record.entry(3)->colour, kRemoval);
    EXPECT_TRUE(record.entry(3)->isAt(1, 0));
    EXPECT_TRUE(record.isPrisoner(*record.entry(0)));
    EXPECT_FALSE(record.isPrisoner(*record.entry(1)));
    EXPECT_FALSE(record.isPrisoner(*record.entry(2)));
    // Recounting must ask what took each stone. Counting each entry with capturedAt set would
    // credit White with two prisoners here instead of none.
    record.recountPrisoners(record.moveCount());
    EXPECT_EQ(record.blackPrisoners(), 1);
    EXPECT_EQ(record.whitePrisoners(), 0);

    MoveRecord::PointGrid position = record.shownPosition();
    EXPECT_EQ(position[1][0], kNoMove);
    EXPECT_EQ(position[0][1], kWhite);
    EXPECT_EQ(record.lastStoneMarker(), -1); // a removal carries no marker
    // The removal is no stone: its point is free. The White stone set up
    // at (0, 1) is captured as any other.
    EXPECT_EQ(record.stoneAt({1, 0}, record.moveCount()), -1);
    // Entry 2 was played on the same point, but it is off the board; the search must return the
    // standing stone, entry 4.
    EXPECT_EQ(record.stoneAt({0, 1}, record.moveCount()), 4);
    EXPECT_TRUE(record.occupiedTest({1, 0}, false));
    // These become entries 6 to 10, Black having the even ones. Black's (0, 0), (1, 1) and (0, 2)
    // close in on the White stone at (0, 1), which falls to entry 10.
    ASSERT_TRUE(playPoints(record, {{0, 0}, {8, 8}, {1, 1}, {8, 7}, {0, 2}}));
    EXPECT_EQ(record.entry(4)->capturedAt, 10);
    EXPECT_EQ(record.blackPrisoners(), 2);

    // Shown before the removals, the stones they took are back.
    record.setShownMove(3);
    // With three entries shown, a stone stands if it was taken at entry 3 or later. Those taken at
    // 3 and 4 are therefore back, while the corner stone taken at 2 stays off.
    position = record.shownPosition();
    EXPECT_EQ(position[1][0], kBlack);
    EXPECT_EQ(position[0][1], kBlack);
}
