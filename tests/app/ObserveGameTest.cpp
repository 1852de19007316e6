// The whole program observing a game: it logs in on start-up to a server
// playing an IGS log-in, the user types "observe 131", and the server plays
// a game joined in progress (its board display, its moves, live moves,
// kibitzes, an undo, the end) and then a tell from another player.
#include "FrameFixture.h"
#include "ProgramSession.h"
#include "app/FrameStatusBar.h"
#include "app/LoginDlg.h"
#include "app/MainFrame.h"
#include "board/BoardDlg.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "board/FullScreenDlg.h"
#include "lists/PlayerInfoWindows.h"
#include "lists/StatsDlg.h"
#include "server/ChatDlg.h"
#include "server/ChatWindows.h"
#include "server/KelDoc.h"
#include "server/terminal/KelView.h"
#include "support/ScriptedPeer.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using kel::test::play;

TEST(ObserveGame, AnObservedGameShowsOnItsBoardWithItsKibitzesAndATellOpensTheChatWindow)
{
    kel::test::LoggedInProgram program;
    ASSERT_TRUE(logIn(program));
    kel::test::ScriptedPeer& peer = program.peer;
    CKelApp& app = program.app;

    // The user asks to observe the game; the client asks for its board and
    // its moves by itself.
    play(peer, QStringLiteral("server/igs/session-observe.txt"), {"observe", "status", "moves"});
    peer.send("24 *fenwick*: hi, would you like a 19x19 game?\r\n1 5\r\n");
    app.document().SendCommand(QStringLiteral("observe 131"), true);
    ASSERT_TRUE(peer.waitUntilDone(15000))
        << peer.error().toStdString() << "; sent: " << peer.receivedLines().join('|').toStdString();

    CMainFrame& frame = app.frame();
    CChatDlg* chat = app.chatWindows().chatDlg();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat->isVisible(); }, 5000));

    // The client asked for the board display before the moves.
    const QList<QByteArray> sent = peer.receivedLines();
    const auto position = [&sent](const QByteArray& line) { return sent.indexOf(line); };
    ASSERT_GE(position("status 131"), 0) << sent.join('|').toStdString();
    EXPECT_LT(position("observe 131"), position("status 131"));
    EXPECT_LT(position("status 131"), position("moves 131"));

    // One board shows the game to its last move with the server's prisoners.
    kel::BoardRegistry& boards = app.boards();
    ASSERT_EQ(boards.count(), 1);
    const kel::BoardModel& board = boards.board(0);
    EXPECT_EQ(board.whiteName(), QStringLiteral("sorano"));
    EXPECT_EQ(board.blackName(), QStringLiteral("mabuchi"));
    EXPECT_EQ(board.record().moveCount(), 170);
    // The last header: sorano (White) has taken 5 stones, mabuchi (Black) 6.
    EXPECT_EQ(board.record().whitePrisoners(), 5);
    EXPECT_EQ(board.record().blackPrisoners(), 6);

    auto* window = frame.boardTabPane()->findChild<CBoardDlg*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const QString kibitz = window->kibitzText();
    EXPECT_TRUE(kibitz.contains(QStringLiteral("black should tenuki here"))) << kibitz.toStdString();
    EXPECT_TRUE(kibitz.contains(QStringLiteral("no, white has one eye")));
    EXPECT_TRUE(kibitz.contains(QStringLiteral("B is behind now")));

    // What the board in front shows of itself reached the main window.
    // The game has no title: the board's caption is the product's name.
    EXPECT_EQ(frame.windowTitle(), kel::BoardModel::productName());
    // The board brings its status panes up to date as it paints: the last
    // move's number and the result.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.status().paneText(2) == QStringLiteral("170"); }, 5000))
        << frame.status().paneText(2).toStdString();
    EXPECT_TRUE(frame.status().paneText(4).startsWith(QStringLiteral("W+")))
        << frame.status().paneText(4).toStdString();
    // Handicap, komi, and the dead stones: Black took 6 White stones, White 5 Black ones.
    const QStringList fields = {QStringLiteral("0"), QStringLiteral("6.5"), QStringLiteral("6"), QStringLiteral("5")};
    for (int field = 0; field < 4; ++field)
        EXPECT_EQ(frame.matchInfoField(field), fields[field]) << field;

    // The tell is shown in the terminal and opens the chat window for an answer.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return frame.terminalView()->toPlainText().contains(
                QStringLiteral("*fenwick*: hi, would you like a 19x19 game?"));
        },
        5000));
    EXPECT_EQ(chat->findChild<QComboBox*>(QStringLiteral("target"))->currentText(), QStringLiteral("fenwick"));

    // A picture of the window, at the size of a small screen, for a person to look at.
    frame.resize(1024, 768);
    QTest::qWait(100);
    const QString shot = QDir(QStringLiteral(KELVARA_TEST_OUTPUT_DIR)).filePath(QStringLiteral("observed-game.png"));
    EXPECT_TRUE(frame.grab().save(shot)) << shot.toStdString();

    app.document().CloseConnection();
}

TEST(ObserveGame, TwoGamesAtOnceTakeATabEachAndTheTabInFrontFillsTheInformationBar)
{
    kel::test::LoggedInProgram program;
    ASSERT_TRUE(logIn(program));
    kel::test::ScriptedPeer& peer = program.peer;
    CKelApp& app = program.app;

    // Two real IGS games (2012), each its moves reply and its live moves.
    // (A move line belongs to the game of the header just before it, so one
    // game's header and move are never split by the other's.)
    for (const char* file :
         {"server/igs/captured/06-moves-game104.raw", "server/igs/captured/08-moves-game68.raw",
          "server/igs/captured/07-observe-game104.raw", "server/igs/captured/09-observe-game68-live.raw"})
        peer.send(kel::test::readData(QLatin1String(file)));
    peer.expect("status 104");
    peer.expect("status 68");
    ASSERT_TRUE(peer.waitUntilDone(15000)) << peer.error().toStdString();

    kel::BoardRegistry& boards = app.boards();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return boards.count() == 2 && boards.board(1).record().moveCount() >= 310; }, 10000));
    EXPECT_EQ(boards.board(0).gameNumber(), 104);
    EXPECT_EQ(boards.board(1).gameNumber(), 68);
    EXPECT_EQ(boards.board(1).record().moveCount(), 310);
    EXPECT_GT(boards.board(0).record().moveCount(), 83);

    CMainFrame& frame = app.frame();
    auto* view = qobject_cast<CBordView*>(frame.boardTabPane());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->count(), 2);
    for (int tab : {0, 1, 0}) {
        view->setCurrentIndex(tab);
        const kel::MoveRecord& record = boards.board(tab).record();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return frame.matchInfoField(2) == QString::number(record.shownBlackPrisoners()) &&
                       frame.matchInfoField(3) == QString::number(record.shownWhitePrisoners());
            },
            5000))
            << "tab " << tab << ": " << frame.matchInfoField(2).toStdString() << "/"
            << frame.matchInfoField(3).toStdString();
        EXPECT_EQ(frame.windowTitle(), boards.board(tab).caption());
    }

    frame.resize(1024, 768);
    QTest::qWait(100);
    const QString shot = QDir(QStringLiteral(KELVARA_TEST_OUTPUT_DIR)).filePath(QStringLiteral("two-games.png"));
    EXPECT_TRUE(frame.grab().save(shot)) << shot.toStdString();

    app.document().CloseConnection();
}

// The user's own statistics, asked for at log-in, fill the statistics window
// in the IGS layout, not the terminal.
TEST(ObserveGame, TheOwnStatsOfTheLogInFillTheStatsWindow)
{
    kel::test::LoggedInProgram program;
    ASSERT_TRUE(logIn(program));
    CKelApp& app = program.app;

    CStatsDlg* stats = app.playerInfoWindows().statsDlg();
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stats->isVisible(); }, 5000));
    EXPECT_EQ(stats->findChild<QLineEdit*>(QStringLiteral("rank"))->text(), QStringLiteral("3k* 22"));
    EXPECT_EQ(stats->findChild<QLineEdit*>(QStringLiteral("fullName")), nullptr) << "the IGS layout";
    EXPECT_EQ(stats->windowIcon().cacheKey(), app.frame().windowIcon().cacheKey()) << "the program's icon";
    EXPECT_TRUE(stats->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stats->playerName().isEmpty(); }, 5000));
    // IGS's country line has no field and is shown; the lines around it are not.
    CKelView& terminal = *app.frame().terminalView();
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminal.toPlainText().contains(QStringLiteral("Country:  UK")); }, 5000));
    EXPECT_FALSE(terminal.toPlainText().contains(QStringLiteral("Rated Games:")));
    EXPECT_NE(app.playerInfoWindows().notifyDlg(), nullptr);

    app.document().CloseConnection();
    EXPECT_EQ(app.playerInfoWindows().statsDlg(), nullptr);
}
