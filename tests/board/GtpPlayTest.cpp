// Local games against a GTP engine: the scripted engine of tests/support
// set up, answering, passing, proposing dead stones and failing in every
// way it can; the board's rules and count in between; the program's end
// while an engine still runs.
#include "board/BoardClick.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/GtpVertex.h"
#include "board/LocalPlay.h"
#include "board/MoveEngine.h"
#include "board/PointMark.h"
#include "board/ProcessReaper.h"
#include "common/BoardKind.h"

#include "FakeBoardHost.h"
#include "LocalPlayFakes.h"
#include "WindowFakes.h"
#include "support/FakeGtpEngine.h"
#include "support/SekiPosition.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kel;
using kel::test::stoneAt;

namespace {

constexpr int kWaitMs = 10000;

// Command lists read in a failure's message.
std::string joined(const QStringList& commands)
{
    return commands.join(QStringLiteral(" | ")).toStdString();
}

// zelko98 is not asked in these games.
struct NoLibrary : MoveEngine
{
    int nextMove(int, int, int, int**, int, int&, int&) override { return -1; }
};

struct GtpGames : ::testing::Test
{
    test::FakeBoardHost host;
    // Two prompters are kept apart: the registry puts its questions to host, where they land in
    // host.questions, while messages about the game go to this one's informed list.
    test::FakePrompter prompter;
    test::ManualPauses pauses;
    BoardRegistry registry{host.serverLink, host};
    NoLibrary library;
    // Built after everything it is given and therefore destroyed before it.
    LocalPlay play{registry, library, prompter, pauses};
    test::EngineFiles files;
    // This and the status limit are copied into the settings by startWith(), so a test has to
    // change them before it starts the game.
    int commandTimeoutMs = kWaitMs;
    int statusTimeoutMs = kWaitMs;

    BoardModel& start(QStringList flags, int colour = kBlack, int handicap = 0, int moveTimeoutMs = kWaitMs)
    {
        flags << QStringLiteral("--log") << files.log() << QStringLiteral("--pid-file") << files.pidFile();
        return startWith(test::fakeEngineCommand(flags), colour, handicap, moveTimeoutMs);
    }
    BoardModel& startWith(const QString& commandLine, int colour, int handicap = 0, int moveTimeoutMs = kWaitMs)
    {
        // Komi is left at the settings' default, which is the 5.5 in the expected commands and
        // results.
        LocalGameSettings s;
        s.myColour = colour;
        s.boardSize = 9;
        s.handicap = handicap;
        s.opponent = LocalOpponentKind::Gtp;
        s.gtp.commandLine = commandLine;
        s.gtp.level = 3;
        s.gtp.commandTimeoutMs = commandTimeoutMs;
        s.gtp.moveTimeoutMs = moveTimeoutMs;
        s.gtp.statusTimeoutMs = statusTimeoutMs;
        return play.start(s);
    }
    // The engine has answered and the user is to move (or the game is over).
    bool userToMove(BoardModel& board)
    {
        // The wait also ends when the game does, so a failed engine is noticed at once; the test
        // after it then returns false.
        return QTest::qWaitFor([&] { return board.isUserToMove() || board.kind() != BoardKind::Local; }, kWaitMs) &&
               board.isUserToMove();
    }
    bool click(BoardModel& board, int x, int y)
    {
        // True when exactly one move was added. The engine's answer cannot be counted in, as the
        // event loop does not turn here. Clicks that mark stones during a count are made for their
        // effect, and their result is not used.
        const int before = board.record().moveCount();
        const ClickOutcome outcome = clickBoard(board, {x, y}, host.serverLink, prompter);
        // clickBoard only works out what the click means; the stone is played by userClicked, and
        // only if the click amounts to a local move.
        if (outcome.localMove)
            play.userClicked(board, *outcome.localMove, ClickMode::Window);
        return board.record().moveCount() == before + 1;
    }
    bool over(BoardModel& board)
    {
        // A game that has ended, in whatever way, is no longer of the kind Local.
        return QTest::qWaitFor([&] { return board.kind() != BoardKind::Local; }, kWaitMs);
    }
};

TEST_F(GtpGames, TheEngineIsSetUpThenHearsAndAnswersMoves)
{
    BoardModel& board = start({"--moves", "C3"});
    EXPECT_EQ(board.kind(), BoardKind::Local);
    EXPECT_EQ(board.gameNumber(), 1001);
    EXPECT_TRUE(board.localGamePlaysToCount());
    // Black, the user, opens while the engine is still being set up.
    ASSERT_TRUE(board.isUserToMove());
    // The move is on the board at once, but the engine hears of it only after its set-up: "play b
    // E5" follows "level 3" in the commands below.
    ASSERT_TRUE(click(board, 4, 4));
    EXPECT_FALSE(board.isUserToMove());
    EXPECT_TRUE(board.isEngineThinking());
    EXPECT_TRUE(play.isEngineToMove(board));
    EXPECT_FALSE(pauses.isPausing()) << "no pause before an engine's turn";
    ASSERT_TRUE(userToMove(board));
    EXPECT_FALSE(board.isEngineThinking());
    EXPECT_EQ(stoneAt(board, 4, 4), kBlack);
    // The engine's C3 is column 2 and row 9 - 3 = 6.
    EXPECT_EQ(stoneAt(board, 2, 6), kWhite);
    EXPECT_EQ(board.record().moveCount(), 2);
    EXPECT_EQ(board.title(), QStringLiteral("Fake Engine vs me")) << "the engine's own name";
    // The whole conversation in order. The level is sent only after the engine was asked whether
    // it knows the command.
    EXPECT_EQ(joined(files.commands()), joined({"name", "known_command level", "boardsize 9", "clear_board", "komi 5.5",
                                                "level 3", "play b E5", "genmove w"}));
    EXPECT_TRUE(prompter.informed.isEmpty());
}

// An engine that loads a network reads its first command late: the
// set-up waits for it, though later commands have less time.
TEST_F(GtpGames, ASlowStartIsWaitedFor)
{
    // Meant for the commands after the first; "name" is the one that has to wait for the slow
    // start.
    commandTimeoutMs = 300;
    BoardModel& board = start({"--slow-start", "1", "--moves", "C3"});
    ASSERT_TRUE(click(board, 4, 4));
    ASSERT_TRUE(userToMove(board)) << prompter.informed.join(' ').toStdString();
    EXPECT_EQ(stoneAt(board, 2, 6), kWhite);
    EXPECT_EQ(board.title(), QStringLiteral("Fake Engine vs me"));
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(GtpGames, HandicapStonesAreTheEnginesFixedOnesOrPlacedFreely)
{
    // The board's own points are G7, C3 and C7. The engine's fixed placement is accepted if it
    // names the same points in any order, as C7 G7 C3 does. If it names others or refuses, the
    // board is cleared, komi is sent again and the board's points are set as a free handicap.
    const struct
    {
        const char* name;
        QStringList flags;
        QStringList placement;
    } cases[] = {
        {"same points", {"--fixed", "C7 G7 C3"}, {"fixed_handicap 3"}},
        {"other points",
         {"--fixed", "C7 G7 G3"},
         {"fixed_handicap 3", "clear_board", "komi 5.5", "set_free_handicap G7 C3 C7"}},
        {"no fixed placement", {}, {"fixed_handicap 3", "clear_board", "komi 5.5", "set_free_handicap G7 C3 C7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log, and the comparison below is with the commands of a single game.
        QFile::remove(files.log());
        BoardModel& board = start(c.flags + QStringList{"--moves", "E5"}, kBlack, 3);
        // Black's handicap: White, the engine, moves first once it is set up.
        ASSERT_TRUE(userToMove(board)) << prompter.informed.join(' ').toStdString();
        EXPECT_EQ(stoneAt(board, 4, 4), kWhite);
        // No "play" comes before "genmove w", since the handicap stones are Black's whole first
        // turn.
        EXPECT_EQ(joined(files.commands()), joined(QStringList({"name", "known_command level", "boardsize 9",
                                                                "clear_board", "komi 5.5", "level 3"}) +
                                                   c.placement + QStringList{"genmove w"}));
        board.resignLocalGame();
        // The old engine must be gone before the next case removes the log, or its last commands
        // could end up among those of the next game.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
    }
}

// Black walls on column C, White's on F; White's B5 in Black's area is dead.
TEST_F(GtpGames, TwoPassesEndInACountTheUserMayChange)
{
    // Eleven answers for eleven turns of the user: nine stones on F against the nine clicks on C,
    // B5 against the first pass and a pass against the second.
    BoardModel& board = start({"--moves", "F9,F8,F7,F6,F5,F4,F3,F2,F1,B5,pass", "--dead", "B5"});
    for (int y = 0; y < 9; ++y) {
        ASSERT_TRUE(click(board, 2, y));
        ASSERT_TRUE(userToMove(board)) << prompter.informed.join(' ').toStdString();
    }
    play.userPassed(board);
    ASSERT_TRUE(userToMove(board));
    EXPECT_EQ(stoneAt(board, 1, 4), kWhite);
    // One pass answered by a stone does not end the game; it takes two in a row.
    EXPECT_FALSE(play.isCounting(board));
    play.userPassed(board);
    // The user is to move again only when the engine has answered for the dead and seki stones, so
    // the count is ready here.
    ASSERT_TRUE(userToMove(board));
    ASSERT_TRUE(play.isCounting(board));
    EXPECT_TRUE(board.isCountingLocalGame());
    const QStringList commands = files.commands();
    EXPECT_EQ(joined(commands.mid(commands.size() - 6)), joined({"play b pass", "genmove w", "play b pass", "genmove w",
                                                                 "final_status_list dead", "final_status_list seki"}))
        << "an engine that answers \"?\" to seki is counted without";

    // The engine's dead stone is off the board, a prisoner, and Black's area.
    const MoveRecord& record = board.record();
    EXPECT_EQ(stoneAt(board, 1, 4), 0);
    EXPECT_EQ(record.blackPrisoners(), 1);
    EXPECT_EQ(record.moveCount(), record.lastMove() + 1) << "the removals' position";
    EXPECT_EQ(record.gridAt(1, 4), PointMark::BlackArea);
    EXPECT_EQ(record.gridAt(0, 0), PointMark::BlackArea);
    // Columns D and E lie between the two walls and touch both colours, so they count for nobody.
    EXPECT_EQ(record.gridAt(3, 4), PointMark::Neutral);
    EXPECT_EQ(record.gridAt(8, 8), PointMark::WhiteArea);
    EXPECT_EQ(record.gridAt(2, 2), PointMark::BlackStone);
    // 18 points and a prisoner for Black; 27 points and 5.5 komi for White.
    EXPECT_EQ(board.localCountResult(), QStringLiteral("W+13.5"));

    // Marked alive, the stone spoils Black's area; marked dead again it is counted as before.
    click(board, 1, 4);
    EXPECT_EQ(stoneAt(board, 1, 4), kWhite);
    EXPECT_EQ(record.blackPrisoners(), 0);
    EXPECT_EQ(record.gridAt(0, 0), PointMark::Neutral);
    // With B5 alive, columns A and B touch both colours and the prisoner is returned. Black has 0,
    // so White leads by the full 27 + 5.5.
    EXPECT_EQ(board.localCountResult(), QStringLiteral("W+32.5"));
    click(board, 1, 4);
    EXPECT_EQ(board.localCountResult(), QStringLiteral("W+13.5"));
    click(board, 4, 4); // an empty point marks nothing
    EXPECT_EQ(board.localCountResult(), QStringLiteral("W+13.5"));

    // Accepting writes the result, takes the board out of play and lets the engine go, while the
    // marked areas stay to be looked at.
    play.acceptCount(board);
    EXPECT_EQ(board.result(), QStringLiteral("W+13.5"));
    EXPECT_EQ(board.kind(), BoardKind::Scratch);
    EXPECT_EQ(board.gameNumber(), GameNumber::NoGame);
    EXPECT_TRUE(board.asksBeforeClearing()) << "kept like any finished local game";
    EXPECT_EQ(record.gridAt(8, 8), PointMark::WhiteArea) << "the count stays on the board";
    EXPECT_TRUE(prompter.informed.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
}

// The seki of SekiPosition.h played out, the fake engine answering GNU Go's
// seki stones.
TEST_F(GtpGames, TheEnginesSekiStonesMakeTheirEyesNobodys)
{
    const QStringList& rows = test::kSekiRows;
    QList<BoardPoint> black;
    QStringList white;
    // Collected row by row, which is also the order of play. The user's points are kept as
    // coordinates for clicking, the engine's as vertices for its command line.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            if (rows.at(y).at(x) == u'X')
                black.append({x, y});
            else if (rows.at(y).at(x) == u'O')
                white.append(gtpVertex({x, y}, 9));
        }
    // The engine needs one answer for each Black stone and one for the user's pass, so the list is
    // filled up to one more than Black's stones. With 3 black and 2 white stones it would become
    // two stones and two passes, the last of which ends the game.
    while (white.size() <= black.size())
        white.append(QStringLiteral("pass"));
    BoardModel& board = start({"--moves", white.join(u','), "--seki", test::kSekiStones});
    for (const BoardPoint p : black) {
        ASSERT_TRUE(click(board, p.x, p.y));
        ASSERT_TRUE(userToMove(board)) << prompter.informed.join(' ').toStdString();
    }
    play.userPassed(board);
    ASSERT_TRUE(userToMove(board));
    ASSERT_TRUE(play.isCounting(board));

    const MoveRecord& record = board.record();
    // The engine's seki list keeps these points neutral; the areas outside the seki are counted as
    // usual.
    for (const int x : {0, 2, 4})
        EXPECT_EQ(record.gridAt(x, 0), PointMark::Neutral) << x;
    EXPECT_EQ(record.gridAt(0, 8), PointMark::BlackArea);
    EXPECT_EQ(record.gridAt(3, 8), PointMark::WhiteArea);
    // 17 points for Black; 6 points and 5.5 komi for White.
    EXPECT_EQ(board.localCountResult(), QStringLiteral("B+5.5"));
    // Marked dead by the user, White's seki group is three prisoners and
    // its points and both eyes are Black's: 23 and 3 for Black.
    click(board, 1, 0);
    EXPECT_EQ(record.gridAt(0, 0), PointMark::BlackArea);
    EXPECT_EQ(record.gridAt(4, 0), PointMark::BlackArea);
    // Black's 17 points grow by the three stones' points and the three neutral ones to 23. With 3
    // prisoners that is 26 against White's unchanged 11.5.
    EXPECT_EQ(board.localCountResult(), QStringLiteral("B+14.5"));
}

TEST_F(GtpGames, AnEngineThatFailsWhileCountingLeavesTheCountToTheUser)
{
    const struct
    {
        const char* name;
        const char* flag;
        const char* message;
    } cases[] = {
        {"dies", "--die", "Fake Engine stopped unexpectedly (exit code 3)."},
        // In much less than the time a move may take.
        {"never answers", "--hang", "Fake Engine did not answer \"final_status_list dead\" within 0.3 seconds."},
    };
    // Far below the 60 seconds given for a move. If the move's limit held for the status commands,
    // the wait of ten seconds below would run out first.
    statusTimeoutMs = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's prompter serves all cases, so messages of the case before would still be
        // in the list.
        prompter.informed.clear();
        BoardModel& board = start({"--moves", "D4,pass", c.flag, "final_status_list"}, kBlack, 0, 60000);
        ASSERT_TRUE(click(board, 2, 2));
        ASSERT_TRUE(userToMove(board));
        play.userPassed(board);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.informed.isEmpty(); }, kWaitMs));
        EXPECT_EQ(prompter.informed, QStringList{QLatin1String(c.message)});
        // The engine's failure does not end the game at this stage: the count stays open and the
        // user marks the dead stones alone.
        EXPECT_TRUE(play.isCounting(board));
        EXPECT_TRUE(board.isUserToMove());
        EXPECT_FALSE(board.isEngineThinking());
        click(board, 3, 5); // White's D4 dead: all Black's
        // The board has 81 points, one under Black's stone: 80 points and 1 prisoner less 5.5 komi
        // make 75.5.
        EXPECT_EQ(board.localCountResult(), QStringLiteral("B+75.5"));
        play.acceptCount(board);
        EXPECT_EQ(board.result(), QStringLiteral("B+75.5"));
        EXPECT_EQ(board.kind(), BoardKind::Scratch);
        EXPECT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
        // The pid in it is that of a process already gone; the next case starts without it.
        QFile::remove(files.pidFile());
    }
}

TEST_F(GtpGames, EitherSideResigns)
{
    BoardModel& won = start({"--moves", "resign"});
    ASSERT_TRUE(click(won, 4, 4));
    ASSERT_TRUE(over(won));
    EXPECT_EQ(won.result(), QStringLiteral("B+R"));
    // Only the engine's resignation is told to the user. The size check at the end shows that the
    // user's own adds no message.
    EXPECT_EQ(prompter.informed, QStringList{QStringLiteral("Fake Engine resigns.")});
    EXPECT_EQ(won.kind(), BoardKind::Scratch);

    // The user may resign while the engine thinks; the engine goes.
    BoardModel& lost = start({"--hang", "genmove"});
    ASSERT_TRUE(click(lost, 4, 4));
    // Waits until the engine has really been asked for a move, so that the resignation falls into
    // its thinking and not into the set-up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.commands().contains(QStringLiteral("genmove w")); }, kWaitMs));
    EXPECT_TRUE(lost.isEngineThinking());
    lost.resignLocalGame();
    EXPECT_EQ(lost.result(), QStringLiteral("W+R"));
    EXPECT_FALSE(lost.isEngineThinking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
    EXPECT_EQ(prompter.informed.size(), 1);
}

// "Resign this game?" may be answered after the game ended meanwhile.
TEST_F(GtpGames, AResignationAfterTheGameEndedChangesNothing)
{
    BoardModel& board = start({"--die", "genmove"});
    ASSERT_TRUE(click(board, 4, 4));
    ASSERT_TRUE(over(board));
    EXPECT_EQ(board.kind(), BoardKind::Scratch);
    EXPECT_FALSE(board.localGamePlaysToCount());
    // The board is Scratch by now, and the call must leave result, kind and moves as they are.
    board.resignLocalGame();
    EXPECT_EQ(board.result(), QString()) << "an engine's failure is no resignation";
    EXPECT_EQ(board.kind(), BoardKind::Scratch);
    EXPECT_EQ(board.record().moveCount(), 1);
}

TEST_F(GtpGames, AnEngineThatFailsEndsTheGameWithAMessageNamingIt)
{
    const struct
    {
        const char* name;
        QStringList flags;
        const char* message;
    } cases[] = {
        {"an illegal move", {"--moves", "E5"}, "Fake Engine played E5, which the rules do not allow here."},
        {"no move", {"--moves", "Z99"}, "Fake Engine answered \"Z99\", which is no move on this board."},
        {"off the board", {"--moves", "T19"}, "Fake Engine answered \"T19\", which is no move on this board."},
        {"refuses the user's move", {"--refuse", "play"}, "Fake Engine refused the move E5 (refused)."},
        {"refuses the set-up", {"--refuse", "komi"}, "Fake Engine refused \"komi 5.5\" (refused)."},
        {"never answers", {"--hang", "genmove"}, "Fake Engine did not answer \"genmove w\" within 0.3 seconds."},
        {"dies mid-game", {"--die", "genmove"}, "Fake Engine stopped unexpectedly (exit code 3)."},
        {"prints garbage",
         {"--garbage", "genmove"},
         "Fake Engine wrote \"the engine is confused\", which is not an answer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.informed.clear();
        // Only the time for a move is cut to 300 ms, the 0.3 seconds of the message; the set-up
        // commands keep their full time.
        BoardModel& board = start(c.flags, kBlack, 0, 300);
        // Clicked before the event loop turns, so the stone is on the board even when the set-up
        // is then refused. With a move to keep, the board ends as Scratch; the next test shows the
        // board being freed when there is none.
        click(board, 4, 4);
        ASSERT_TRUE(over(board));
        EXPECT_EQ(prompter.informed, QStringList{QLatin1String(c.message)});
        EXPECT_EQ(board.kind(), BoardKind::Scratch);
        EXPECT_EQ(stoneAt(board, 4, 4), kBlack) << "the game stays on the board";
        EXPECT_FALSE(board.isEngineThinking());
        EXPECT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
    }
}

// Before anything was played the board is free again, and the next try takes it.
TEST_F(GtpGames, AnEngineThatCannotStartLeavesTheBoardFree)
{
    // The script's path comes from the build as a macro. Here it only fills the command line with
    // the open quote, which the message repeats in full.
    const QString script = QStringLiteral(KELVARA_FAKE_GTP_ENGINE);
    const struct
    {
        const char* name;
        QString commandLine;
        QString message;
    } cases[] = {
        {"a missing program", "/nonexistent/engine --mode gtp", "/nonexistent/engine was not found."},
        {"a missing program on the path", "kelvara-no-such-engine --mode gtp", "kelvara-no-such-engine was not found."},
        {"a missing program at home", "~/kelvara-no-such-engine", "~/kelvara-no-such-engine was not found."},
        {"an unclosed quote", "python3 '" + script,
         "A quote in the GTP engine's command line is not closed: python3 '" + script},
        {"no program", "  ", "The GTP engine has no command line: set one up in Local Play."},
        {"a refused set-up", test::fakeEngineCommand({"--refuse", "boardsize", "--pid-file", files.pidFile()}),
         "Fake Engine refused \"boardsize 9\" (refused)."},
    };
    BoardModel* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.informed.clear();
        // White without handicap: the engine opens, once it is set up.
        BoardModel& board = startWith(c.commandLine, kWhite);
        // Covers both kinds of failure: those known when the game is started, and the refusal that
        // arrives later from a running engine.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.informed.isEmpty(); }, kWaitMs));
        EXPECT_EQ(prompter.informed, QStringList{c.message});
        // Released and not Scratch: the engine was to open, so no move had been made and there is
        // nothing to ask about or keep.
        EXPECT_EQ(board.kind(), BoardKind::Released);
        EXPECT_EQ(board.gameNumber(), GameNumber::Free);
        EXPECT_FALSE(board.record().isModified());
        EXPECT_FALSE(board.asksBeforeClearing());
        EXPECT_FALSE(play.isEngineToMove(board));
        if (previous != nullptr) {
            // Compares addresses: each new try must get the same board object, and the count of 1
            // after the loop confirms that none was added.
            EXPECT_EQ(&board, previous) << "the board of the failed try is taken again";
        }
        previous = &board;
    }
    EXPECT_EQ(registry.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
}

// A local game with a move asks before it goes, as a finished one does:
// when its board is recycled, and at the program's end.
TEST_F(GtpGames, ALocalGameInProgressAsksBeforeItIsDropped)
{
    const QString question = QStringLiteral("Modified since saved. Proceed?");
    // The rule belongs to local games as such, so it is run for both opponents; only the GTP one
    // has a process to wait for.
    for (const LocalOpponentKind kind : {LocalOpponentKind::Zelko, LocalOpponentKind::Gtp}) {
        SCOPED_TRACE(kind == LocalOpponentKind::Zelko ? "zelko98" : "GTP");
        QFile::remove(files.pidFile());
        QFile::remove(files.log());
        LocalGameSettings s;
        s.myColour = kBlack;
        s.boardSize = 9;
        s.opponent = kind;
        s.gtp.commandLine =
            test::fakeEngineCommand({"--hang", "genmove", "--pid-file", files.pidFile(), "--log", files.log()});
        BoardModel& board = play.start(s);
        host.questions.clear();
        // True means that nothing stands in the way of ending the program. A game without moves is
        // dropped without a question.
        EXPECT_TRUE(registry.clearFinishedBoards()) << "nothing played yet";
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_EQ(board.gameNumber(), GameNumber::Free);
        // The new game must take the freed board, otherwise the reference board would no longer be
        // the game under test.
        ASSERT_EQ(&play.start(s), &board);
        ASSERT_TRUE(click(board, 4, 4));
        const int game = board.gameNumber();
        if (kind == LocalOpponentKind::Gtp) {
            // The engine must be thinking when the game is dropped, the case in which it would be
            // easiest to leave running.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return files.commands().contains(QStringLiteral("genmove w")); }, kWaitMs));
        }

        host.answer = false;
        registry.recycle(registry.indexOf(board));
        // One No makes the call return false. With recycle() before it that is two attempts and
        // two questions, and neither may touch the game.
        EXPECT_FALSE(registry.clearFinishedBoards());
        EXPECT_EQ(host.questions, (QStringList{question, question}));
        EXPECT_EQ(board.kind(), BoardKind::Local) << "the game goes on";
        EXPECT_EQ(board.gameNumber(), game);
        EXPECT_EQ(board.record().moveCount(), 1);
        EXPECT_TRUE(play.isEngineToMove(board));

        host.answer = true;
        EXPECT_TRUE(registry.clearFinishedBoards());
        EXPECT_EQ(board.kind(), BoardKind::Released);
        EXPECT_EQ(board.gameNumber(), GameNumber::Free);
        EXPECT_FALSE(play.isEngineToMove(board));
        if (kind == LocalOpponentKind::Gtp) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return files.engineGone(); }, kWaitMs));
        }
        // Recycling, answered Yes, ends the game as well.
        ASSERT_EQ(&play.start(s), &board);
        ASSERT_TRUE(click(board, 4, 4));
        // Cleared so that the single question expected below can only come from recycling.
        host.questions.clear();
        registry.recycle(registry.indexOf(board));
        EXPECT_EQ(host.questions, QStringList{question});
        EXPECT_EQ(board.gameNumber(), GameNumber::Free);
        EXPECT_EQ(board.record().moveCount(), 0);
    }
    // Dropping a game is the user's own choice and must not be reported as an engine's failure.
    EXPECT_TRUE(prompter.informed.isEmpty());
}

// Qt's warnings while a test runs.
QStringList g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    // Keeps warnings and everything graver; debug and info messages are dropped.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings.append(message);
}

TEST_F(GtpGames, TheProgramEndsDuringAGameWithoutLeavingTheEngineRunning)
{
    const struct
    {
        const char* name;
        QStringList flags;
    } cases[] = {
        {"an engine that quits when asked", {}},
        {"one that ignores quit and SIGTERM", {"--stubborn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_warnings.clear();
        // The handler holds for the whole process, so the former one is kept and put back before
        // the results are checked.
        const QtMessageHandler before = qInstallMessageHandler(keepWarning);
        // A LocalPlay of its own rather than the fixture's, because it has to be destroyed in the
        // middle of the test while the registry and the board live on.
        auto closing = std::make_unique<LocalPlay>(registry, library, prompter, pauses);
        LocalGameSettings s;
        s.myColour = kBlack;
        s.boardSize = 9;
        s.opponent = LocalOpponentKind::Gtp;
        s.gtp.commandLine =
            test::fakeEngineCommand(c.flags + QStringList{"--log", files.log(), "--pid-file", files.pidFile()});
        BoardModel& board = closing->start(s);
        // Makes sure that the engine is running and reading commands; otherwise there might be no
        // process yet to put an end to.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files.commands().contains(QStringLiteral("clear_board")); }, kWaitMs));
        ASSERT_TRUE(userToMove(board));

        // The program's end: local play goes, then the application object
        // with what still runs; the event loop turns no more.
        closing.reset();
        // Must follow the end of local play, which leaves its engine to be waited for. The
        // stubborn case calls instance() again, so it has to work after a deletion too.
        delete ProcessReaper::instance();
        qInstallMessageHandler(before);
        // Checked without qWaitFor, unlike elsewhere: no event loop is left at the program's end,
        // so the process must be gone when the deletion returns.
        EXPECT_TRUE(files.engineGone());
        EXPECT_TRUE(files.commands().contains(QStringLiteral("quit"))) << "the engine was asked first";
        // Qt warns, for instance, when a QProcess is destroyed while its process still runs, so an
        // empty list shows that the process had ended first.
        EXPECT_TRUE(g_warnings.isEmpty()) << joined(g_warnings);
        QFile::remove(files.pidFile());
        QFile::remove(files.log());
    }
}

} // namespace
