// The board-tab view: tabs following the board registry, what the board in
// front tells the main window, slave boards, navigation, auto forward and
// continuous play, the board commands with their rules, and the shared
// drawing settings in the profile.
#include "board/BoardCommands.h"
#include "board/BoardLayout.h"
#include "board/MatchInfoBar.h"
#include "common/BoardKind.h"

#include "ViewFixture.h"
#include "support/TestData.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kel;
using test::ViewFixture;
using C = BoardMenuCommand;

namespace {

// What the dispatcher hands the boards for the code-15 lines of a server
// transcript: the text after "Game N", or the whole text for the lines of a
// "moves" reply, which belong to the game of the header before them.
void feedGameLines(BoardRegistry& registry, const QByteArray& bytes)
{
    // The number is carried from line to line, so a "moves" reply without "Game N" in its lines
    // still goes to the game of the last header. It starts at 0, which stands for no header seen
    // yet.
    int game = 0;
    for (QByteArray line : bytes.split('\n')) {
        // Strips the "\r" that split('\n') leaves at the end of a "\r\n" line, so the boards get
        // the bare text.
        line = line.trimmed();
        if (!line.startsWith("15 "))
            continue;
        QString text = QString::fromLatin1(line.mid(3));
        if (text.startsWith(QLatin1String("Game "))) {
            // For "Game 104 I: ..." the number starts at index 5 and the next space is at 8, so
            // mid(5, 3) gives 104 and the text from index 9, "I: ...", is what the board gets.
            const qsizetype end = text.indexOf(QLatin1Char(' '), 5);
            game = text.mid(5, end - 5).toInt();
            text = text.mid(end + 1);
        }
        // Lines before the first header have no game to go to and are dropped, as are those whose
        // number does not parse, since toInt() then gives 0.
        if (game > 0)
            registry.ToBoardGame(game, text);
    }
}

// Reads a field of the board window by its object name. The name must belong to a QLineEdit inside
// the window, because the result of findChild is used without a check.
QString fieldText(CBoardDlg& window, const char* name)
{
    return window.findChild<QLineEdit*>(QLatin1String(name))->text();
}

} // namespace

// Walks one view through taking games, switching tabs, release, Recycle and New Board. Each step
// builds on the state the step before left, so the order of the blocks matters.
TEST(BordView, TabsFollowTheBoardsOfTheRegistry)
{
    ViewFixture t;
    CBordView& view = t.make();
    ASSERT_EQ(view.count(), 1) << "the first board comes with the view";
    // The label of a board without a game has four spaces before the 0, one more than padding to
    // four columns would give: game 7 reads "#   7" with three spaces, game 12 "#  12" with two.
    EXPECT_EQ(view.tabText(0), QStringLiteral("#    0"));

    // The first game takes the free board; the second a new one, in front.
    t.game(12, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    t.game(7, {"I: dave (0 600 -1) vs erin (0 600 -1)"});
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.tabText(0), QStringLiteral("#  12"));
    EXPECT_EQ(view.tabText(1), QStringLiteral("#   7"));
    EXPECT_EQ(view.currentIndex(), 1);
    // Compares addresses: the window must work on the registry's own board, not on a copy, or
    // later moves would not show in it.
    EXPECT_EQ(&view.boardWindow(1)->board(), &t.board(1));
    EXPECT_TRUE(view.boardWindow(1)->isVisible());
    EXPECT_FALSE(view.boardWindow(0)->isVisible());

    view.setCurrentIndex(0);
    // Choosing a tab has to reach the registry too, as the two share one idea of which board is in
    // front.
    EXPECT_EQ(t.registry.currentIndex(), 0);
    EXPECT_TRUE(t.registry.isCurrentBoard(t.board(0)));

    // A released game keeps its tab and record; Recycle makes the board free.
    t.registry.CloseBoardGame(12, false);
    // After the release the tab already reads like that of a free board, yet the board still has
    // to be recycled. That is why the label and the game number are checked at different moments.
    EXPECT_EQ(view.tabText(0), QStringLiteral("#    0"));
    EXPECT_TRUE(view.commandState(C::Recycle).enabled);
    view.runCommand(C::Recycle);
    EXPECT_EQ(t.board(0).gameNumber(), GameNumber::Free);

    // New Board over a game brings the first free board to the front.
    view.setCurrentIndex(1);
    // Board 0 was made free by the Recycle above, so it is reused and no third tab appears.
    // Without that step there would be no free board to bring forward.
    view.runCommand(C::NewBoard);
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_FALSE(view.commandState(C::NewBoard).enabled) << "the board in front holds no game";
}

// The reverse order of the test before: the registry is filled first, so the view has to build its
// tabs from boards that already exist instead of from news about them.
TEST(BordView, BoardsMadeBeforeTheViewKeepTheirOrderAndTheOneInFront)
{
    ViewFixture t;
    t.game(12, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    t.game(7, {"I: dave (0 600 -1) vs erin (0 600 -1)"});
    // Index 0 is not the newest board, so a view that simply put its last tab in front would fail
    // the check below.
    t.registry.setCurrentIndex(0);
    CBordView& view = t.make();
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.tabText(1), QStringLiteral("#   7"));
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_EQ(&view.currentBoardWindow()->board(), &t.board(0));
}

// Feeds two captured games and checks that captions, bar and move counts stay with their own
// board. The bar hears of the view through the connected signal alone, so it must be connected
// before the games are fed.
TEST(BordView, TwoRealGamesEachInItsTabAndSwitchingShowsEach)
{
    ViewFixture t("watcher");
    CBordView& view = t.make();
    CMatchInfoBar bar(t.profile);
    QObject::connect(&view, &CBordView::matchInfoChanged, &bar, &CMatchInfoBar::setField);
    QSignalSpy captions(&view, &CBordView::captionChanged);

    feedGameLines(t.registry, test::readData(QStringLiteral("server/igs/captured/06-moves-game104.raw")));
    feedGameLines(t.registry, test::readData(QStringLiteral("server/igs/captured/08-moves-game68.raw")));
    // This call passes names and ranks but no game number, so game 68 must already be on its
    // board. The -5.5 in the text is the komi expected in the bar further down.
    t.registry.toBoardStatusPlayers(u"mienai", u"Teana0409", u"5d*", u"4d*", u"Teana0409 4d* 29 458 7 T -5.5 0");
    t.registry.setGameCaption(104, QStringLiteral("SNOB vs Neu"));
    t.registry.setGameCaption(68, QStringLiteral("mienai vs Teana0409"));

    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.tabText(0), QStringLiteral("# 104"));
    EXPECT_EQ(view.tabText(1), QStringLiteral("#  68"));
    // The totals cover the whole replies. A line that feedGameLines dropped or gave to the other
    // game would change one of them.
    EXPECT_EQ(t.board(0).record().moveCount(), 83);
    EXPECT_EQ(t.board(1).record().moveCount(), 258);
    EXPECT_EQ(fieldText(*view.boardWindow(0), "title"), QStringLiteral("SNOB vs Neu"));

    // Game 68 came in last and its board is in front, so the switch is needed to make the view
    // announce the values of game 104.
    view.setCurrentIndex(0);
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Kelvara Go Client [SNOB vs Neu]"));
    EXPECT_EQ(bar.field(MatchInfoField::Handicap), QStringLiteral("0"));
    EXPECT_EQ(bar.field(MatchInfoField::Komi), QStringLiteral("0.5"));
    EXPECT_EQ(bar.field(MatchInfoField::WhiteDead), QStringLiteral("0"));
    EXPECT_EQ(bar.field(MatchInfoField::BlackDead), QStringLiteral("0"));

    // The other tab replaces all four values and the caption at once.
    view.setCurrentIndex(1);
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Kelvara Go Client [mienai vs Teana0409]"));
    EXPECT_EQ(bar.field(MatchInfoField::Komi), QStringLiteral("-5.5"));
    EXPECT_EQ(bar.field(MatchInfoField::WhiteDead), QStringLiteral("11"));
    EXPECT_EQ(bar.field(MatchInfoField::BlackDead), QStringLiteral("10"));

    // A move for the game behind does not reach the bar.
    t.registry.ToBoardGame(104, u"I: SNOB (3 580 21) vs Neu (4 590 17)");
    // The bar still shows the 11 of game 68, though game 104 has just received new counts. They
    // appear once its tab is chosen.
    EXPECT_EQ(bar.field(MatchInfoField::WhiteDead), QStringLiteral("11"));
    view.setCurrentIndex(0);
    // The counts cross over: the number behind a player's name is what that player has captured.
    // White SNOB has 3 and Black Neu 4, so White's dead are 4 and Black's dead 3.
    EXPECT_EQ(bar.field(MatchInfoField::WhiteDead), QStringLiteral("4"));
    EXPECT_EQ(bar.field(MatchInfoField::BlackDead), QStringLiteral("3"));
    test::saveScreenshot(t.frame.grab().toImage(), QStringLiteral("board-tabs"));
}

// Follows one slave board through its life: it copies the master, receives the master's moves,
// goes its own way after a click and is finally removed.
TEST(BordView, ASlaveOfGame123FollowsUntilAStoneIsPlacedOnIt)
{
    ViewFixture t;
    CBordView& view = t.make();
    CMatchInfoBar bar(t.profile);
    QObject::connect(&view, &CBordView::matchInfoChanged, &bar, &CMatchInfoBar::setField);
    t.game(123, {"I: alice (0 600 -1) vs bob (2 600 -1)", "0(B): D4", "1(W): Q16"});
    BoardModel& master = t.board(0);
    // Checked on the master before any slave exists, as the command makes sense just for a board
    // that follows another.
    EXPECT_FALSE(view.commandState(C::Synchronized).enabled);

    view.runCommand(C::SlaveBoard);
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.tabText(0), QStringLiteral("# 123"));
    // For 123 the format gives "* 123", as wide as the master's "# 123"; the star in place of "#"
    // is what marks a slave.
    EXPECT_EQ(view.tabText(1), QString::asprintf("*%4d", 123));
    EXPECT_EQ(view.currentIndex(), 1);
    CBoardDlg& slaveWindow = *view.boardWindow(1);
    BoardModel& slave = slaveWindow.board();
    EXPECT_EQ(fieldText(slaveWindow, "title"), QStringLiteral("Slave Board"));
    // The slave starts with the two moves already played, so it has to copy the master's record
    // and not merely wait for new moves. The 2 in the bar is bob's count from the header, copied
    // in the same way.
    EXPECT_EQ(slave.record().moveCount(), 2);
    EXPECT_EQ(bar.field(MatchInfoField::WhiteDead), QStringLiteral("2")) << "the slave's dead counts";
    const BoardCommandState synchronised = view.commandState(C::Synchronized);
    EXPECT_TRUE(synchronised.enabled);
    EXPECT_EQ(synchronised.checked, true);
    EXPECT_FALSE(view.commandState(C::FullScreen).enabled);
    test::saveScreenshot(t.frame.grab().toImage(), QStringLiteral("slave-board"));

    // A move for 123 shows on both boards.
    t.registry.ToBoardGame(123, u"2(B): D16");
    EXPECT_EQ(master.record().moveCount(), 3);
    EXPECT_EQ(slave.record().moveCount(), 3);
    // D16 is [3][3]: D is the fourth column, and row 16 lies three below the top row 19. Both
    // indexes are equal, so their order plays no part here.
    EXPECT_EQ(slave.record().shownPosition()[3][3], kBlack);
    EXPECT_EQ(view.currentIndex(), 1) << "the slave stays in front";

    // A stone placed on the slave ends the following.
    const BoardGeometry geometry(slaveWindow.boardRect(), 19);
    // The click goes through the same geometry as the window's board, so it lands in the middle of
    // K10 whatever the window's size. The point must be empty, and the moves so far are D4, Q16
    // and D16.
    QTest::mouseClick(&slaveWindow, Qt::LeftButton, Qt::NoModifier,
                      geometry.cellRect(pointFromText(QStringLiteral("K10"), 19)).center());
    EXPECT_FALSE(slave.isSynchronized());
    EXPECT_EQ(slave.record().moveCount(), 4);
    EXPECT_FALSE(view.commandState(C::Synchronized).enabled);
    t.registry.ToBoardGame(123, u"3(W): Q4");
    // Both boards now hold four moves, but different ones: the master's fourth is Q4, the slave's
    // is K10. Equal counts would hide a slave that still followed, so the point itself is checked
    // next.
    EXPECT_EQ(master.record().moveCount(), 4);
    EXPECT_EQ(slave.record().shownPosition()[15][15], kNoMove);

    // Remove Slave: the master forgets it and the board is free again.
    view.runCommand(C::RemoveSlave);
    // -1 means that the master has no slave.
    EXPECT_EQ(master.slaveIndex(), -1);
    EXPECT_EQ(slave.gameNumber(), GameNumber::Free);
    EXPECT_EQ(view.tabText(1), QStringLiteral("#    0"));
}

TEST(BordView, SynchronizedEndsTheFollowingFromTheMenu)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(5, {"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): D4"});
    view.runCommand(C::SlaveBoard);
    // The board in front is the new slave, which starts out synchronized, so running the command
    // once switches the following off.
    view.runCommand(C::Synchronized);
    EXPECT_FALSE(view.currentBoard()->isSynchronized());
    t.registry.ToBoardGame(5, u"1(W): Q16");
    // The one move is D4, copied when the slave was made; Q16 went to the master alone.
    EXPECT_EQ(view.currentBoard()->record().moveCount(), 1);

    // The master's release leaves a scratch board.
    t.registry.CloseBoardGame(5, false);
    EXPECT_EQ(view.currentBoard()->kind(), BoardKind::Scratch);
    EXPECT_EQ(view.tabText(1), QStringLiteral("#    0"));
}

TEST(BordView, NavigationKeepsTheHandicapStonesAndTheBarFollowsCaptures)
{
    ViewFixture t;
    CBordView& view = t.make();
    CMatchInfoBar bar(t.profile);
    QObject::connect(&view, &CBordView::matchInfoChanged, &bar, &CMatchInfoBar::setField);
    t.game(9, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): Handicap 2", "1(W): Q3", "2(B): C3"});
    EXPECT_EQ(bar.field(MatchInfoField::Handicap), QStringLiteral("2"));
    view.runCommand(C::ToBeginning);
    // The record does not go back to 0. The handicap takes up the first three counts, so the
    // beginning is 3, and the two moves after it, Q3 and C3, make the 5 expected at the end.
    EXPECT_EQ(view.currentBoard()->record().shownMove(), 3) << "the two handicap stones stay";
    EXPECT_FALSE(view.commandState(C::Previous).enabled);
    EXPECT_TRUE(view.commandState(C::Next).enabled);
    view.runCommand(C::ToEnd);
    EXPECT_EQ(view.currentBoard()->record().shownMove(), 5);

    // White's A19 is taken by Black's A18; IGS lists the capture, the header counts it.
    ViewFixture c;
    // A second fixture with its own registry, profile and bar keeps the capture game apart from
    // the handicap game above.
    CBordView& captures = c.make();
    CMatchInfoBar capturesBar(c.profile);
    QObject::connect(&captures, &CBordView::matchInfoChanged, &capturesBar, &CMatchInfoBar::setField);
    // B19 and A18 take both liberties of the corner stone at A19. The header that follows raises
    // Black's count to 1, and K10 is added so that the capture is not the last move.
    c.game(3, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): B19", "1(W): A19", "2(B): A18 A19",
               "I: w (0 590 -1) vs b (1 590 -1)", "3(W): K10"});
    EXPECT_EQ(capturesBar.field(MatchInfoField::WhiteDead), QStringLiteral("1"));
    // The first step back takes away K10 and leaves the capture in place; the second undoes A18.
    // That returns the stone and lowers the count, so a single step would not be enough.
    captures.runCommand(C::Previous);
    captures.runCommand(C::Previous);
    EXPECT_EQ(capturesBar.field(MatchInfoField::WhiteDead), QStringLiteral("0"));
    EXPECT_EQ(captures.currentBoard()->record().shownPosition()[0][0], kWhite) << "the captured stone is back";
    captures.runCommand(C::Next);
    EXPECT_EQ(capturesBar.field(MatchInfoField::WhiteDead), QStringLiteral("1"));
    EXPECT_EQ(captures.currentBoard()->record().shownPosition()[0][0], kNoMove);
    test::saveScreenshot(capturesBar.grab().toImage(), QStringLiteral("match-infobar"));
}

// Gives the main window actions for the same keys and then types into the board window. The
// counters and the recorder must stay untouched, which shows that the view handles the keys before
// they travel up to the frame.
TEST(BordView, CtrlArrowsStepTheBoardInFrontAndEnterAndEscGoNowhere)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(4, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): D4", "1(W): Q16", "2(B): D16"});
    // The main window's own accelerators for the same keys do not get in the way.
    int frameSteps = 0;
    auto* previous = new QAction(&t.frame);
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    QObject::connect(previous, &QAction::triggered, [&frameSteps] { ++frameSteps; });
    t.frame.addAction(previous);
    int frameEscapes = 0;
    auto* escape = new QAction(&t.frame);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(escape, &QAction::triggered, [&frameEscapes] { ++frameEscapes; });
    t.frame.addAction(escape);
    // Notes Return, Enter and Escape presses that arrive at the frame itself. Qt passes a key
    // press that a child does not accept on to its parent, so an empty list means that the view
    // kept them.
    struct KeyRecorder : QObject
    {
        QList<int> keys;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The cast is valid for key events alone, so the type is tested first; other events
            // count as key 0, which matches none of the keys below.
            const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
                keys.append(key);
            // Returning false lets the event go on as usual, so the recorder watches without
            // changing what the test measures.
            return false;
        }
    } recorder;
    t.frame.installEventFilter(&recorder);

    t.frame.activateWindow();
    // Qt runs window shortcuts in the active window. Without this wait frameSteps could stay 0
    // simply because the rival shortcut had no chance to fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.frame));
    CBoardDlg* window = view.currentBoardWindow();
    QWidget* kibitz = window->findChild<QWidget*>(QStringLiteral("kibitz"));
    // The keys go to the kibitz child and not to the board, so stepping must work while the focus
    // is in another part of the window.
    kibitz->setFocus();
    QTest::keyClick(kibitz, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(kibitz, Qt::Key_Left, Qt::ControlModifier);
    // Two steps back from move 3 show move 1; the step forward below then shows move 2.
    EXPECT_EQ(window->board().record().shownMove(), 1);
    QTest::keyClick(window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window->board().record().shownMove(), 2);
    EXPECT_EQ(frameSteps, 0);

    QTest::keyClick(kibitz, Qt::Key_Return);
    QTest::keyClick(kibitz, Qt::Key_Escape);
    QTest::keyClick(&view, Qt::Key_Enter);
    EXPECT_TRUE(recorder.keys.isEmpty());
    EXPECT_EQ(frameEscapes, 0);
}

TEST(BordView, AutoForwardSetupAndItsInterval)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(4, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): D4", "1(W): Q16", "2(B): D16"});
    BoardModel& board = *view.currentBoard();
    EXPECT_FALSE(view.commandState(C::AutoForwardSetup).enabled) << "nothing ahead at the end";
    // At the last move the setup is disabled, and a disabled command does nothing, so the board
    // has to be wound back before the dialog can be reached.
    view.runCommand(C::ToBeginning);

    t.dialogs.interval = IntervalForm{true, 5};
    view.runCommand(C::AutoForwardSetup);
    ASSERT_EQ(t.dialogs.shownIntervals.size(), 1);
    EXPECT_EQ(t.dialogs.shownIntervals[0].first, IntervalSetupDlg::Kind::AutoForward);
    EXPECT_FALSE(t.dialogs.shownIntervals[0].second.on);
    EXPECT_EQ(t.dialogs.shownIntervals[0].second.seconds, 3) << "3209 ms in whole seconds";
    // The interval is the seconds in milliseconds plus 73: 5 gives 5073, and 0 still leaves a
    // timer of 73 ms.
    EXPECT_EQ(board.autoForwardInterval(), 5073);
    EXPECT_TRUE(board.isAutoForward());
    EXPECT_EQ(view.commandState(C::AutoForward).checked, true);

    // The 9 is there to be ignored: had the form's seconds been taken over, the interval would be
    // 9073.
    t.dialogs.interval = IntervalForm{false, 9};
    view.runCommand(C::AutoForwardSetup);
    EXPECT_FALSE(board.isAutoForward());
    EXPECT_EQ(board.autoForwardInterval(), 5073) << "switching off keeps the interval";

    // Every 73 ms it steps on and stops by itself at the last move.
    t.dialogs.interval = IntervalForm{true, 0};
    view.runCommand(C::AutoForwardSetup);
    // Three moves at 73 ms each take about a quarter of a second; the ten seconds are just the
    // limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !board.isAutoForward(); }, 10000));
    EXPECT_EQ(board.record().shownMove(), 3);

    // Cancelled: nothing changes.
    view.runCommand(C::ToBeginning);
    // An empty optional stands for the cancelled dialog. The board was wound back first so that
    // the command is enabled and the dialog really is asked.
    t.dialogs.interval.reset();
    view.runCommand(C::AutoForwardSetup);
    EXPECT_FALSE(board.isAutoForward());
}

// The view answers the document: "There are no more moves" stops auto
// forward, and a log-in brings the first board forward.
TEST(BordView, TheDocumentStopsAutoForwardAndShowsTheFirstBoard)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(4, {"I: w (0 600 -1) vs b (0 600 -1)", "0(B): D4", "1(W): Q16"});
    t.game(9, {"I: x (0 600 -1) vs y (0 600 -1)", "0(B): C3", "1(W): R17"});
    // The second board must be in front here, or showFirstBoard() would have nothing to change and
    // the last check would prove nothing.
    ASSERT_EQ(view.currentIndex(), 1);
    for (int i = 0; i < 2; ++i) {
        // Each board is wound back before the switch, because auto forward ends by itself once the
        // last move is shown. Both are running, so the stop has to reach the board behind as well.
        t.board(i).toBeginning();
        t.board(i).setAutoForward(true);
    }

    ViewFanOut& views = t.document.serverLink.views();
    views.stopAutoForward();
    EXPECT_FALSE(t.board(0).isAutoForward());
    EXPECT_FALSE(t.board(1).isAutoForward());
    views.showFirstBoard();
    EXPECT_EQ(view.currentIndex(), 0);
}

TEST(BordView, ContinuousPlaySendsForwardUntilABoardIsReleased)
{
    ViewFixture t("carol");
    // The mode is set before the game arrives, as the board has to take it over; the check of
    // gameMode() below depends on this order.
    t.document.record().m_nGameMode = 2; // reviewing a stored game
    CBordView& view = t.make();
    t.game(20, {"I: carol (0 600 -1) vs carol (0 600 -1)", "0(B): D4"});
    ASSERT_EQ(view.currentBoard()->gameMode(), 2);
    EXPECT_EQ(view.continuousPlayInterval(), CBordView::kDefaultContinuousPlayMs);
    EXPECT_TRUE(view.commandState(C::ContinuousPlay).enabled);
    // The record is changed directly and nothing is signalled, so commandState() must look at the
    // connection each time it is asked.
    t.document.record().m_bConnected = false;
    EXPECT_FALSE(view.commandState(C::ContinuousPlay).enabled);
    EXPECT_FALSE(view.commandState(C::MoveForward).enabled);
    t.document.record().m_bConnected = true;

    t.dialogs.interval = IntervalForm{true, 5};
    view.runCommand(C::ContinuousPlaySetup);
    EXPECT_EQ(t.dialogs.shownIntervals[0].second.seconds, 7) << "7177 ms in whole seconds";
    // Built like the auto forward interval but with 59 ms added: 5 seconds give 5059, and the 0
    // used below gives 59.
    EXPECT_EQ(view.continuousPlayInterval(), 5059);
    EXPECT_TRUE(view.isContinuousPlay());
    EXPECT_EQ(view.commandState(C::ContinuousPlay).checked, true);

    t.dialogs.interval = IntervalForm{true, 0};
    view.runCommand(C::ContinuousPlaySetup);
    // Empties the list so that what is counted next comes from the running timer and not from the
    // set-up. Waiting for two entries shows that it repeats.
    t.document.serverLink.sent.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.document.silent().size() >= 2; }, 10000));
    EXPECT_EQ(t.document.silent().first(), qMakePair(QStringLiteral(">"), 0));

    // The release of the reviewed game has to end the play, or the timer would go on sending ">"
    // with no board to receive the moves.
    t.registry.CloseBoardGame(20, false);
    EXPECT_FALSE(view.isContinuousPlay());

    // The menu's switch turns it on and off.
    t.game(21, {"I: carol (0 600 -1) vs carol (0 600 -1)"});
    view.runCommand(C::ContinuousPlay);
    EXPECT_TRUE(view.isContinuousPlay());
    view.runCommand(C::ContinuousPlay);
    EXPECT_FALSE(view.isContinuousPlay());
}

// One server kind and the command expected first for it. The second command, "refresh 7", is the
// same for all three kinds and so is not part of the row.
struct RefreshCase
{
    const char* server;
    const char* first;
};

class BordViewRefresh : public testing::TestWithParam<RefreshCase>
{};

TEST_P(BordViewRefresh, SendsByServerKindWithItsSpacing)
{
    ViewFixture t;
    t.document.record().m_strServerKind = QLatin1String(GetParam().server);
    CBordView& view = t.make();
    t.game(7, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    t.document.serverLink.sent.clear();
    view.runCommand(C::RefreshBoard);
    // Checks the order as well as the texts; the 300 is the spacing given with each command. The
    // outer parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(t.document.silent(),
              (QList<QPair<QString, int>>{{QLatin1String(GetParam().first), 300}, {QStringLiteral("refresh 7"), 300}}));
}

INSTANTIATE_TEST_SUITE_P(Servers, BordViewRefresh,
                         testing::Values(RefreshCase{"IGS", "moves 7"}, RefreshCase{"NNGS", "time 7"},
                                         RefreshCase{"WING", "time 7"}));

TEST(BordView, ServerCommandsCutNamesAtTheStar)
{
    ViewFixture t;
    CBordView& view = t.make();
    // The two names cover both cases: "alice*" ends with the star, while "bob*3d" has text after
    // it that must go too.
    t.game(12, {"I: alice* (0 600 -1) vs bob*3d (0 600 -1)"});
    t.document.serverLink.sent.clear();
    // The commands run in the order of the expected list. The first name in the header is White
    // and the second Black, so the Black commands name bob and the White ones alice.
    for (C command : {C::ResultBlack, C::ResultWhite, C::StatsBlack, C::TrailWhite, C::Observers, C::Unobserve})
        view.runCommand(command);
    EXPECT_EQ(t.document.silent(), (QList<QPair<QString, int>>{{QStringLiteral("result -bob"), 0},
                                                               {QStringLiteral("result -alice"), 0},
                                                               {QStringLiteral("stats bob"), 0},
                                                               {QStringLiteral("trail alice"), 0},
                                                               {QStringLiteral("all 12"), 0},
                                                               {QStringLiteral("unobserve 12"), 0}}));

    // The chat window is asked for, never the document.
    QSignalSpy chat(&view, &CBordView::chatRequested);
    view.runCommand(C::Kibitz);
    view.runCommand(C::Chatter);
    view.runCommand(C::Say); // not the user's game: disabled
    ASSERT_EQ(chat.size(), 2);
    // The signal carries the command, the game number as text and a third value that is empty
    // here.
    EXPECT_EQ(chat[0], (QList<QVariant>{QStringLiteral("kibitz"), QStringLiteral("12"), QString()}));
    EXPECT_EQ(chat[1][0].toString(), QStringLiteral("chatter"));
}

// The user is alice, one of the players, which is what enables the commands of one's own game.
// These appear in the echoed list, unlike the observer commands of the test before.
TEST(BordView, OwnGameCommandsWithTheirArguments)
{
    ViewFixture t("alice");
    CBordView& view = t.make();
    t.game(7, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    // The reply is what the argument prompt will return to the next command, so it has to be set
    // before each one that asks.
    t.argument.reply = QStringLiteral("6.5");
    view.runCommand(C::Komi);
    t.argument.reply = QStringLiteral("2");
    view.runCommand(C::Addtime);
    // An empty answer sends nothing and brings up the "Needs argument" message instead, so
    // "handicap" is missing from the echoed list.
    t.argument.reply = QString();
    view.runCommand(C::Handicap);
    view.runCommand(C::Title); // only while teaching
    view.runCommand(C::Sealed);
    EXPECT_EQ(t.document.echoed(),
              (QList<QPair<QString, int>>{
                  {QStringLiteral("komi 6.5"), 0}, {QStringLiteral("addtime 2"), 0}, {QStringLiteral("sealed"), 0}}));
    EXPECT_EQ(t.prompter.informed, QStringList{QStringLiteral("Needs argument")});
    // Komi, addtime and handicap asked; the disabled Title and the argument-free Sealed did not.
    // The assertion also guards the index 2 used next.
    ASSERT_EQ(t.argument.asked.size(), 3);
    EXPECT_EQ(t.argument.asked[2].first, QStringLiteral("handicap"));

    QSignalSpy chat(&view, &CBordView::chatRequested);
    view.runCommand(C::Say);
    ASSERT_EQ(chat.size(), 1);
    // Say leaves the game number empty, where kibitz above passes "12".
    EXPECT_EQ(chat[0], (QList<QVariant>{QStringLiteral("say"), QString(), QString()}));
}

TEST(BordView, ScoreIsNotImplementedYet)
{
    ViewFixture t;
    CBordView& view = t.make();
    view.runCommand(C::Score);
    EXPECT_EQ(t.prompter.informed, QStringList{QStringLiteral("Not Implemented yet")});
}

TEST(BordView, PrintPreviewShowsThePageOfTheBoardInFront)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(12, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    view.runCommand(C::PrintPreview);
    EXPECT_TRUE(t.prompter.informed.isEmpty());
    ASSERT_TRUE(t.dialogs.previewedPages);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("preview.pdf"));
    // PDF output needs no printer on the machine. The size check then tells a written page from a
    // missing or empty file, but says nothing about how the page looks.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    t.dialogs.previewedPages(printer);
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST(BordView, ClearKibitzWindowWhileThereIsText)
{
    ViewFixture t;
    CBordView& view = t.make();
    t.game(12, {"I: alice (0 600 -1) vs bob (0 600 -1)"});
    // The action starts with another text on purpose: updateAction() has to set the label as well
    // as the enabled state.
    QAction clear(QStringLiteral("&Clear Window"));
    view.updateAction(C::ClearKibitz, clear);
    EXPECT_FALSE(clear.isEnabled());
    EXPECT_EQ(clear.text(), QStringLiteral("&Clear Kibitz Window"));

    t.registry.ToBoardChat(12, u"dave: nice move\r\n");
    view.updateAction(C::ClearKibitz, clear);
    EXPECT_TRUE(clear.isEnabled());
    view.runCommand(C::ClearKibitz);
    EXPECT_FALSE(view.currentBoardWindow()->hasKibitz());
}

TEST(BordView, DrawingSettingsComeFromAndGoToTheProfile)
{
    ViewFixture t;
    namespace d = kel::settings::defaults;
    // The low byte is red: 0x30, then 0x20 for green and 0x10 for blue, which gives QColor(0x30,
    // 0x20, 0x10). These values are written before the view is made so that its first board starts
    // with them.
    t.profile.write(d::BoardColor, 0x02102030);
    t.profile.write(d::BitmapStone, 0);
    t.profile.write(d::ShowBoardCoordinate, 1);
    t.profile.write(d::ChatAreaHeight, 5000); // beyond what the layout dialog allows
    CBordView& view = t.make();
    CBoardDlg& first = *view.currentBoardWindow();
    EXPECT_EQ(first.boardColour(), QColor(0x30, 0x20, 0x10));
    EXPECT_FALSE(view.bitmaps().stoneSwitch());
    EXPECT_TRUE(first.showsCoordinates());
    // The stored 5000 is cut to 300, the greatest height allowed.
    EXPECT_EQ(first.chatHeight(), 300);

    // A colour for one board only; Set As Default makes it the colour of new boards.
    t.dialogs.colour = QColor(200, 150, 100);
    view.runCommand(C::ChangeBoardColour);
    EXPECT_EQ(t.dialogs.shownColours, QList<QColor>{QColor(0x30, 0x20, 0x10)});
    EXPECT_EQ(first.boardColour(), QColor(200, 150, 100));
    const int second = view.newBoard();
    EXPECT_EQ(view.boardWindow(second)->boardColour(), QColor(0x30, 0x20, 0x10));
    // newBoard() has put its own board in front, and Set As Default takes the colour of the board
    // in front, so the first one must be chosen again.
    view.setCurrentIndex(0);
    view.runCommand(C::SetDefaultColour);
    // Packed the same way as it is read: 100, 150 and 200 for blue, green and red make 0x026496C8.
    EXPECT_EQ(t.profile.value(d::BoardColor).toInt(), 0x02000000 | (100 << 16) | (150 << 8) | 200);
    EXPECT_EQ(view.boardWindow(view.newBoard())->boardColour(), QColor(200, 150, 100));

    // The picture switches are saved at once; a wooden board has no colour.
    view.runCommand(C::UseBitmapStone);
    EXPECT_EQ(t.profile.value(d::BitmapStone).toInt(), 1);
    view.runCommand(C::UseBitmapBoard);
    EXPECT_EQ(t.profile.value(d::BitmapBoard).toInt(), 1);
    EXPECT_EQ(view.commandState(C::UseBitmapBoard).checked, true);
    EXPECT_FALSE(view.commandState(C::ChangeBoardColour).enabled);
    // Without the texture there is no wooden board to show, so the plain colour can be changed
    // again even though the switch was turned on just before.
    view.bitmaps().setTextureUnavailable();
    EXPECT_FALSE(view.commandState(C::UseBitmapBoard).enabled);
    EXPECT_TRUE(view.commandState(C::ChangeBoardColour).enabled);
}

TEST(BordView, TheBoardLayoutForOneBoardOrAsTheDefault)
{
    ViewFixture t;
    namespace d = kel::settings::defaults;
    CBordView& view = t.make();
    CBoardDlg& first = *view.currentBoardWindow();
    // Taken before the layout changes, as the comparison below needs the old width.
    const QRect wide = first.boardRect();

    // The form holds the coordinates switch, the chat height and whether to save both as the
    // default. With false the profile and the view's own setting must stay as they were.
    t.dialogs.layout = BoardLayoutForm{true, 120, false};
    view.runCommand(C::BoardLayout);
    ASSERT_EQ(t.dialogs.shownLayouts.size(), 1);
    EXPECT_FALSE(t.dialogs.shownLayouts[0].showCoordinates);
    // 70 is the height used while the profile holds none.
    EXPECT_EQ(t.dialogs.shownLayouts[0].chatHeight, 70);
    EXPECT_TRUE(first.showsCoordinates());
    EXPECT_EQ(first.chatHeight(), 120);
    EXPECT_LT(first.boardRect().width(), wide.width()) << "laid out again";
    EXPECT_FALSE(t.profile.value(d::ChatAreaHeight).isValid());
    EXPECT_FALSE(view.showsCoordinates());

    // With true the values go to the profile too, and a board made afterwards starts with the chat
    // height of 90.
    t.dialogs.layout = BoardLayoutForm{false, 90, true};
    view.runCommand(C::BoardLayout);
    EXPECT_EQ(t.profile.value(d::ShowBoardCoordinate).toInt(), 0);
    EXPECT_EQ(t.profile.value(d::ChatAreaHeight).toInt(), 90);
    EXPECT_EQ(view.boardWindow(view.newBoard())->chatHeight(), 90);
}

TEST(BordView, DisabledCommandsDoNothing)
{
    ViewFixture t;
    CBordView& view = t.make();
    // The view has just its first, free board, so none of these commands applies. Running them
    // anyway shows that runCommand() checks the state itself and does not rely on a greyed menu
    // entry.
    for (C command : {C::Unobserve, C::Kibitz, C::RefreshBoard, C::SlaveBoard, C::Recycle, C::Previous, C::Resign})
        view.runCommand(command);
    EXPECT_TRUE(t.document.silent().isEmpty());
    EXPECT_TRUE(t.document.echoed().isEmpty());
    EXPECT_EQ(view.count(), 1);
}

TEST(BordView, ResigningALocalGameReleasesItsOwnBoardNotTheServersGameOfItsNumber)
{
    ViewFixture t;
    CBordView& view = t.make();
    // A server game is given the very number that local games start from, so two boards share it
    // and the number alone cannot tell them apart.
    t.game(GameNumber::FirstLocal, {"I: dave (0 600 -1) vs erin (0 600 -1)"});
    BoardModel& local = t.registry.freeBoard();
    local.takeGame(GameNumber::FirstLocal, BoardKind::Local);
    // One stone makes the record non-empty, so that the check after the resignation can tell a
    // kept position from a cleared one.
    local.placeStone(3, 3, false);
    ASSERT_EQ(view.currentIndex(), t.registry.indexOf(local));

    view.runCommand(C::LocalResign);
    EXPECT_EQ(t.prompter.asked, QStringList{QStringLiteral("Resign this game?")});
    // The board ends at NoGame, not Free: it holds no game any more but keeps its record.
    EXPECT_EQ(local.gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(local.record().moveCount(), 1) << "the position stays on screen";
    // The server's game must still have its number and kind. A release that went by number could
    // have hit this board instead.
    EXPECT_EQ(t.board(0).gameNumber(), GameNumber::FirstLocal);
    EXPECT_EQ(t.board(0).kind(), BoardKind::Observed);
}
