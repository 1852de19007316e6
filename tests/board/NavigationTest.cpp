/*
 * Drives boards the way the server does, with text lines sent to the registry, and checks stepping
 * through a game and the following of a master by its slave. The Boards fixture opens a game from
 * its lines and hands back the board, which the tests then step, run forward or copy. Stepping
 * changes the shown move and leaves the recorded moves in place. A slave takes over the lines its
 * master accepts until someone looks back on it.
 */
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"

#include "FakeBoardHost.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// The registry is built from the document and its server link, so the document must be declared
// first; members are built in that order and destroyed in reverse.
struct Boards
{
    test::FakeBoardHost document;
    BoardRegistry registry{document.serverLink, document};

    // Sends the lines in order and looks the board up by its game number. The lines must have
    // opened that game, as the result is a reference to the registry's own board.
    BoardModel& game(int number, std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            registry.ToBoardGame(number, QString::fromLatin1(line));
        return *[&] {
            for (int i = 0; i < registry.count(); ++i)
                if (registry.board(i).gameNumber() == number)
                    return &registry.board(i);
            return static_cast<BoardModel*>(nullptr);
        }();
    }
};

} // namespace

TEST(Navigation, SteppingOverACaptureShowsAndTakesTheStonesAgain)
{
    Boards boards;
    // White's corner stone at A19 is taken by Black's B19 + A18.
    BoardModel& board =
        boards.game(3, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): B19", "1(W): A19", "2(B): A18 A19", "3(W): K10"});
    ASSERT_EQ(board.record().shownBlackPrisoners(), 0) << "IGS lists captures; the header counts them";
    // Stands in for the header's count. Total and shown prisoners are both set, since the last
    // move is the one shown.
    board.record().setPrisoners(1, 0);
    board.record().setShownPrisoners(1, 0);

    board.stepBack();
    board.stepBack();
    // Two steps from move 4 undo K10 and the capture at entry 2, so the stone returns and the
    // shown prisoner goes with it.
    EXPECT_EQ(board.record().shownMove(), 2);
    EXPECT_EQ(board.record().shownPosition()[0][0], kWhite) << "the captured stone is back";
    EXPECT_EQ(board.record().shownBlackPrisoners(), 0);
    board.stepForward();
    EXPECT_EQ(board.record().shownPosition()[0][0], kNoMove);
    EXPECT_EQ(board.record().shownBlackPrisoners(), 1);
    board.toEnd();
    EXPECT_EQ(board.record().shownMove(), 4);
    EXPECT_FALSE(board.canStepForward());
    board.toBeginning();
    // The beginning is the first move, not an empty board, so the shown move ends at 1.
    EXPECT_EQ(board.record().shownMove(), 1);
    EXPECT_FALSE(board.canStepBack());
}

TEST(Navigation, ToBeginningKeepsTheHandicapStones)
{
    Boards boards;
    BoardModel& board = boards.game(9, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): Handicap 2", "1(W): Q3", "2(B): C3"});
    board.toBeginning();
    // Here it is the empty entry 0 plus two handicap stones, which makes 3.
    EXPECT_EQ(board.record().shownMove(), 3);
    EXPECT_EQ(board.record().shownPosition()[15][3], kBlack);
}

TEST(Navigation, AutoForwardStopsByItselfAtTheLastMove)
{
    Boards boards;
    BoardModel& board = boards.game(4, {"0(B): D4", "1(W): Q16", "2(B): D16"});
    board.toBeginning();
    board.setAutoForwardInterval(1);
    board.setAutoForward(true);
    EXPECT_TRUE(board.isAutoForward());
    // Waiting this way runs the event loop, without which no timer would fire. The 10 seconds are
    // an upper limit, not a delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !board.isAutoForward(); }, 10000));
    EXPECT_EQ(board.record().shownMove(), 3);

    boards.registry.CloseBoardGame(4, false);
    // Closing the game puts the interval back to its default, and the board can still be read
    // afterwards.
    EXPECT_EQ(board.autoForwardInterval(), BoardModel::kDefaultAutoForwardMs);
}

TEST(SlaveBoard, FollowsItsMasterWhileSynchronised)
{
    Boards boards;
    BoardModel& master = boards.game(123, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): D4", "1(W): Q16"});
    QSignalSpy tabs(&boards.registry, &BoardRegistry::boardAdded);
    // The new slave starts with its master's moves and becomes the current board.
    const int slaveIndex = boards.registry.makeSlave(boards.registry.indexOf(master));
    BoardModel& slave = boards.registry.board(slaveIndex);
    EXPECT_EQ(slave.kind(), BoardKind::Slave);
    EXPECT_EQ(slave.gameNumber(), GameNumber::Slave);
    EXPECT_EQ(slave.title(), QStringLiteral("Slave Board"));
    EXPECT_TRUE(slave.isSynchronized());
    EXPECT_EQ(boards.registry.currentIndex(), slaveIndex);
    EXPECT_EQ(slave.record().moveCount(), 2);

    boards.registry.ToBoardGame(123, u"2(B): D16");
    EXPECT_EQ(master.record().moveCount(), 3);
    EXPECT_EQ(slave.record().moveCount(), 3);
    EXPECT_EQ(slave.record().shownPosition()[3][3], kBlack);

    // Looking back on the slave ends the following.
    slave.stepBack();
    // The slave keeps its 3 moves: the step back left them recorded, and the new pass no longer
    // arrives.
    boards.registry.ToBoardGame(123, u"3(W): Pass");
    EXPECT_FALSE(slave.isSynchronized());
    EXPECT_EQ(slave.record().moveCount(), 3);

    // The master's release turns the slave into a scratch board.
    boards.registry.CloseBoardGame(123, false);
    EXPECT_EQ(slave.kind(), BoardKind::Scratch);
    EXPECT_EQ(slave.gameNumber(), GameNumber::NoGame);
}

TEST(SlaveBoard, ALineItsMasterRefusesChangesNoSlave)
{
    // Move numbers beyond what a record holds: the master drops the line.
    for (const char* refused : {"24431(W): Q16", "8000(B): D4", "8000(W): Pass"}) {
        Boards boards;
        BoardModel& master = boards.game(1, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): D4", "1(W): Q16"});
        BoardModel& slave = boards.registry.board(boards.registry.makeSlave(boards.registry.indexOf(master)));
        // Both spies start after the slave is made, so the repaints of its creation are not
        // counted.
        QSignalSpy repaints(&slave, &BoardModel::boardChanged);
        QSignalSpy points(&slave, &BoardModel::pointsChanged);

        boards.registry.ToBoardGame(1, QString::fromLatin1(refused));
        EXPECT_EQ(master.record().moveCount(), 2) << refused;
        // A reference, not a copy: the checks after the next line read the slave's live record
        // through it.
        const MoveRecord& copy = slave.record();
        EXPECT_EQ(copy.moveCount(), 2) << refused;
        EXPECT_EQ(copy.shownMove(), 2) << refused;
        EXPECT_EQ(copy.lastMove(), 2) << refused;
        EXPECT_TRUE(slave.isSynchronized()) << refused;
        // A dropped line must cause neither a full repaint nor one of single points.
        EXPECT_EQ(repaints.size() + points.size(), 0) << refused;

        // The next line the master takes is followed as before.
        boards.registry.ToBoardGame(1, u"2(B): D16");
        EXPECT_EQ(copy.moveCount(), 3) << refused;
        EXPECT_EQ(copy.shownPosition()[3][3], kBlack) << refused;
    }
}
