// The full-screen board: what it copies and follows of the board in front,
// its input line, clicks, keys and spin, the document's full-screen flag,
// and the main window as it was after leaving it.
#include "board/BoardLayout.h"
#include "board/FullScreenDlg.h"
#include "common/BoardKind.h"

#include "ViewFixture.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace kel;
using test::ViewFixture;
using C = BoardMenuCommand;

namespace {

// Finds a descendant of the dialog by object name and widget type together. The result is null
// when either differs, which is how text() tells line edits from labels; the other callers use it
// unchecked, so the names given in the tests must match the dialog's object names.
template <typename Widget>
Widget* child(CFullScreenDlg& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

// Reads a field by name whether it is a line edit or a label. The line edit is tried first, and a
// name found as neither leaves a null label, so pass only names of these two kinds.
QString text(CFullScreenDlg& dialog, const char* name)
{
    if (auto* field = child<QLineEdit>(dialog, name))
        return field->text();
    return child<QLabel>(dialog, name)->text();
}

// An observed game 12 of the user carol, with a kibitz, in full screen.
CFullScreenDlg& observeInFullScreen(ViewFixture& t)
{
    CBordView& view = t.make();
    // Moves are numbered from 0, so after "1(W)" two moves are on the board. The second header
    // sets the clocks that the tests read: 590 seconds for alice, who is White, and 598 for bob.
    t.game(12,
           {"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Q16", "I: alice (0 590 -1) vs bob (0 598 -1)", "1(W): D4"});
    t.registry.ToBoardChat(12, u"dave: hi\r\n");
    t.registry.board(0).stopClocks(); // the clock texts stay as the header told them
    view.runCommand(C::FullScreen);
    CFullScreenDlg* dialog = view.fullScreenDlg();
    // The ASSERT macros need a function returning void, so an EXPECT records the failure here.
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

// Gives the centre of a point such as "K10" in the dialog's own coordinates, which is why the
// clicks are sent to the dialog itself. The board rectangle is read on each call, so the dialog
// must already be laid out.
QPoint cellCentre(CFullScreenDlg& dialog, const char* point)
{
    return BoardGeometry(dialog.boardRect(), 19).cellRect(pointFromText(QLatin1String(point), 19)).center();
}

} // namespace

TEST(FullScreen, EnteredAndLeftTheMainWindowIsAsItWas)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(12, {"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Q16"});
    t.game(7, {"I: dave (0 600 -1) vs erin (0 600 -1)", "0(B): D4"});
    // With two games open, index 0 is a real choice: game 12 must be the one shown in full screen
    // and still the current one afterwards.
    view.setCurrentIndex(0);
    CBoardDlg& window = *view.currentBoardWindow();
    // The geometries are copied before entering, as they are compared after leaving.
    const QRect frameGeometry = t.frame.geometry();
    const QRect windowGeometry = window.geometry();
    const QRect boardRect = window.boardRect();

    view.runCommand(C::FullScreen);
    CFullScreenDlg& dialog = *view.fullScreenDlg();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.geometry(), t.frame.screen()->geometry());
    EXPECT_EQ(dialog.tabIndex(), 0);
    EXPECT_TRUE(t.document.record().m_bFullScreen) << "the document keeps its pop-ups back";
    EXPECT_TRUE(window.isFullScreen()) << "the board window asks no questions";
    EXPECT_EQ(view.commandState(C::FullScreen).checked, true);

    // Ending it with Esc.
    QTest::keyClick(child<QLineEdit>(dialog, "input"), Qt::Key_Escape);
    // Esc was sent to the input line, so leaving works while the user is typing.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(t.document.record().m_bFullScreen);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(t.frame.geometry(), frameGeometry);
    EXPECT_EQ(window.geometry(), windowGeometry);
    EXPECT_EQ(window.boardRect(), boardRect);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_EQ(view.commandState(C::FullScreen).checked, false);

    // The game goes on in the board window; the window is reused next time.
    t.registry.ToBoardGame(12, u"1(W): D4");
    // Move number 1 is the second move, hence a count of 2.
    EXPECT_EQ(window.board().record().moveCount(), 2);
    view.runCommand(C::FullScreen);
    // Leaving only hides the dialog, so the reference taken above stays valid and the same object
    // must come back.
    EXPECT_EQ(view.fullScreenDlg(), &dialog);
    child<QPushButton>(dialog, "dismiss")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(t.document.record().m_bFullScreen);
}

TEST(FullScreen, ShowsAndFollowsTheBoardInFront)
{
    ViewFixture t;
    CFullScreenDlg& dialog = observeInFullScreen(t);
    EXPECT_EQ(text(dialog, "title"), QStringLiteral("alice vs bob"));
    // 590 seconds are 9 minutes 50.
    EXPECT_EQ(text(dialog, "whiteClock"), QStringLiteral("W:  9:50"));
    EXPECT_EQ(text(dialog, "blackClock"), QStringLiteral("B:  9:58"));
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, "kibitz")->toPlainText().contains(QStringLiteral("dave: hi")));
    // Grabbing paints the dialog; the handicap, komi and move fields are read only after that.
    dialog.grab();
    EXPECT_EQ(text(dialog, "handicap"), QStringLiteral("Handi:      0"));
    EXPECT_EQ(text(dialog, "komi"), QStringLiteral("Komi:     0.5"));
    EXPECT_EQ(text(dialog, "lastMove"), QStringLiteral("   2"));
    EXPECT_EQ(text(dialog, "shownMove"), QStringLiteral("   2"));

    // New moves, kibitzes and clock texts arrive here as well.
    t.registry.ToBoardGame(12, u"I: alice (0 570 -1) vs bob (3 598 -1)");
    t.registry.ToBoardGame(12, u"2(B): Q4");
    t.registry.ToBoardChat(12, u"erin: wow\r\n");
    // Stopped again before the clock is read, so that 570 seconds still show as 9:30.
    t.registry.board(0).stopClocks();
    dialog.grab();
    EXPECT_EQ(text(dialog, "whiteClock"), QStringLiteral("W:  9:30"));
    // The 3 stands in bob's part of the header but is shown as White's dead stones: the captures
    // of one player are the losses of the other.
    EXPECT_EQ(text(dialog, "whiteDead"), QStringLiteral("W Dead:     3"));
    EXPECT_EQ(text(dialog, "lastMove"), QStringLiteral("   3"));
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, "kibitz")->toPlainText().contains(QStringLiteral("erin: wow")));
    test::saveScreenshot(dialog.grab().toImage(), QStringLiteral("full-screen"));
}

TEST(FullScreen, EnterSendsTheLineAndShowsItWithTheUsersName)
{
    ViewFixture t;
    CFullScreenDlg& dialog = observeInFullScreen(t);
    QLineEdit* input = child<QLineEdit>(dialog, "input");
    // Forgets what was sent while the game was being set up, so that silent() holds only what
    // Enter sends.
    t.document.serverLink.sent.clear();
    input->setText(QStringLiteral("  hello "));
    QTest::keyClick(input, Qt::Key_Return);
    // The blanks around the text are trimmed and the game number is put in front; the command goes
    // out without echo and with no pause after it.
    EXPECT_EQ(t.document.silent(), (QList<QPair<QString, int>>{{QStringLiteral("kibitz 12 hello"), 0}}));
    EXPECT_TRUE(input->text().isEmpty());
    const QString shown = child<QPlainTextEdit>(dialog, "kibitz")->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("**carol**: hello"))) << shown.toStdString();
    EXPECT_TRUE(t.registry.board(0).result().isEmpty());

    // An empty line sends nothing; off line nothing at all.
    input->setText(QStringLiteral("   "));
    QTest::keyClick(input, Qt::Key_Return);
    t.document.record().m_bConnected = false;
    input->setText(QStringLiteral("later"));
    QTest::keyClick(input, Qt::Key_Return);
    // Still the one kibitz from above: neither the blank line nor the one entered off line was
    // added.
    EXPECT_EQ(t.document.silent().size(), 1);

    // In the user's own game it is a say.
    ViewFixture own("alice");
    CBordView& view = own.make();
    own.game(7, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    view.runCommand(C::FullScreen);
    QLineEdit* ownInput = child<QLineEdit>(*view.fullScreenDlg(), "input");
    own.document.serverLink.sent.clear();
    ownInput->setText(QStringLiteral("good luck"));
    QTest::keyClick(ownInput, Qt::Key_Return);
    // Unlike a kibitz, a say carries no game number.
    EXPECT_EQ(own.document.silent(), (QList<QPair<QString, int>>{{QStringLiteral("say good luck"), 0}}));
}

TEST(FullScreen, ClicksKeysAndTheSpin)
{
    ViewFixture t;
    CFullScreenDlg& dialog = observeInFullScreen(t);
    BoardModel& board = t.registry.board(0);

    // A click on an observed game prepares a kibitz in the input line.
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, cellCentre(dialog, "K10"));
    EXPECT_EQ(child<QLineEdit>(dialog, "input")->text(), QStringLiteral("b K10"));

    QLineEdit* input = child<QLineEdit>(dialog, "input");
    // In a plain line edit Ctrl+Left moves the cursor by a word; here it must step the board back
    // although the input line receives the key.
    QTest::keyClick(input, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(board.record().shownMove(), 1);
    QTest::keyClick(input, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(board.record().shownMove(), 1) << "not before the first move";
    auto* spin = child<QAbstractSpinBox>(dialog, "spin");
    // The spin and the keys move the same shown position, so the steps below can mix them: up to
    // 2, held there, down to 1, then Ctrl+Right to 2 again.
    spin->stepUp();
    EXPECT_EQ(board.record().shownMove(), 2);
    spin->stepUp();
    EXPECT_EQ(board.record().shownMove(), 2) << "not beyond the last move";
    spin->stepDown();
    EXPECT_EQ(board.record().shownMove(), 1);
    QTest::keyClick(input, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(board.record().shownMove(), 2);
    dialog.dismiss();

    // The user's own game: the bare point, or the warning sound at an earlier position.
    ViewFixture own("alice");
    CBordView& view = own.make();
    own.game(7, {"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Q16", "1(W): D4"});
    view.runCommand(C::FullScreen);
    CFullScreenDlg& ownDialog = *view.fullScreenDlg();
    own.document.serverLink.sent.clear();
    QTest::mouseClick(&ownDialog, Qt::LeftButton, Qt::NoModifier, cellCentre(ownDialog, "Q4"));
    // No "kibitz" or "say" in front: in the user's own game the point alone is the command.
    EXPECT_EQ(own.document.silent(), (QList<QPair<QString, int>>{{QStringLiteral("Q4"), 0}}));
    own.registry.board(0).stepBack();
    QTest::mouseClick(&ownDialog, Qt::LeftButton, Qt::NoModifier, cellCentre(ownDialog, "K10"));
    // After stepBack() the board shows move 1 of 2, so the click on K10 is not sent and the count
    // stays at the single Q4.
    EXPECT_EQ(own.document.silent().size(), 1);
    EXPECT_TRUE(own.sound.played.contains(Sound::Refused));
    // The refusal is by sound alone, with no message to dismiss.
    EXPECT_TRUE(own.prompter.informed.isEmpty());
    // Clicks outside the board do nothing.
    QTest::mouseClick(&ownDialog, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(own.document.silent().size(), 1);
}

// Checks the size and place of the board against the screen and the dialog's line height, so the
// numbers hold for whatever screen the test runs on.
TEST(FullScreen, TheBoardIsAsLargeAsTheScreenAllows)
{
    ViewFixture t;
    CFullScreenDlg& dialog = observeInFullScreen(t);
    const QSize screen = t.frame.screen()->geometry().size();
    const int l = dialog.lineHeight();
    // The room is taken from the height alone: 80 pixels and a strip of one text line plus 20 are
    // kept free.
    const int room = screen.height() - 80 - (l + 20);
    // Rounded down to a multiple of 19 so that all cells have the same whole width. With a height
    // of 1080 and a line height of 16 the room is 964, and the board is 950 wide with cells of 50.
    EXPECT_EQ(dialog.boardRect().width(), room - room % 19);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1 beyond the margin
    // of 60.
    EXPECT_EQ(dialog.boardRect().right(), screen.width() - 60 - 1);
}
