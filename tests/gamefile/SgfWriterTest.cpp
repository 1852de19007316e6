/*
 * Checks the exact bytes that writeSgf makes of a game record, its game info and the kibitz text.
 * Records are built by the rules through play and pass, entry by entry through appendRecorded, or
 * by a BoardModel that is fed server lines. The result is compared with a whole file from the test
 * data or, once movesOf has cut off the header, with a literal. Blanks and line breaks count in
 * these comparisons, so a change of layout alone breaks tests.
 */
#include "gamefile/SgfWriter.h"

#include "board/BoardModel.h"
#include "board/MoveRecord.h"

#include "board/FakeBoardHost.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace kel;

namespace {

QByteArray expected(const char* name)
{
    return test::readData(QStringLiteral("gamefile/") + QLatin1String(name));
}

// Stones placed by the rules, by turns from the colour to move.
void play(MoveRecord& record, std::initializer_list<std::pair<int, int>> points)
{
    // ASSERT_EQ returns from play only, not from the calling test, which then goes on with a
    // shorter record.
    for (const auto& [x, y] : points)
        ASSERT_EQ(record.placeStone(x, y, false), 1) << x << "," << y;
}

// Appends a pass without asking the rules. The entry goes to index moveCount(), one past the last
// move, and is filled before the count takes it in. Shown move and last move advance with the
// count, so that a following play continues after the pass.
void pass(MoveRecord& record)
{
    const int i = record.moveCount();
    *record.entryForWrite(i) = MoveEntry{kPass, 0, -1, -1};
    record.setMoveCount(i + 1);
    record.setShownMove(i + 1);
    record.setLastMove(i + 1);
}

// The file's lines of moves and comments: what follows the header.
QByteArray movesOf(const QByteArray& file)
{
    // RE stands on the last header line, so the moves begin after the first line end behind it.
    const int header = file.indexOf("RE[");
    return file.mid(file.indexOf('\n', header) + 1);
}

// A board with a server game, fed the server's own lines.
struct ServerBoard
{
    // Must stay above model, which is constructed with a reference to it; members are initialised
    // in the order of declaration.
    test::FakeBoardHost host;
    BoardModel model{host};

    explicit ServerBoard(std::initializer_list<const char*> lines)
    {
        // The game is taken before the first line is applied, so the lines meet a board that
        // already has its game.
        model.takeGame(7);
        for (const char* line : lines)
            model.applyGameLine(QLatin1String(line));
    }
};

} // namespace

TEST(SgfWriter, EmptyRecordWritesTheHeaderAndTheEndOnly)
{
    const MoveRecord record;
    // The order is White's name and rank, Black's name and rank, then the result, which is empty
    // here. The kibitz below names move 1, which this record does not have.
    const SgfGameInfo info{QStringLiteral("alice"), QStringLiteral("3k*"), QStringLiteral("bob"), QStringLiteral("2k"),
                           QString()};
    EXPECT_EQ(writeSgf(record, info, u"#  1: said before any move\n"), expected("empty.sgf"));
}

TEST(SgfWriter, ThreeStonesTakenByOneMoveFollowItAsOneENode)
{
    MoveRecord record;
    record.setBoardSize(9);
    // Black plays the odd moves. White's stones at (1,0), (2,0) and (3,0) have black stones below
    // them and at (0,0), so Black's ninth move at (4,0) takes their last liberty. White's (8,8)
    // only uses up a turn.
    play(record, {{1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}, {0, 0}, {8, 8}, {4, 0}});
    ASSERT_EQ(record.blackPrisoners(), 3);
    EXPECT_EQ(writeSgf(record, {}, {}), expected("three-stone-capture.sgf"));
}

// A file's removal goes back as its AE node; a stone set over another took
// no prisoner, so no E node follows it.
TEST(SgfWriter, ARemovalIsAnAeNodeAndAStoneSetOverAnotherHasNoENode)
{
    MoveRecord record;
    record.setBoardSize(9);
    ASSERT_TRUE(record.appendRecorded(kBlack, {2, 2}, true));
    ASSERT_TRUE(record.appendRecorded(kWhite, {3, 3}, true));
    ASSERT_TRUE(record.appendRecorded(kRemoval, {2, 2}, false));
    ASSERT_TRUE(record.appendRecorded(kBlack, {3, 3}, false));
    // Black set the stone before this, so the pass is written as White's, W[].
    ASSERT_TRUE(record.appendRecorded(kPass, {-1, -1}, true));
    EXPECT_EQ(movesOf(writeSgf(record, {}, {})), QByteArray(";B[cc];W[dd];AE[cc];B[dd];W[]\n) \n"));
}

// A pass is the turn of the other player than who played or passed before,
// however the stones before it came.
TEST(SgfWriter, APassIsThePlayersWhoseTurnItIs)
{
    // In the first case Black plays twice, so the passes are White's and then Black's. In the last
    // nobody has played before the first pass, and it counts as Black's.
    const struct
    {
        std::initializer_list<int> colours;
        const char* moves;
    } cases[] = {
        {{kBlack, kBlack, kPass, kPass}, ";B[aa];B[ba];W[];B[]\n) \n"},
        {{kWhite, kPass, kBlack, kPass}, ";W[aa];B[];B[ca];W[]\n) \n"},
        {{kPass, kPass, kWhite}, ";B[];W[];W[ca]\n) \n"},
    };
    for (const auto& c : cases) {
        MoveRecord record;
        record.setBoardSize(9);
        // Counts passes as well, so a stone's column is its index in the list: the third entry
        // stands at ca even after a pass.
        int x = 0;
        for (const int colour : c.colours) {
            ASSERT_TRUE(record.appendRecorded(colour, colour == kPass ? BoardPoint{-1, -1} : BoardPoint{x, 0}, true));
            ++x;
        }
        EXPECT_EQ(movesOf(writeSgf(record, {}, {})), QByteArray(c.moves));
    }
}

TEST(SgfWriter, KibitzLinesWithAMoveNumberBecomeCommentsWithAngleBrackets)
{
    MoveRecord record;
    play(record, {{2, 2}});
    pass(record);
    play(record, {{3, 3}});
    // The pass is move 2, so the second line belongs to it. The third has no move number and must
    // leave no comment.
    const QString kibitz = QStringLiteral("#  1: look [here] now\r\n"
                                          "#  2:  [W PASS]\r\n"
                                          "alice: hello\r\n");
    EXPECT_EQ(writeSgf(record, {}, kibitz), expected("bracket-comment.sgf"));
}

TEST(SgfWriter, HandicapTwoWritesItsStonesAsBlackMovesAndBlacksPass)
{
    ServerBoard board({"I: white (0 600 -1) vs black (0 600 -1)", "0(B): Handicap 2", "1(W): C17", "2(B): Pass"});
    // The last server line bears number 2 while the record holds five entries: in a handicap game
    // the server's move number is not the index of the entry.
    ASSERT_EQ(board.model.record().moveCount(), 5);
    EXPECT_EQ(writeSgf(board.model, u"#  1: nice\n"), expected("handicap-two-pass.sgf"));
}

TEST(SgfWriter, NineMovesBreakTheLineAfterTheEighthAndTheNinth)
{
    MoveRecord record;
    record.setKomi(6.5);
    // The stones advance along the top edge from both corners without a capture, so no E node
    // lengthens the lines.
    play(record, {{0, 0}, {18, 0}, {1, 0}, {17, 0}, {2, 0}, {16, 0}, {3, 0}, {15, 0}, {4, 0}});
    SgfGameInfo info;
    info.result = QStringLiteral("B+Resign");
    EXPECT_EQ(writeSgf(record, info, {}), expected("nine-moves.sgf"));
}

TEST(SgfWriter, TextThatIsNotAsciiIsUtf8AndTheFirstNodeSaysSo)
{
    MoveRecord record;
    record.setKomi(6.5);
    play(record, {{15, 3}, {3, 3}});
    const SgfGameInfo info{QStringLiteral("이창호"), QStringLiteral("9p"), QStringLiteral("趙治勲"),
                           QStringLiteral("9p"), QStringLiteral("W+R")};
    EXPECT_EQ(writeSgf(record, info, u"#  1: 좋은 수\n"), expected("utf8-names.sgf"));
}

TEST(SgfWriter, ClosingBracketsAndBackslashesInValuesAreEscaped)
{
    MoveRecord record;
    play(record, {{0, 0}, {1, 1}});
    // A backslash at the end of a value is the hard case: left single, it would escape the bracket
    // that closes the property.
    const SgfGameInfo info{QStringLiteral("a]b"), QStringLiteral("1\\d"), QStringLiteral("x\\"), QStringLiteral("]"),
                           QStringLiteral("W+]")};
    // In a comment the backslashes are doubled, but square brackets turn into angle brackets
    // instead of being escaped.
    const QByteArray file = writeSgf(record, info, u"#  1: C:\\games\\ [sic]\n");
    EXPECT_TRUE(file.contains("PW[a\\]b] WR[1\\\\d] \nPB[x\\\\] BR[\\]] \n")) << file.constData();
    EXPECT_TRUE(file.contains("RE[W+\\]] \n"));
    EXPECT_TRUE(file.contains(";B[aa];C[C:\\\\games\\\\ <sic>] \n;W[bb]\n"));
    EXPECT_FALSE(file.contains("CA[")); // escapes are ASCII
}

// Comments said after the last move of an even game, and comments said
// before White's first move in a handicap game, each written once.
TEST(SgfWriter, EveryNumberedCommentIsWrittenOnceAfterItsMove)
{
    MoveRecord even;
    play(even, {{0, 0}, {1, 1}});
    // Two comments on one move become two nodes in their order. Number 3 lies past the last move
    // and is left out.
    EXPECT_EQ(movesOf(writeSgf(even, {}, u"#  2: last move\n#  2: and again\n#  3: not yet\n")),
              QByteArray(";B[aa];W[bb]\n;C[last move] \n;C[and again] \n) \n"));

    ServerBoard handicap({"0(B): Handicap 3", "1(W): C17"});
    // Number 0 follows the last handicap stone and number 1 follows White's first move, although
    // that is the fourth move written.
    EXPECT_EQ(movesOf(writeSgf(handicap.model, u"#  0: good luck\n#  1: hm\n")),
              QByteArray(";B[pd];B[dp];B[dd];C[good luck] \n;W[cc]\n;C[hm] \n) \n"));
}

TEST(SgfWriter, CommentLinesAreReadAsTheKibitzAreaHoldsThem)
{
    MoveRecord record;
    play(record, {{0, 0}, {1, 1}, {2, 2}});
    // The number may stand anywhere in its three places; a line of more than
    // 500 characters is cut first; other lines are no comments.
    const QString long600 = QStringLiteral("#  2: ") + QString(594, u'x');
    // The prefix of the long line takes 6 of the 500 characters kept, which leaves 494 of its 594
    // letters. An empty text still gives a node, C[]. The last four lines fail on a letter for the
    // number, a missing colon, a missing # and a fourth digit.
    const QString kibitz = QStringLiteral("#1  : left\n# 1 : middle\n#  1:\n") + long600 +
                           QStringLiteral("\n#  a: letters\n#  1- dash\n 1: blank\n#1000: big\n");
    EXPECT_EQ(movesOf(writeSgf(record, {}, kibitz)),
              ";B[aa];C[left] \n;C[middle] \n;C[] \n;W[bb];C[" + QByteArray(494, 'x') + "] \n;B[cc]\n) \n");
}

TEST(SgfWriter, StonesOffTheBoardAreWrittenAsPassesOfTheirColour)
{
    ServerBoard board({"I: w (0 600 -1) vs b (0 600 -1)", "0(B): D4", "1(W): Z30", "2(B): Q16 Z30"});
    // D4 becomes dp: column d, and row 19 - 4 = 15 from the top, counted from a = 0. The second
    // point of the last line, also off the board, leaves nothing in the file.
    EXPECT_EQ(movesOf(writeSgf(board.model, {})), QByteArray(";B[dp];W[];B[pd]\n) \n"));
}

TEST(SgfWriter, WritingLeavesTheRecordAsItWas)
{
    MoveRecord record;
    play(record, {{1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}, {0, 0}, {8, 8}, {4, 0}});
    // Goes back to before the capture, so a writer that moved the shown move and did not restore
    // it would be noticed.
    record.setShownMove(4);
    const QByteArray first = writeSgf(record, {}, {});
    EXPECT_EQ(record.shownMove(), 4);
    EXPECT_EQ(record.moveCount(), 9);
    // Writing the text does not count as saving: the record stays modified.
    EXPECT_TRUE(record.isModified());
    EXPECT_EQ(writeSgf(record, {}, {}), first);
}

TEST(SgfWriter, KomiIsWrittenWithOneDecimalAsTheCLibraryRoundsIt)
{
    // 0.25, 0.75 and 2.75 are exact in binary and lie halfway, so they round to the even digit:
    // 0.2, 0.8 and 2.8. Rounding halves up would give 0.3 for the first. Negative zero keeps its
    // sign.
    const struct
    {
        double komi;
        const char* text;
    } cases[] = {{6.5, "6.5"},  {0.5, "0.5"},  {-3.5, "-3.5"}, {0.0, "0.0"},    {0.25, "0.2"},
                 {0.75, "0.8"}, {2.75, "2.8"}, {-0.0, "-0.0"}, {375.0, "375.0"}};
    for (const auto& c : cases) {
        MoveRecord record;
        record.setKomi(c.komi);
        EXPECT_TRUE(writeSgf(record, {}, {}).contains(QByteArray("KM[") + c.text + "] HA[0]")) << c.komi;
    }
}
