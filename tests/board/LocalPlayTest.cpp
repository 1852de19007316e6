// Local play against the zelko98 engine: the setup values, the engine's
// grid, and whole turns driven through the real library with its seeded
// random stream, the pauses ended by hand.
#include "board/BoardClick.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/EngineGrid.h"
#include "board/LocalPlay.h"
#include "board/LocalPlaySetup.h"
#include "board/ZelkoEngine.h"
#include "common/BoardKind.h"

#include "FakeBoardHost.h"
#include "LocalPlayFakes.h"
#include "WindowFakes.h"

#include <zelko98.h>

#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kel;
using kel::test::stoneAt;
using kel::test::writePosition;

namespace {

// --- the setup dialog's values

struct ChoiceCase
{
    // Six list indexes in the order strength, time, colour, size, handicap, komi.
    LocalPlayChoice choice;
    int myColour;
    int size;
    int handicap;
    double komi;
};

TEST(LocalPlaySetup, SelectionsGiveTheirValuesAndOthersTheDefaults)
{
    // In the third row colour index 1 is Black, size index 5 is 9, handicap index 3 is 4 and komi
    // index 1 is 0.5. The fourth keeps 9 stones on a 3 x 3 board: the selection alone decides
    // here, and checkLocalHandicap does the refusing.
    const ChoiceCase cases[] = {
        {{}, kWhite, 19, 0, 5.5},
        {{0, 0, 1, 0, 0, 0}, kBlack, 19, 0, 5.5},
        {{0, 0, 1, 5, 3, 1}, kBlack, 9, 4, 0.5},
        {{0, 0, 0, 8, 8, 0}, kWhite, 3, 9, 5.5},
        {{0, 0, 0, 1, 1, 0}, kWhite, 17, 2, 5.5},
        {{0, 0, 0, 6, 4, 0}, kWhite, 7, 5, 5.5},
        // Indexes no list has.
        {{0, 0, 2, 9, 9, 2}, kWhite, 19, 0, 5.5},
        {{0, 0, -1, -1, -1, -1}, kWhite, 19, 0, 5.5},
    };
    for (const ChoiceCase& c : cases) {
        const LocalGameSettings s = settingsFromChoice(c.choice);
        EXPECT_EQ(s.myColour, c.myColour);
        EXPECT_EQ(s.boardSize, c.size);
        EXPECT_EQ(s.handicap, c.handicap);
        EXPECT_DOUBLE_EQ(s.komi, c.komi);
    }
    // The engine's arguments whatever the first two lists say.
    const LocalGameSettings odd = settingsFromChoice({5, -3, 0, 0, 0, 0});
    // 5 and -3 lie outside the one-item lists, yet strength and time come out as 30 and 20.
    EXPECT_EQ(odd.engineStrength, 30);
    EXPECT_EQ(odd.engineSeconds, 20);
}

TEST(LocalPlaySetup, ListsHoldTheirItemsInOrder)
{
    // Order matters as much as content, because settingsFromChoice is given positions. Moving an
    // item would change what an index means; the first items are also what the dialog opens on.
    EXPECT_EQ(localPlayItems::strength(), QStringList{"30"});
    EXPECT_EQ(localPlayItems::time(), QStringList{"20"});
    EXPECT_EQ(localPlayItems::colour(), (QStringList{"W", "B"}));
    EXPECT_EQ(localPlayItems::size(), (QStringList{"19", "17", "15", "13", "11", "9", "7", "5", "3"}));
    EXPECT_EQ(localPlayItems::handicap(), (QStringList{"0", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(localPlayItems::komi(), (QStringList{"5.5", "0.5"}));
}

TEST(LocalPlaySetup, HandicapCheckIsStricterThanTheServers)
{
    // Too many stones are cut to 9 with a message, while a board size that takes no handicap drops
    // the stones to 0. Zero stones pass without a message even on 3 x 3, since nothing is refused.
    const struct
    {
        int size, handicap, kept;
        const char* message;
    } cases[] = {
        {19, 0, 0, ""},
        {19, 9, 9, ""},
        {19, 12, 9, "Cannot handle more than 9 handicap stones"},
        {3, 2, 0, "No handicap game in small board"},
        {4, 2, 0, "No handicap game in small board"},
        {18, 4, 0, "No handicap game in small board"},
        {21, 4, 0, "No handicap game in small board"},
        {5, 4, 4, ""},
        {3, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const LocalHandicapCheck checked = checkLocalHandicap(c.size, c.handicap);
        EXPECT_EQ(checked.handicap, c.kept) << c.size << " " << c.handicap;
        EXPECT_EQ(checked.message, QLatin1String(c.message)) << c.size << " " << c.handicap;
    }
}

// --- the engine's grid

TEST(EngineGrid, HoldsTheStandingStonesUpToTheMoveCount)
{
    // Moves alternate from Black, so White owns (1,0) and (5,5). The point (1,0) lies on the edge
    // and has three neighbours, (0,0), (2,0) and (1,1), all Black after the fifth move.
    MoveRecord record;
    record.setBoardSize(9);
    // Black captures the White stone at (1,0) with its third stone.
    for (const BoardPoint p : {BoardPoint{0, 0}, {1, 0}, {2, 0}, {5, 5}, {1, 1}})
        ASSERT_EQ(record.placeStone(p.x, p.y, false), 1);
    // capturedAt holds the index of the capturing entry: the fifth move is entry 4.
    ASSERT_EQ(record.entry(1)->capturedAt, 4);
    // An entry past the move count, and a pass, are not on the grid.
    *record.entryForWrite(7) = MoveEntry{kBlack, 0, 8, 8};
    // Six entries are indexes 0 to 5, so the pass written next falls inside the count and the
    // stone at 7 stays outside.
    record.setMoveCount(6);
    *record.entryForWrite(5) = MoveEntry{kPass, 0, -1, -1};

    EngineGrid grid(record);
    ASSERT_EQ(grid.size(), 9);
    EXPECT_EQ(grid.at(0, 0), kBlack);
    EXPECT_EQ(grid.at(1, 0), 0) << "captured";
    EXPECT_EQ(grid.at(2, 0), kBlack);
    EXPECT_EQ(grid.at(5, 5), kWhite);
    EXPECT_EQ(grid.at(1, 1), kBlack);
    EXPECT_EQ(grid.at(8, 8), 0);
    int stones = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            EXPECT_EQ(grid.rows()[x][y], grid.at(x, y));
            stones += grid.at(x, y) != 0;
        }
    EXPECT_EQ(stones, 4);
}

TEST(EngineGrid, ReadsAHandicapGameFromEntryOne)
{
    MoveRecord record;
    record.setBoardSize(9);
    // Entry 0 becomes the handicap declaration and entries 1 to 3 the stones, which leaves index 4
    // as the next one.
    record.placeHandicap(3);
    // A stone written into the declaration is not part of the game.
    *record.entryForWrite(0) = MoveEntry{kWhite, 0, 4, 4};
    // Nor is a point outside the board.
    *record.entryForWrite(4) = MoveEntry{kWhite, 0, 12, 3};
    // Counting entry 4 makes the grid meet the point (12,3), which a 9 x 9 grid must skip instead
    // of writing past its edge.
    record.setMoveCount(5);
    EngineGrid grid(record);
    EXPECT_EQ(grid.at(6, 2), kBlack);
    EXPECT_EQ(grid.at(2, 6), kBlack);
    EXPECT_EQ(grid.at(2, 2), kBlack);
    EXPECT_EQ(grid.at(4, 4), 0);
}

// --- games through the real engine

struct LocalGames : ::testing::Test
{
    test::FakeBoardHost host;
    test::FakePrompter prompter;
    test::ManualPauses pauses;
    BoardRegistry registry{host.serverLink, host};
    ZelkoEngine engine{prompter};
    LocalPlay play{registry, engine, prompter, pauses};
    QStringList messages;
    QSet<const BoardModel*> heard;

    // The library's random stream is reseeded for each test, so the engine's answers repeat and do
    // not depend on which tests ran before.
    LocalGames() { zelkoSeed(20261218); }

    BoardModel& start(int colour, int size, int handicap, double komi = 5.5)
    {
        LocalGameSettings s;
        s.myColour = colour;
        s.boardSize = size;
        s.handicap = handicap;
        s.komi = komi;
        // play.start is expected to pick this same board, so it can be listened to before the game
        // begins. A refused handicap is reported during start and would be missed by a later
        // connection.
        BoardModel& board = registry.freeBoard();
        // The same board can be handed out again; a second connection would list each message
        // twice.
        if (!heard.contains(&board)) {
            heard.insert(&board);
            QObject::connect(&board, &BoardModel::messageRequested, &board,
                             [this](const QString& text) { messages.append(text); });
        }
        EXPECT_EQ(&play.start(s), &board);
        return board;
    }
    // The engine's turn to its end.
    void engineMoves() { pauses.endAll(); }
    bool click(BoardModel& board, int x, int y, ClickMode mode = ClickMode::Window)
    {
        const int before = board.record().moveCount();
        // For a move in a local game clickBoard hands the point back in localMove, and the test
        // passes it on to LocalPlay. When it is empty, nothing reaches the engine.
        const ClickOutcome outcome = clickBoard(board, {x, y}, host.serverLink, prompter, mode);
        if (outcome.localMove)
            play.userClicked(board, *outcome.localMove, mode);
        // Only the user's stone is added at once, because the engine's waits for a pause; a taken
        // click therefore raises the count by exactly one.
        return board.record().moveCount() == before + 1;
    }
};

TEST_F(LocalGames, DefaultsLetTheEngineOpenAsBlack)
{
    BoardModel& board = start(kWhite, 19, 0);
    EXPECT_EQ(board.gameNumber(), 1001);
    EXPECT_EQ(board.kind(), BoardKind::Local);
    EXPECT_EQ(board.title(), QStringLiteral("me vs ambrix"));
    EXPECT_EQ(board.whiteName(), QStringLiteral("me"));
    EXPECT_EQ(board.blackName(), QStringLiteral("ambrix"));
    EXPECT_EQ(board.engineStrength(), 30);
    EXPECT_EQ(board.engineSeconds(), 20);
    EXPECT_EQ(board.tabText(), QStringLiteral("#1001"));
    EXPECT_DOUBLE_EQ(board.record().komi(), 5.5);
    // The engine has answered; its stone waits for the pause.
    EXPECT_EQ(board.record().moveCount(), 0);
    EXPECT_FALSE(board.isUserToMove());
    EXPECT_TRUE(play.isEngineToMove(board));
    // No user move came before, so only the pause before the engine's stone runs.
    EXPECT_EQ(pauses.nextMs(), LocalPlay::kAnswerPauseMs);
    engineMoves();
    ASSERT_EQ(board.record().moveCount(), 1);
    EXPECT_EQ(board.record().entry(0)->colour, kBlack);
    EXPECT_TRUE(board.isUserToMove());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LocalGames, BlackWithFiveHandicapStonesWaitsForTheEngine)
{
    BoardModel& board = start(kBlack, 19, 5);
    EXPECT_EQ(board.title(), QStringLiteral("ambrix vs me"));
    for (const BoardPoint p : {BoardPoint{15, 3}, {3, 15}, {3, 3}, {15, 15}, {9, 9}})
        EXPECT_EQ(stoneAt(board, p.x, p.y), kBlack) << p.x << "," << p.y;
    // One entry declares the handicap and five hold the stones, so the engine's first move becomes
    // entry 6.
    EXPECT_EQ(board.record().moveCount(), 6);
    EXPECT_EQ(board.record().shownMove(), 6);
    EXPECT_EQ(board.record().lastMove(), 6);
    EXPECT_EQ(board.record().handicap(), 5);
    EXPECT_FALSE(board.isUserToMove());
    engineMoves();
    ASSERT_EQ(board.record().moveCount(), 7);
    EXPECT_EQ(board.record().entry(6)->colour, kWhite);
    EXPECT_TRUE(board.isUserToMove());
}

TEST_F(LocalGames, ThreeHandicapStonesOnNineByNine)
{
    BoardModel& board = start(kBlack, 9, 3);
    int stones = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            stones += stoneAt(board, x, y) != 0;
    EXPECT_EQ(stones, 3);
    for (const BoardPoint p : {BoardPoint{6, 2}, {2, 6}, {2, 2}})
        EXPECT_EQ(stoneAt(board, p.x, p.y), kBlack) << p.x << "," << p.y;
    EXPECT_EQ(board.record().moveCount(), 4);
}

TEST_F(LocalGames, SmallBoardTakesNoHandicap)
{
    // freeBoard returns the board that start is about to use, so the spy is in place before the
    // handicap is announced.
    QSignalSpy handicap(&registry.freeBoard(), &BoardModel::handicapChanged);
    BoardModel& board = start(kBlack, 3, 2);
    EXPECT_EQ(messages, QStringList{QStringLiteral("No handicap game in small board")});
    EXPECT_EQ(board.record().handicap(), 0);
    EXPECT_EQ(board.record().moveCount(), 0);
    ASSERT_FALSE(handicap.isEmpty());
    // The last value announced must be the 0 that was kept, or listeners would go on showing the 2
    // asked for.
    EXPECT_EQ(handicap.last().at(0).toInt(), 0);
    // Without handicap Black, the user, opens.
    EXPECT_TRUE(board.isUserToMove());
    EXPECT_FALSE(pauses.isPausing());
}

TEST_F(LocalGames, WhiteWithHandicapMovesFirst)
{
    BoardModel& board = start(kWhite, 19, 2);
    // The declaration and two stones. Black's handicap stones stand for its first move, so White,
    // the user, is next and no pause runs.
    EXPECT_EQ(board.record().moveCount(), 3);
    EXPECT_EQ(stoneAt(board, 15, 3), kBlack);
    EXPECT_EQ(stoneAt(board, 3, 15), kBlack);
    EXPECT_TRUE(board.isUserToMove());
    EXPECT_FALSE(pauses.isPausing());
    ASSERT_TRUE(click(board, 16, 16));
    EXPECT_EQ(stoneAt(board, 16, 16), kWhite);
}

TEST_F(LocalGames, GamesAreNumberedFrom1001OnTheirOwnBoards)
{
    BoardModel& first = start(kBlack, 9, 0);
    BoardModel& second = start(kBlack, 9, 0);
    EXPECT_NE(&first, &second) << "a board in a game is not free";
    EXPECT_EQ(first.gameNumber(), 1001);
    EXPECT_EQ(second.gameNumber(), 1002);
    EXPECT_EQ(first.tabText(), QStringLiteral("#1001"));
    EXPECT_EQ(second.tabText(), QStringLiteral("#1002"));
    // Each game goes on by itself.
    ASSERT_TRUE(click(first, 4, 4));
    ASSERT_TRUE(click(second, 2, 2));
    // Pauses end in the order they began, so the two engine turns interleave: an ended pause of
    // one game may queue its next behind the other game's.
    engineMoves();
    EXPECT_EQ(first.record().moveCount(), 2);
    EXPECT_EQ(second.record().moveCount(), 2);
    EXPECT_TRUE(first.isUserToMove());
    EXPECT_TRUE(second.isUserToMove());
}

TEST_F(LocalGames, ClicksWhileTheEngineIsToMoveOrOnAStoneChangeNothing)
{
    BoardModel& board = start(kBlack, 9, 0);
    ASSERT_TRUE(click(board, 4, 4));
    // The pause after the user's move, then the engine's answer.
    EXPECT_EQ(pauses.nextMs(), LocalPlay::kUserMovePauseMs);
    EXPECT_FALSE(click(board, 3, 3));
    EXPECT_FALSE(click(board, 3, 3, ClickMode::FullScreen));
    // Ending the first pause makes the engine choose; its stone then waits for the second. Clicks
    // are ignored in both stretches.
    pauses.endOne();
    EXPECT_EQ(pauses.nextMs(), LocalPlay::kAnswerPauseMs);
    EXPECT_FALSE(click(board, 3, 3));
    EXPECT_EQ(board.record().moveCount(), 1);
    EXPECT_TRUE(prompter.informed.isEmpty()) << "ignored without a word";
    engineMoves();
    ASSERT_EQ(board.record().moveCount(), 2);

    QSignalSpy sounds(&board, &BoardModel::soundRequested);
    EXPECT_FALSE(click(board, 4, 4)) << "occupied";
    ASSERT_EQ(sounds.count(), 1);
    EXPECT_EQ(sounds.at(0).at(0).value<Sound>(), Sound::Refused);
    EXPECT_TRUE(board.isUserToMove());
    EXPECT_FALSE(pauses.isPausing());
}

TEST_F(LocalGames, ScrolledBackTheBoardWindowExplainsAndTheFullScreenWarns)
{
    BoardModel& board = start(kBlack, 9, 0);
    ASSERT_TRUE(click(board, 4, 4));
    engineMoves();
    board.stepBack();
    ClickOutcome window = clickBoard(board, {0, 0}, host.serverLink, prompter);
    EXPECT_FALSE(window.localMove);
    EXPECT_EQ(prompter.informed, QStringList{QStringLiteral("You are not looking at the whole board!")});
    // The window answers with a message, the full screen by reporting the click as refused; in
    // both cases the record keeps its two moves.
    ClickOutcome fullScreen = clickBoard(board, {0, 0}, host.serverLink, prompter, ClickMode::FullScreen);
    EXPECT_TRUE(fullScreen.refused);
    EXPECT_EQ(board.record().moveCount(), 2);
}

TEST_F(LocalGames, TheFullScreenBoardAsksTheEngineAtOnce)
{
    BoardModel& board = start(kBlack, 9, 0);
    ASSERT_TRUE(click(board, 4, 4, ClickMode::FullScreen));
    EXPECT_EQ(pauses.started, QList<int>{LocalPlay::kAnswerPauseMs}) << "no 400 ms pause";
    engineMoves();
    EXPECT_EQ(board.record().moveCount(), 2);
}

TEST_F(LocalGames, TheEngineStoneGoesAtTheEndWhenTheUserStepsBackMeanwhile)
{
    BoardModel& board = start(kBlack, 9, 0);
    ASSERT_TRUE(click(board, 4, 4));
    engineMoves();
    ASSERT_TRUE(click(board, 2, 2));
    // The engine's stone is pending while the display stands one move back. It must still become
    // entry 3, after user, engine and user, and bring the display to the end.
    board.stepBack();
    engineMoves();
    EXPECT_EQ(board.record().moveCount(), 4) << "nothing cut from the record";
    EXPECT_TRUE(board.showsLatestPosition());
}

// A position on 3 x 3 where the engine (White) finds only the centre, which
// its shape test refuses: Black stands on the eight other points.
TEST_F(LocalGames, EngineResignsThroughItsOwnMessage)
{
    BoardModel& board = start(kBlack, 3, 0);
    // Passes between the Black stones keep the turns alternating. Seven stones and seven passes
    // make 14 entries with Black to move, and the click at (2,2) adds the eighth stone.
    writePosition(board, {{kBlack, 0, 0, 0},
                          {kPass},
                          {kBlack, 0, 1, 0},
                          {kPass},
                          {kBlack, 0, 2, 0},
                          {kPass},
                          {kBlack, 0, 0, 1},
                          {kPass},
                          {kBlack, 0, 2, 1},
                          {kPass},
                          {kBlack, 0, 0, 2},
                          {kPass},
                          {kBlack, 0, 1, 2},
                          {kPass}});
    QSignalSpy over(&play, &LocalPlay::gameOver);
    ASSERT_TRUE(click(board, 2, 2));
    engineMoves();
    // Three exclamation marks tell this message from the one given after too many refused answers,
    // which has one.
    EXPECT_EQ(prompter.informed, QStringList{QStringLiteral("Ambrix resigns!!!")});
    EXPECT_EQ(over.count(), 1);
    // The game stays on screen as a scratch board with a record not saved.
    EXPECT_EQ(board.kind(), BoardKind::Scratch);
    EXPECT_EQ(board.gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(board.record().moveCount(), 15);
    EXPECT_EQ(board.title(), QStringLiteral("ambrix vs me"));
    EXPECT_TRUE(board.record().isModified());
    EXPECT_TRUE(board.asksBeforeClearing());
    EXPECT_FALSE(board.isUserToMove());
    EXPECT_FALSE(pauses.isPausing());
}

// Black on the four sides and the centre: every corner passes the engine's
// shape test and is suicide for White by the rules.
TEST_F(LocalGames, EngineGivesUpAfterTwiceTheSizeRefusals)
{
    // Four stones and four passes leave Black to move. With the centre taken, a White stone at
    // (0,0) has only Black beside it, at (1,0) and (0,1), and the Black group keeps the other
    // corners as liberties, so nothing is captured.
    BoardModel& board = start(kBlack, 3, 0);
    writePosition(board, {{kBlack, 0, 1, 0},
                          {kPass},
                          {kBlack, 0, 0, 1},
                          {kPass},
                          {kBlack, 0, 2, 1},
                          {kPass},
                          {kBlack, 0, 1, 2},
                          {kPass}});
    ASSERT_TRUE(click(board, 1, 1));
    pauses.endOne(); // the pause after the user's move
    int answers = 0;
    while (pauses.endOne())
        ++answers;
    // On 3 x 3 the limit is 2 * 3 = 6 refusals. Each answer has its own pause, and the one after
    // the user's move was ended before counting.
    EXPECT_EQ(answers, 2 * 3 + 1) << "six refused answers, the seventh not checked";
    EXPECT_EQ(prompter.informed, QStringList{QStringLiteral("Ambrix resigns!")});
    EXPECT_EQ(board.kind(), BoardKind::Scratch);
    // Eight prepared entries and the centre stone: a refused answer leaves no entry behind.
    EXPECT_EQ(board.record().moveCount(), 9);
    for (const BoardPoint corner : {BoardPoint{0, 0}, {2, 0}, {0, 2}, {2, 2}})
        EXPECT_EQ(stoneAt(board, corner.x, corner.y), 0);
}

TEST_F(LocalGames, AFinishedGameIsNotTakenForTheNextOne)
{
    BoardModel& board = start(kBlack, 9, 0);
    ASSERT_TRUE(click(board, 4, 4));
    engineMoves();
    // The board turns into a scratch board with its record kept, so it must not count as free
    // although no game runs on it.
    board.finishLocalGame();
    BoardModel& next = start(kBlack, 9, 0);
    EXPECT_NE(&next, &board);
    EXPECT_EQ(next.gameNumber(), 1002);
    // Nor for a server's game.
    registry.ToBoardGame(77, QStringLiteral("I: dave (0 600 -1) vs erin (0 600 -1)"));
    EXPECT_EQ(board.record().moveCount(), 2);
    EXPECT_EQ(board.kind(), BoardKind::Scratch);

    // Recycling asks first; No keeps the record.
    host.answer = false;
    registry.recycle(registry.indexOf(board));
    EXPECT_EQ(host.questions.last(), QStringLiteral("Modified since saved. Proceed?"));
    EXPECT_EQ(board.record().moveCount(), 2);
    host.answer = true;
    registry.recycle(registry.indexOf(board));
    EXPECT_EQ(board.record().moveCount(), 0);
    // Free comes with the clearing; a finished game that is still on screen carries NoGame.
    EXPECT_EQ(board.gameNumber(), GameNumber::Free);
}

TEST_F(LocalGames, APauseRunningWhenTheBoardGoesDoesNothing)
{
    BoardModel& board = start(kBlack, 9, 0);
    ASSERT_TRUE(click(board, 4, 4));
    // The pause after the user's move is still queued, and ManualPauses cannot cancel it. Its
    // callback runs below and has to notice that the game is over.
    board.finishLocalGame();
    engineMoves();
    EXPECT_EQ(board.record().moveCount(), 1);
}

} // namespace
