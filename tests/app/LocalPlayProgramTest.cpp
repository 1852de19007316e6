// The whole program playing locally: File, "Local Play", the setup dialog,
// clicks on the board window answered by the engine after the pauses, the
// close that asks before the game goes, and the resignation from the
// board's menu that keeps the game on screen.
#include "app/KelApp.h"
#include "app/MainFrame.h"
#include "board/BoardDlg.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "board/LocalPlay.h"
#include "board/LocalPlayDlg.h"
#include "commands/CommandTable.h"
#include "common/BoardKind.h"

#include "FrameFixture.h"
#include "ModalAnswerer.h"

#include <zelko98.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using kel::Command;

namespace {

using kel::test::ModalAnswerer;

TEST(LocalPlayProgram, PlaysAGameFromTheFileMenuAndKeepsItAfterResigning)
{
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    CMainFrame& frame = app.frame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QAction* localPlay = frame.commands().action(Command::LocalPlay);
    EXPECT_EQ(localPlay->statusTip(), QStringLiteral("Start a new game with computer"));
    EXPECT_EQ(localPlay->toolTip(), QStringLiteral("Local Play"));
    frame.commands().updateStates();
    EXPECT_TRUE(localPlay->isEnabled());
    // A fixed seed makes the engine's random choices the same in each run. With other answers the
    // engine might take the point {2, 6}, and the second click below would then place no stone.
    zelkoSeed(3);

    QStringList boxes;
    {
        // Each answerer lives in its own block, so a later dialog meets only the callback written
        // for it.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<CLocalPlayDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            // These are positions in the dialog's lists. Together they give the game checked
            // below: a board of size 9 with the user to move first.
            dialog->findChild<QComboBox*>(QStringLiteral("colour"))->setCurrentIndex(1);
            dialog->findChild<QComboBox*>(QStringLiteral("size"))->setCurrentIndex(5);
            dialog->accept();
        });
        localPlay->trigger();
    }
    auto* view = qobject_cast<CBordView*>(frame.boardTabPane());
    ASSERT_NE(view, nullptr);
    // The reference is kept to the end, so that the resigned game can still be examined when
    // another board is in front.
    kel::BoardModel& board = *view->currentBoard();
    EXPECT_EQ(board.kind(), kel::BoardKind::Local);
    EXPECT_EQ(board.gameNumber(), 1001);
    EXPECT_EQ(view->tabText(view->currentIndex()), QStringLiteral("#1001"));
    EXPECT_EQ(board.record().boardSize(), 9);
    EXPECT_EQ(frame.matchInfoField(1), QStringLiteral("5.5"));
    EXPECT_EQ(frame.matchInfoField(0), QStringLiteral("0"));
    ASSERT_TRUE(board.isUserToMove());

    CBoardDlg& window = *view->currentBoardWindow();
    // Built from the window's own board rectangle and the same size of 9, so cellRect gives the
    // square where the window has that point. It is computed once, so the window must not be
    // resized during the loop.
    const kel::BoardGeometry geometry(window.boardRect(), 9);
    for (const kel::BoardPoint p : {kel::BoardPoint{4, 4}, {2, 6}}) {
        // A click adds the user's stone at once and passes the turn, and the engine's reply after
        // its pause makes it before + 2. Two rounds take the count from 0 to 2 to 4, the number
        // still expected after the resignation.
        const int before = board.record().moveCount();
        QTest::mouseClick(&window, Qt::LeftButton, {}, geometry.cellRect(p).center());
        ASSERT_EQ(board.record().moveCount(), before + 1);
        EXPECT_FALSE(board.isUserToMove());
        ASSERT_TRUE(QTest::qWaitFor([&] { return board.isUserToMove(); }, 5000));
        EXPECT_EQ(board.record().moveCount(), before + 2);
    }
    const QString shot = QDir(QStringLiteral(KELVARA_TEST_OUTPUT_DIR)).filePath(QStringLiteral("local-game.png"));
    EXPECT_TRUE(frame.grab().save(shot)) << shot.toStdString();

    // Closing the program asks before the game in progress goes; No keeps both.
    {
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            boxes << box->text();
            box->button(QMessageBox::No)->click();
        });
        // close() returns false when the window refuses. The same kind, number and turn afterwards
        // show that asking did not disturb the game.
        EXPECT_FALSE(frame.close());
    }
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Modified since saved. Proceed?")});
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(board.kind(), kel::BoardKind::Local);
    EXPECT_EQ(board.gameNumber(), 1001);
    EXPECT_TRUE(board.isUserToMove());
    // Emptied so that the next comparison sees the resignation question alone.
    boxes.clear();

    {
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            boxes << box->text();
            box->button(QMessageBox::Yes)->click();
        });
        view->runCommand(kel::BoardMenuCommand::LocalResign);
    }
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Resign this game?")});
    // Resigning turns the local game into a scratch board but keeps its four moves, so the
    // position stays on screen with no game in progress.
    EXPECT_EQ(board.kind(), kel::BoardKind::Scratch);
    EXPECT_EQ(board.record().moveCount(), 4);

    // The next game takes another board.
    {
        // The dialog is accepted as it opens, because only the board and the number of the next
        // game matter here.
        ModalAnswerer answerer([&](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        localPlay->trigger();
    }
    // The new game may not overwrite the resigned one: it gets a different board and the next
    // number, 1002 after 1001, and the old board still has its moves.
    EXPECT_NE(view->currentBoard(), &board);
    EXPECT_EQ(view->currentBoard()->gameNumber(), 1002);
    EXPECT_EQ(board.record().moveCount(), 4);
}

} // namespace
