/*
 * Starts the whole application object inside the test process and checks what a user meets: the
 * idle trimming of the terminal, the first start, start-up dialogs, files to open, and a complete
 * log-in against a scripted server. The tests clear the stored profile and write the settings they
 * need before InitInstance, so that the start reads a known state. Modal dialogs are answered by a
 * ModalAnswerer callback, which passes what it saw back through captured locals. Much of the start
 * goes on after InitInstance has returned, so the tests run the event loop before they check it.
 */
#include "app/KelApp.h"

#include "FrameFixture.h"
#include "ModalAnswerer.h"
#include "app/FrameStatusBar.h"
#include "app/HelpCommands.h"
#include "app/LoginDlg.h"
#include "app/MainFrame.h"
#include "app/TipDlg.h"
#include "board/BoardDlg.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "commands/CommandTable.h"
#include "server/KelDoc.h"
#include "server/terminal/KelView.h"
#include "support/ScriptedPeer.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using kel::Command;

namespace {

using kel::test::ModalAnswerer;

// Runs the event loop as the program does (blocking when idle) for a while.
void runEventLoop(int ms)
{
    // The timer ends this local loop, so exec returns after about ms milliseconds. Calls of
    // processEvents would return when the queue is empty instead of blocking, and the idle work
    // under test would not meet the conditions it has in the program.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The box must have the button asked for, because button() gives null for one it lacks. A click
// takes the box's normal way of closing.
void pressButton(QMessageBox* box, QMessageBox::StandardButton which)
{
    box->button(which)->click();
}

} // namespace

TEST(KelApp, IdleTimeCutsALongTerminalAndLeavesAShorterOneAlone)
{
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    CKelView* terminal = app.frame().terminalView();

    // At 28000 characters or more the oldest 10000 go, so 28000 becomes 18000, while 27999 stays
    // whole. The last two rows hold the limit from both sides.
    const struct
    {
        int length;
        int after;
    } table[] = {{30000, 20000}, {28000, 18000}, {27999, 27999}};
    for (const auto& row : table) {
        // Without this the first row would also count the welcome text of the start, and later
        // rows what the row before left over.
        terminal->OnClearWindow();
        terminal->AppendText(QString(row.length, QLatin1Char('x')));
        // The full length is checked before the loop runs, which shows that AppendText cuts
        // nothing and that the cut comes with idle time.
        ASSERT_EQ(terminal->textLength(), row.length);
        runEventLoop(30);
        EXPECT_EQ(terminal->textLength(), row.after) << row.length;
    }
    // What is left is the newest text, and the caret is at its end.
    terminal->OnClearWindow();
    // Dropping the oldest 10000 of these leaves 10000 a's followed by the b's. The prefix of 10000
    // a's and one b fails if the cut takes the newest end or a different number of characters.
    terminal->AppendText(QString(20000, QLatin1Char('a')) + QString(10000, QLatin1Char('b')));
    runEventLoop(30);
    EXPECT_TRUE(terminal->toPlainText().startsWith(QString(10000, QLatin1Char('a')) + QLatin1Char('b')));
    EXPECT_EQ(terminal->textCursor().position(), terminal->textLength());
}

TEST(KelApp, FirstStartShowsTheFrameWithTheWelcomeTextAndDoesNotLogIn)
{
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    EXPECT_TRUE(app.frame().isVisible());
    // Whatever the start has queued gets a chance to run here; otherwise the check for no modal
    // dialog would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The first starts greet the user in the terminal.
    EXPECT_FALSE(app.frame().terminalView()->toPlainText().isEmpty());
    // The start is counted once the greeting has been painted.
    EXPECT_TRUE(QTest::qWaitFor([&app] { return app.profile().read(kel::settings::defaults::RunCounter) == 1; }));
    EXPECT_TRUE(app.frame().commands().action(Command::About)->isEnabled());
    EXPECT_TRUE(app.frame().commands().action(Command::OpenFile)->isEnabled());
    EXPECT_TRUE(app.frame().commands().action(Command::PrintSetup)->isEnabled());
    EXPECT_FALSE(app.frame().commands().action(Command::NewBoard)->isEnabled());
}

// Clear Window with the board pane in front clears the kibitz area of the
// board in front, under the name the board menus give it.
TEST(KelApp, ClearWindowWithTheBoardsInFrontClearsTheKibitzArea)
{
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    CMainFrame& frame = app.frame();
    // The pane can take the keyboard focus only in a window that is really on screen, and the
    // active pane follows the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto* window = frame.boardTabPane()->findChild<CBoardDlg*>();
    ASSERT_NE(window, nullptr);
    // The text goes into the model of board 0 and is read back from the window, so this also shows
    // that the window found displays that board.
    app.boards().board(0).appendKibitz(QStringLiteral("carol: nice\r\n"));
    ASSERT_FALSE(window->kibitzText().isEmpty());

    QAction* clear = frame.commands().action(Command::ClearWindow);
    frame.boardTabPane()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.activePane() == frame.boardTabPane(); }));
    // Text and enabled state depend on the pane in front. They are refreshed after the focus has
    // moved, or the action could still describe the pane before.
    frame.commands().updateStates();
    EXPECT_EQ(clear->text(), QStringLiteral("&Clear Kibitz Window"));
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_TRUE(window->kibitzText().isEmpty());
    // With the kibitz area empty there is nothing left to clear, so the refresh must turn the
    // command off.
    frame.commands().updateStates();
    EXPECT_FALSE(clear->isEnabled());
}

TEST(KelApp, LoginOnStartupOpensTheLoginDialogOverTheShownWindow)
{
    kel::test::clearProfile();
    // Written before the application object exists, so that the start finds the setting.
    kel::Profile().write(kel::settings::accounts::LoginOnStartup, 1);
    bool frameWasShown = false;
    QString seen;
    CKelApp app;
    // Made before InitInstance, so that it is ready whenever the dialog comes. It is declared
    // after the objects its callback refers to and is therefore destroyed before them.
    ModalAnswerer answerer([&](QWidget* modal) {
        seen = QString::fromLatin1(modal->metaObject()->className());
        frameWasShown = app.frame().isVisible();
        qobject_cast<QDialog*>(modal)->reject();
    });
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
    EXPECT_EQ(seen, QStringLiteral("CLoginDlg"));
    EXPECT_TRUE(frameWasShown);
    EXPECT_FALSE(app.document().record().m_bConnected);
}

TEST(KelApp, FileNamedOnTheCommandLineIsOpenedOnceTheWindowShows)
{
    kel::test::clearProfile();
    QString seen;
    bool frameWasShown = false;
    CKelApp app;
    // The text also serves as the signal for the wait below: it stays empty until the box opens.
    // Pressing OK ends the box, which would otherwise hold up the event loop.
    ModalAnswerer answerer([&](QWidget* modal) {
        seen = qobject_cast<QMessageBox*>(modal)->text();
        frameWasShown = app.frame().isVisible();
        pressButton(qobject_cast<QMessageBox*>(modal), QMessageBox::Ok);
    });
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara"), QStringLiteral("/tmp/game.sgf")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
    EXPECT_TRUE(frameWasShown);
    EXPECT_TRUE(seen.contains(QStringLiteral("/tmp/game.sgf")));
}

// A real game file named on the command line opens into the board tab in
// front, shown at its start; a file dropped on the window opens into a tab
// of its own. The window is left as opened-game.png in the build folder.
TEST(KelApp, GameFilesNamedOrDroppedOpenIntoBoardTabs)
{
    kel::test::clearProfile();
    CKelApp app;
    const QString named = kel::test::dataPath(QStringLiteral("sgf/hist-blood-vomiting-1835.sgf"));
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara"), named}));
    CMainFrame& frame = app.frame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Board 0 is there from the start and takes the named file. The dropped file further down then
    // makes the count 2 and brings index 1 to the front.
    kel::BoardModel& board = app.boards().board(0);
    EXPECT_EQ(board.kind(), kel::BoardKind::File);
    EXPECT_EQ(board.fileName(), named);
    // All 246 moves are loaded although the board shows only the first, so opening a file does not
    // jump to its end.
    EXPECT_EQ(board.record().shownMove(), 1);
    EXPECT_EQ(board.record().moveCount(), 246);
    auto* window = frame.boardTabPane()->findChild<CBoardDlg*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->kibitzText().contains(QStringLiteral("#  1: ")));
    frame.resize(1100, 760);
    // The last position fills the board for the picture, and the pass through the event loop lets
    // the new size and the painting take effect before the grab.
    board.toEnd();
    QCoreApplication::processEvents();
    frame.grab().save(QStringLiteral("opened-game.png"));

    const QString dropped = kel::test::dataPath(QStringLiteral("sgf/charset-euc-kr.sgf"));
    // Emitting the signal leaves out the drag and drop events and tests only what the program does
    // with the paths. The count is checked without a wait, so the file has to be open when the
    // emit returns.
    emit frame.filesDropped({dropped});
    ASSERT_EQ(app.boards().count(), 2);
    EXPECT_EQ(app.boards().board(1).blackName(), QStringLiteral("이세돌"));
    EXPECT_EQ(app.boards().currentIndex(), 1);
}

TEST(KelApp, AboutBoxShowsVersionMemoryAndFreeSpace)
{
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    QStringList texts;
    QString title;
    // The labels are read while the box is open. The checks follow trigger() without a wait, so
    // the box must have opened and closed again by the time it returns.
    ModalAnswerer answerer([&](QWidget* modal) {
        title = modal->windowTitle();
        for (const QLabel* label : modal->findChildren<QLabel*>())
            texts.append(label->text());
        qobject_cast<QDialog*>(modal)->accept();
    });
    app.frame().commands().action(Command::About)->trigger();
    EXPECT_EQ(title, QStringLiteral("About Kelvara"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Kelvara Version 1.0")));
    // The figures differ between machines, so only their form is checked, and that exactly one
    // label has it. The drive pattern has no end anchor because the path may go on after the
    // slash.
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^Physical Memory: \\d+ MB$"))).size(), 1);
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^Local Drive: \\d+ MB Free on /"))).size(), 1);
}

// A profile that asks for the tip shows it over the window, without holding
// up the start; one that does not ask leaves it away.
TEST(KelApp, TipOfTheDayComesOverTheShownWindowWhenAskedFor)
{
    // The setting works in reverse: 0 asks for the tip and 1 keeps it away.
    for (const int startUp : {0, 1}) {
        SCOPED_TRACE(startUp);
        kel::test::clearProfile();
        kel::Profile().write(kel::settings::tip::StartUp, startUp);
        CKelApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
        EXPECT_TRUE(app.frame().isVisible());
        // InitInstance is already done here; the tip comes out of the event loop, so the loop must
        // run before its absence or presence means anything.
        runEventLoop(50);
        CTipDlg* tip = app.help().tipDialog();
        if (startUp == 1) {
            EXPECT_EQ(tip, nullptr);
            continue;
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_FALSE(tip->isModal());
        EXPECT_FALSE(tip->tipText().isEmpty());
        tip->reject();
        // Closing the tip without touching its options leaves the setting at 0, so the next start
        // shows a tip again.
        EXPECT_EQ(kel::Profile().read(kel::settings::tip::StartUp), 0);
    }
}

// The program as it starts with "Login on Startup" set: the log-in dialog
// opens, the user types the password and presses OK, and the program logs
// in to a server playing a real NNGS log-in.
TEST(KelApp, LogsInOnStartupToAServerAndClosesAfterDisconnecting)
{
    kel::test::clearProfile();
    kel::test::ScriptedPeer peer;
    ASSERT_TRUE(peer.isListening());
    {
        // The block ends this Profile object before the application is built and reads the
        // settings.
        kel::Profile profile;
        profile.write(kel::settings::accounts::LoginOnStartup, 1);
        profile.write(kel::settings::accounts::LastLoginHostname, QStringLiteral("127.0.0.1"));
        profile.write(kel::settings::accounts::LastLoginPort, peer.port());
        profile.write(kel::settings::accounts::LastLoginUserId, QStringLiteral("alice"));
        // The loopback peer stands for an NNGS server.
        profile.writeText(QStringLiteral("Known Servers"), QStringLiteral("NNGS Address"), QStringLiteral("127.0.0.1"));
    }
    const QList<kel::test::TranscriptStep> steps =
        kel::test::parseCaptureLog(kel::test::readData(QStringLiteral("server/nngs/01-login-registered.log")));
    // The capture becomes a script for the peer: server bytes are sent, and client lines are
    // expected in the captured order, up to the point where timing would decide.
    for (const kel::test::TranscriptStep& step : steps) {
        if (step.kind == kel::test::TranscriptStep::ServerBytes) {
            peer.send(step.bytes);
        } else if (step.bytes == "toggle quiet on") {
            break; // what follows depends on the server link's own pacing
        } else {
            peer.expect(step.bytes);
        }
    }

    QStringList boxes;
    // Captured by reference, so the test can change the answer between the two attempts to close
    // without another answerer.
    bool answerDisconnect = false;
    CKelApp app;
    // One callback serves every modal window of this run: the log-in dialog, the questions and the
    // plain notices.
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* login = qobject_cast<CLoginDlg*>(modal)) {
            // OK waits until the secret service has answered for the last log-in.
            auto* ok = login->findChild<QPushButton*>(QStringLiteral("ok"));
            // A failed ASSERT inside the lambda leaves only the lambda, not the test; the waits
            // further down then fail as well.
            ASSERT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 5000));
            login->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("alicepw"));
            ok->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append(box->text());
            // A Yes button marks a question, and any other box is closed with OK. Before
            // answerDisconnect is set, a question gets No.
            if (box->button(QMessageBox::Yes))
                pressButton(box, answerDisconnect ? QMessageBox::Yes : QMessageBox::No);
            else
                pressButton(box, QMessageBox::Ok);
        }
    });
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    // The exact list of lines below needs both waits: the script must have run out and three lines
    // must have arrived. The error, the lines and the boxes are printed to show where a log-in got
    // stuck.
    ASSERT_TRUE(peer.waitUntilDone(10000) && peer.waitForLines(3))
        << peer.error().toStdString() << "; sent: " << peer.receivedLines().join('|').toStdString()
        << "; boxes: " << boxes.join('|').toStdString();
    // The client may still be working through the last server bytes when the peer is done, so the
    // login state is waited for before terminal and status bar are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.document().record().m_nLoginState == 3; }, 5000));

    EXPECT_EQ(peer.receivedLines(), (QList<QByteArray>{"alice", "alicepw", "toggle client on"}));
    EXPECT_TRUE(boxes.contains(QStringLiteral("Login succeeded")));
    CMainFrame& frame = app.frame();
    const QString terminal = frame.terminalView()->toPlainText();
    EXPECT_TRUE(terminal.contains(QStringLiteral("Welcome to the No Name Go Server (NNGS)")));
    // Seven stars stand for the seven characters of "alicepw"; the next check makes sure the
    // password itself is nowhere in the terminal.
    EXPECT_TRUE(terminal.contains(QStringLiteral("Password: *******")));
    EXPECT_FALSE(terminal.contains(QStringLiteral("alicepw")));
    EXPECT_EQ(frame.status().paneText(1), QStringLiteral("ID: alice"));
    EXPECT_TRUE(frame.status().isOnLine());
    EXPECT_FALSE(frame.commands().action(Command::Connect)->isEnabled());
    EXPECT_TRUE(frame.commands().action(Command::Disconnect)->isEnabled());

    // Closing while connected asks first; No keeps the window and the connection.
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(boxes.contains(QStringLiteral("Disconnect?")));
    EXPECT_TRUE(app.document().record().m_bConnected);
    answerDisconnect = true;
    // Emptied so that the comparison after the second close proves the question came exactly once.
    boxes.clear();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Disconnect?")});
    EXPECT_FALSE(app.document().record().m_bConnected);
    // The record changes at once, but the peer learns of the closed socket only through the event
    // loop.
    EXPECT_TRUE(peer.waitForClientClose(5000));
    EXPECT_TRUE(frame.status().paneText(1).isEmpty());
    EXPECT_FALSE(frame.status().isOnLine());
}
