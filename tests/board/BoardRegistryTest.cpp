/*
 * Drives the registry as the server connection and the user's menus would, and checks which board
 * each line ends up on. Lines carry a game number or, for board displays, two player names; the
 * registry finds the board that plays that game, takes a free one or adds one. The tests then mix
 * server games with boards that have no server game behind them, such as slaves, scratch boards,
 * local games and positions looked at, to see that no line strays. A board that ends a game keeps
 * its position and is not handed out again until it is recycled.
 */
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/PointMark.h"

#include "FakeBoardHost.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace kel;

namespace {

// The document is declared first because the registry is built from it and from its server link.
// It also collects terminal output and the questions put to the user.
struct Boards
{
    test::FakeBoardHost document;
    BoardRegistry registry{document.serverLink, document};
};

// What the user sees of a board, for comparing before and after.
std::string describe(const BoardModel& board)
{
    // The result is a std::string so that a failed comparison prints readable text. Kibitzes and
    // repaints do not show up in it, so a test that cares about them needs signal spies as well.
    return QStringLiteral("kind %1, game %2, %3 moves, title \"%4\", caption \"%5\"")
        .arg(board.kind())
        .arg(board.gameNumber())
        .arg(board.record().moveCount())
        .arg(board.title(), board.caption())
        .toStdString();
}

} // namespace

TEST(BoardRegistry, EachGameFindsItsBoardOrTakesAFreeOne)
{
    Boards boards;
    QSignalSpy added(&boards.registry, &BoardRegistry::boardAdded);
    boards.registry.addBoard(); // the view starts with one free board
    boards.registry.ToBoardGame(12, u"I: w (0 600 -1) vs b (0 600 -1)");
    ASSERT_EQ(boards.registry.count(), 1);
    EXPECT_EQ(boards.registry.board(0).gameNumber(), 12);
    EXPECT_EQ(boards.document.record().m_nCurrentGame, 12);
    EXPECT_EQ(boards.registry.currentIndex(), 0);

    // The free board went to game 12, so game 40 gets a new one. The next line for game 12 must
    // still find the first board, although another game came in between.
    boards.registry.ToBoardGame(40, u"I: x (0 600 -1) vs y (0 600 -1)");
    boards.registry.ToBoardGame(12, u"0(B): D4");
    ASSERT_EQ(boards.registry.count(), 2);
    EXPECT_EQ(added.size(), 2);
    EXPECT_EQ(boards.registry.board(0).record().moveCount(), 1);
    EXPECT_EQ(boards.registry.board(1).gameNumber(), 40);

    // A finished game keeps its board on screen: the next game takes another.
    boards.registry.CloseBoardGame(12, false);
    // The number is released but the moves stay. A number of 0 therefore does not mean free, and
    // game 77 below gets a third board.
    EXPECT_EQ(boards.registry.board(0).gameNumber(), 0);
    EXPECT_EQ(boards.registry.board(0).record().moveCount(), 1);
    boards.registry.ToBoardGame(77, u"I: p (0 600 -1) vs q (0 600 -1)");
    EXPECT_EQ(boards.registry.count(), 3);

    // Own-game lines without an own game have no board to go to.
    boards.registry.ToBoardGame(GameNumber::OwnGame, u"Removing @ K10: ");
    EXPECT_EQ(boards.registry.count(), 3);
}

TEST(BoardRegistry, ReleasingTheOwnGameForgetsTheOpponentAndClearingAsksForModifiedFiles)
{
    Boards boards;
    boards.document.record().m_strUserId = QStringLiteral("alice");
    boards.registry.ToBoardGame(5, u"I: bobby (0 600 -1) vs alice (0 600 -1)");
    EXPECT_EQ(boards.document.record().m_strOpponent, QStringLiteral("bobby"));
    // The special number is resolved to the board of the user's own game, here game 5. The
    // opponent is forgotten along with it.
    boards.registry.CloseBoardGame(GameNumber::OwnGame, false);
    EXPECT_TRUE(boards.document.record().m_strOpponent.isEmpty());

    // The reference is used to the end of the test: clearing resets the same board object in
    // place.
    BoardModel& file = boards.registry.board(0);
    file.setFileName(QStringLiteral("/tmp/game.sgf"));
    file.record().setModified(true);
    // The fake user now answers no. Recycling must then ask once and leave the board as it is,
    // file name and caption included.
    boards.document.answer = false;
    boards.registry.setCurrentIndex(0);
    boards.registry.recycle(boards.registry.currentIndex()); // Recycle on the board in front
    EXPECT_EQ(boards.document.questions, QStringList{QStringLiteral("Modified since saved. Proceed?")});
    EXPECT_EQ(file.kind(), BoardKind::Scratch);
    EXPECT_EQ(file.caption(), QStringLiteral("Kelvara Go Client (/tmp/game.sgf)"));
    EXPECT_FALSE(boards.registry.clearFinishedBoards()) << "the user keeps the file board";

    boards.document.answer = true;
    EXPECT_TRUE(boards.registry.clearFinishedBoards());
    EXPECT_EQ(file.gameNumber(), GameNumber::Free);
    EXPECT_EQ(file.record().moveCount(), 0);
}

TEST(BoardRegistry, BoardDisplayGoesToTheGameOrBecomesALookedAtPosition)
{
    Boards boards;
    boards.registry.ToBoardGame(131, u"I: sorano (0 679 -1) vs mabuchi (0 538 -1)");
    // The names find the board of game 131. The last text is the server's own status line, from
    // which the komi of 6.5 is read.
    boards.registry.toBoardStatusPlayers(u"sorano", u"mabuchi", u"4d*", u"4d*", u"mabuchi 4d* 0 538 25 F 6.5 0");
    BoardModel& game = boards.registry.board(0);
    EXPECT_EQ(game.whiteRank(), QStringLiteral("4d*"));
    EXPECT_DOUBLE_EQ(game.record().komi(), 6.5);
    boards.registry.toBoardStatusRow(u"sorano", u"mabuchi", u" 3: 2221221120021011102");
    EXPECT_EQ(game.record().gridAt(3, 7), PointMark::WhiteStone);

    // No game has these two players, so the display opens a board of its own as a position looked
    // at and brings it to the front.
    boards.registry.toBoardStatusPlayers(u"ann", u"ben", u"1k", u"2k", u"ben 2k 0 0 0 F 0.5 0");
    ASSERT_EQ(boards.registry.count(), 2);
    BoardModel& looked = boards.registry.board(1);
    EXPECT_EQ(looked.kind(), BoardKind::LookedAt);
    EXPECT_EQ(looked.gameNumber(), GameNumber::LookedAt);
    EXPECT_EQ(looked.title(), QStringLiteral("ann vs ben"));
    EXPECT_EQ(boards.registry.currentIndex(), 1);
    QSignalSpy comments(&looked, &BoardModel::kibitzAppended);
    // The board's number doubles as the count of comments taken: it moves from LookedAt to one
    // comment and then to two. In the last state a further comment is dropped.
    boards.registry.ToBoardChat(GameNumber::LookComment, u"a comment");
    EXPECT_EQ(looked.gameNumber(), GameNumber::LookedAtOneComment);
    boards.registry.ToBoardChat(GameNumber::LookComment, u"another");
    boards.registry.ToBoardChat(GameNumber::LookComment, u"one too many");
    EXPECT_EQ(looked.gameNumber(), GameNumber::LookedAtTwoComments);
    EXPECT_EQ(comments.size(), 2) << "a looked-at position takes two comments";

    // A row for players without a board is not lost: it goes to the terminal with its code 22 put
    // back in front and a line end added.
    boards.registry.toBoardStatusRow(u"nobody", u"else", u" 0: 22");
    EXPECT_EQ(boards.document.terminal, QStringList{QStringLiteral("22  0: 22\r\n")});
}

TEST(BoardRegistry, GameTitlesBecomeTheBoardsCaption)
{
    Boards boards;
    boards.registry.ToBoardGame(8, u"I: w (0 600 -1) vs b (0 600 -1)");
    QSignalSpy caption(&boards.registry.board(0), &BoardModel::captionChanged);
    boards.registry.setGameCaption(8, QStringLiteral("Meijin league"));
    // No board has game 99, so this must change nothing, and the spy counts one change in all.
    boards.registry.setGameCaption(99, QStringLiteral("no such game"));
    EXPECT_EQ(boards.registry.board(0).caption(), QStringLiteral("Kelvara Go Client [Meijin league]"));
    EXPECT_EQ(caption.size(), 1);
}

TEST(BoardRegistry, MovesRequestsWaitLongerEachTime)
{
    Boards boards;
    // Each call hands out the current pause and adds 150 for the next, so requests for several
    // games are spread out.
    EXPECT_EQ(boards.registry.nextMovesRequestPause(), 650);
    EXPECT_EQ(boards.registry.nextMovesRequestPause(), 800);
    EXPECT_EQ(boards.registry.nextMovesRequestPause(), 950);
}

TEST(BoardRegistry, MoveNumbersNearTheTopOfIntChangeNeitherMasterNorSlave)
{
    struct Case
    {
        const char* handicap; // a handicap line before the move, or none
        const char* line;
    };
    // The handicap is added to the server's number, so a number that fits an int can still run
    // over: 2147483646 + 2 and 2147483640 + 9 both pass 2147483647. In the last case 7998 + 2 =
    // 8000, one past the last entry, 7999. The check has to cover the sum and not just the number
    // in the line.
    const Case cases[] = {
        {nullptr, "2147483647(B): D4"},
        {nullptr, "6442450943(B): D4"}, // wraps to the same value in 32 bits
        {"0(B): Handicap 2", "2147483646(W): Pass"},
        {"0(B): Handicap 9", "2147483640(W): Q16"},
        {"0(B): Handicap 2", "7998(W): Pass"}, // the entry after the bound
    };
    for (const Case& c : cases) {
        Boards boards;
        boards.registry.ToBoardGame(5, u"I: bobby (0 600 -1) vs carol (0 600 -1)");
        if (c.handicap != nullptr)
            boards.registry.ToBoardGame(5, QString::fromLatin1(c.handicap));
        const BoardModel& master = boards.registry.board(0);
        const BoardModel& slave = boards.registry.board(boards.registry.makeSlave(0));
        // Taken after the handicap line, so its stones are already counted and any difference
        // below comes from the line under test.
        const int moves = master.record().moveCount();

        boards.registry.ToBoardGame(5, QString::fromLatin1(c.line));
        EXPECT_EQ(master.record().moveCount(), moves) << c.line;
        EXPECT_EQ(master.record().lastMove(), moves) << c.line;
        // The storage must keep its first size as well. A refusal that came after the entries had
        // been extended would pass the other checks and still fail here.
        EXPECT_EQ(master.record().entryCount(), MoveRecord::kInitialEntries) << c.line;
        EXPECT_EQ(slave.record().moveCount(), moves) << c.line;
        EXPECT_TRUE(slave.isSynchronized()) << c.line;
    }
}

TEST(BoardRegistry, NoServerLineReachesABoardOfTheClientsOwnNumbers)
{
    // Server games with the numbers of the client's own boards, and game 0.
    for (const int game : {GameNumber::Slave, GameNumber::LookedAt, GameNumber::LookedAtOneComment,
                           GameNumber::LookedAtTwoComments, GameNumber::FirstLocal, GameNumber::NoGame}) {
        Boards boards;
        BoardRegistry& registry = boards.registry;
        // The setup makes six boards in this order: game 1, its slave, a position looked at, a
        // local game, a scratch board and a finished game. None of them is free, so a further game
        // has to get a seventh.
        registry.ToBoardGame(1, u"I: w (0 600 -1) vs b (0 600 -1)");
        registry.ToBoardGame(1, u"0(B): D4");
        registry.makeSlave(0);
        registry.toBoardStatusPlayers(u"ann", u"ben", u"1k", u"2k", u"ben 2k 0 0 0 F 0.5 0");
        registry.freeBoard().takeGame(GameNumber::FirstLocal, BoardKind::Local);
        registry.freeBoard().becomeScratch();
        registry.ToBoardGame(2, u"I: p (0 600 -1) vs q (0 600 -1)");
        registry.CloseBoardGame(2, false); // a finished game: number 0, still on screen
        const int users = registry.count();
        ASSERT_EQ(users, 6);
        std::vector<std::string> before;
        // A QSignalSpy can be neither copied nor moved. A deque builds its elements in place and
        // leaves them there as it grows, which a vector would not do.
        std::deque<QSignalSpy> kibitzes;
        std::deque<QSignalSpy> repaints;
        // Board 0 is left out because it plays a live server game, and the status row for w and b
        // below belongs to it. The lists therefore start at board 1, which explains the i - 1
        // further down.
        for (int i = 1; i < users; ++i) {
            before.push_back(describe(registry.board(i)));
            kibitzes.emplace_back(&registry.board(i), &BoardModel::kibitzAppended);
            repaints.emplace_back(&registry.board(i), &BoardModel::boardChanged);
        }

        registry.ToBoardGame(game, u"I: x (0 600 -1) vs y (0 600 -1)");
        registry.ToBoardGame(game, u"0(B): Q16");
        registry.ToBoardChat(game, u"z [ 1k ]: a kibitz\r\n");
        registry.toBoardStatusRow(u"w", u"b", u" 3: 2221221120021011102");
        registry.setGameCaption(game, QStringLiteral("a title"));
        QString white;
        QString black;
        const bool found = registry.FindBoardPlayers(game, white, black);
        // The client's own numbers are also possible numbers of server games, so such a game is
        // treated like any other. Game 0 is the exception and gets no board.
        if (game >= 1) {
            // The server's game has a board of its own.
            ASSERT_EQ(registry.count(), users + 1) << game;
            const BoardModel& own = registry.board(users);
            EXPECT_EQ(own.kind(), BoardKind::Observed) << game;
            EXPECT_EQ(own.gameNumber(), game) << game;
            EXPECT_EQ(own.record().moveCount(), 1) << game;
            EXPECT_TRUE(found) << game;
            EXPECT_EQ(white, QStringLiteral("x")) << game;
        } else {
            EXPECT_EQ(registry.count(), users) << "game 0 names no game";
            EXPECT_FALSE(found) << game;
        }
        registry.CloseBoardGame(game, true);

        for (int i = 1; i < users; ++i) {
            EXPECT_EQ(describe(registry.board(i)), before[static_cast<size_t>(i - 1)]) << game << ", board " << i;
            EXPECT_EQ(kibitzes[static_cast<size_t>(i - 1)].size(), 0) << game << ", board " << i;
            EXPECT_EQ(repaints[static_cast<size_t>(i - 1)].size(), 0) << game << ", board " << i;
        }
    }
}

TEST(BoardRegistry, TheLookedAtPositionTakesTheLinesMadeForIt)
{
    Boards boards;
    BoardRegistry& registry = boards.registry;
    // This server game has the very number the client uses for positions looked at. The two boards
    // can then be told apart by their kind but not by their number.
    registry.ToBoardGame(GameNumber::LookedAt, u"I: x (0 600 -1) vs y (0 600 -1)");
    registry.toBoardStatusPlayers(u"ann", u"ben", u"1k", u"2k", u"ben 2k 0 0 0 F 0.5 0");
    ASSERT_EQ(registry.count(), 2);
    BoardModel& observed = registry.board(0);
    BoardModel& looked = registry.board(1);
    ASSERT_EQ(looked.kind(), BoardKind::LookedAt);
    QSignalSpy comments(&looked, &BoardModel::kibitzAppended);
    QSignalSpy kibitzes(&observed, &BoardModel::kibitzAppended);

    registry.toBoardStatusRow(u"ann", u"ben", u" 3: 2221221120021011102");
    registry.ToBoardChat(GameNumber::LookComment, u"a comment\r\n");
    // The same number that the position started with now means the server's game, so the kibitz
    // goes to board 0. LookComment is the way to address the position.
    registry.ToBoardChat(GameNumber::LookedAt, u"z [ 1k ]: a kibitz\r\n");
    EXPECT_EQ(looked.record().gridAt(3, 7), PointMark::WhiteStone);
    EXPECT_EQ(comments.size(), 1);
    EXPECT_EQ(looked.gameNumber(), GameNumber::LookedAtOneComment);
    EXPECT_EQ(kibitzes.size(), 1) << "the server's game 1000 takes its kibitz";

    // Closing the server's game 1000 leaves the position looked at alone.
    registry.setCurrentIndex(1);
    registry.CloseBoardGame(GameNumber::LookedAt, false);
    EXPECT_EQ(observed.gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(looked.kind(), BoardKind::LookedAt);
}

TEST(BoardRegistry, AGamesBoardIsFoundByItsNumberThroughReleaseRecyclingAndReuse)
{
    Boards boards;
    BoardRegistry& registry = boards.registry;
    registry.ToBoardGame(5, u"I: w (0 600 -1) vs b (0 600 -1)");
    registry.CloseBoardGame(5, false);
    registry.ToBoardGame(5, u"I: w (0 600 -1) vs b (0 600 -1)");
    ASSERT_EQ(registry.count(), 2) << "a finished game's board keeps its position";
    EXPECT_EQ(registry.board(0).gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(registry.board(1).gameNumber(), 5);

    // Recycling makes board 0 free, so game 6 moves in there. The move for game 5 must then reach
    // board 1, not the board that had number 5 before.
    registry.recycle(0);
    registry.ToBoardGame(6, u"I: x (0 600 -1) vs y (0 600 -1)");
    registry.ToBoardGame(5, u"0(B): D4");
    ASSERT_EQ(registry.count(), 2) << "game 6 takes the recycled board";
    EXPECT_EQ(registry.board(0).gameNumber(), 6);
    EXPECT_EQ(registry.board(0).record().moveCount(), 0);
    EXPECT_EQ(registry.board(1).record().moveCount(), 1);

    // A board the user turns into a scratch board keeps the number, not the game.
    BoardModel& scratch = registry.board(1);
    // The board still says 5 but its kind is now Scratch. The next line for game 5 finds no board
    // that plays it and opens a new one, even though the line is a move and not a header.
    scratch.becomeScratch();
    registry.ToBoardGame(5, u"1(W): Q16");
    ASSERT_EQ(registry.count(), 3);
    EXPECT_EQ(scratch.record().moveCount(), 1);
    EXPECT_EQ(registry.board(2).gameNumber(), 5);

    // A local game the user resigns is released, its position kept.
    BoardModel& local = registry.freeBoard();
    local.takeGame(GameNumber::FirstLocal, BoardKind::Local);
    local.placeStone(3, 3, false);
    registry.release(registry.indexOf(local));
    EXPECT_EQ(local.gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(local.record().moveCount(), 1);

    // Losing the connection ends the server's games only.
    registry.releaseServerGames();
    // Boards 0 and 2 played games 6 and 5 and are released. The scratch board keeps its number 5,
    // yet a search for game 5 must not come up with it.
    EXPECT_EQ(registry.board(0).gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(registry.board(2).gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(scratch.kind(), BoardKind::Scratch);
    EXPECT_EQ(scratch.gameNumber(), 5);
    QString white;
    QString black;
    EXPECT_FALSE(registry.FindBoardPlayers(5, white, black));
}

TEST(BoardRegistry, TheServerMakesBoardsUpToItsBoundAndSaysOnceWhenItIsReached)
{
    // A way in which server traffic can open boards: make(registry, n) asks for the nth one. Both
    // ways are held to the same bound.
    struct Way
    {
        const char* name;
        std::function<void(BoardRegistry&, int)> make;
        const char* dropped; // what the notice names for the first one beyond the bound
    };
    const Way ways[] = {
        {"gameHeaders",
         [](BoardRegistry& registry, int n) { registry.ToBoardGame(n, u"I: w (0 600 -1) vs b (0 600 -1)"); },
         "game 65"},
        {"lookedAtPositions",
         [](BoardRegistry& registry, int n) {
             // The name contains n, so each call is a new pair of players and asks for a new board
             // instead of updating the last one.
             registry.toBoardStatusPlayers(QStringLiteral("w%1").arg(n), u"b", u"1k", u"2k", u"b 2k 0 0 0 F 0.5 0");
         },
         "the position w65 vs b"},
    };
    const auto notice = [](const QString& dropped) {
        return QStringLiteral("Kelvara: all 64 boards for the server's games are in use, so %1 and anything new "
                              "after it is not shown. Recycle a board to make room.\r\n")
            .arg(dropped);
    };
    ASSERT_EQ(BoardRegistry::kMaxServerBoards, 64);
    for (const Way& way : ways) {
        Boards boards;
        BoardRegistry& registry = boards.registry;
        // Calls 65 to 1000 all find the boards in use. One notice is expected, naming the 65th, so
        // a busy server cannot flood the terminal.
        for (int n = 1; n <= 1000; ++n)
            way.make(registry, n);
        EXPECT_EQ(registry.count(), 64) << way.name;
        EXPECT_EQ(boards.document.terminal, QStringList{notice(QLatin1String(way.dropped))}) << way.name;

        // A recycled board makes room for one more; beyond it the terminal says so again.
        registry.recycle(3);
        way.make(registry, 2001);
        way.make(registry, 2002);
        EXPECT_EQ(registry.count(), 64) << way.name;
        EXPECT_NE(registry.board(3).gameNumber(), GameNumber::Free) << way.name;
        ASSERT_EQ(boards.document.terminal.size(), 2) << way.name;
        // The blank after the number fits both wordings, "game 2002 and" and "w2002 vs b".
        EXPECT_TRUE(boards.document.terminal[1].contains(QLatin1String("2002 "))) << way.name;

        // The boards the user makes are not bound.
        registry.freeBoard().becomeScratch();
        registry.makeSlave(0);
        registry.freeBoard();
        EXPECT_EQ(registry.count(), 67) << way.name;
    }

    // The games shown go on beyond the bound.
    Boards boards;
    for (int game = 1; game <= 70; ++game)
        boards.registry.ToBoardGame(game, u"I: w (0 600 -1) vs b (0 600 -1)");
    // Game 64 got the last board, index 63, and goes on receiving moves. Game 65 was turned away,
    // and its move must not open a board either.
    boards.registry.ToBoardGame(64, u"0(B): D4");
    boards.registry.ToBoardGame(65, u"0(B): D4");
    EXPECT_EQ(boards.registry.board(63).record().moveCount(), 1);
    EXPECT_EQ(boards.registry.count(), 64);
}
