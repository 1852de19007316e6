/*
 * Tests the tabbed view that holds the five list windows. Lines and tab switches sent through
 * link.views() must reach the right list, and visibility, size and focus must follow the tab in
 * front. The view registers itself with the link when it is built, so a test can work through the
 * link or call the view directly.
 */
#include "lists/DspView.h"
#include "lists/GamesDlg.h"
#include "lists/GamesListModel.h"
#include "lists/ResultDlg.h"
#include "lists/StoredDlg.h"
#include "lists/UserDlg.h"
#include "lists/UserListModel.h"
#include "lists/WhoDlg.h"

#include "ListWindowFixture.h"
#include "ServerLines.h"
#include "WhoLines.h"
#include "server/terminal/FakeProfile.h"
#include "support/FakeServerLink.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kel {
namespace {

class DspViewTest : public ::testing::Test
{
protected:
    test::FakeServerLink link;
    test::FakeProfile profile;
    test::AnsweringPrompter prompter;
    // Declared last because it is built from the three members above; it is also destroyed first,
    // while they still exist.
    CDspView view{link, profile, prompter};

    // Counts the list windows on screen. isVisible() is false for a child of a hidden window, so
    // the count means something only after view.show().
    int visibleLists() const
    {
        int count = 0;
        for (int tab = 0; tab < 5; ++tab)
            count += view.listWindow(tab)->isVisible();
        return count;
    }
};

TEST_F(DspViewTest, FiveTabsWithTheWhoListInFront)
{
    ASSERT_EQ(view.tabs()->count(), 5);
    QStringList labels;
    for (int tab = 0; tab < 5; ++tab)
        labels.append(view.tabs()->tabText(tab));
    EXPECT_EQ(labels, (QStringList{"WHO", "USER", "GAMES", "RESULT", "STORED"}));
    EXPECT_EQ(view.tabs()->currentIndex(), 0);
    EXPECT_EQ(view.listWindow(0), view.whoDlg());
    // The constructor has registered the view, and exactly once; a second entry would deliver each
    // line twice.
    EXPECT_EQ(link.views().viewCount(), 1);
}

TEST_F(DspViewTest, RoutesWhoLinesFromTheFanOut)
{
    for (const QString& line : test::NngsWhoLines)
        link.views().ToListViews(ListKind::Who, line);
    // The who list is a tree, so its players are counted instead of its top rows.
    EXPECT_EQ(view.whoDlg()->model().playerCount(), 2);
}

TEST_F(DspViewTest, OtherListsGetTheirLinesAndUnknownKindsNothing)
{
    link.record().m_strServerKind = QStringLiteral("IGS");
    const QStringList session = test::transcriptLines(QStringLiteral("igs/session-lists.txt"));
    const QStringList users = test::linesWithCode(session, 42);
    const QStringList games = test::linesWithCode(session, 7);
    // The second line of each reply is used below, so both replies must have at least two.
    ASSERT_GE(users.size(), 2);
    ASSERT_GE(games.size(), 2);
    link.views().ToListViews(ListKind::User, users[1]);
    // The other servers' layout has its own kind but ends up in the same user list, which
    // therefore has two rows at the end.
    link.views().ToListViews(ListKind::UserOtherLayout, u" Q  -- -- alice       3k*  12   3   5s  3k* [established]");
    link.views().ToListViews(ListKind::Games, games[1]);
    // A kind without a list: its line must be dropped without adding a row to the lists checked
    // below.
    link.views().ToListViews(ListKind(7), u"f");
    QApplication::processEvents(); // the lists take a reply's rows at once when the loop runs
    EXPECT_EQ(view.userDlg()->model().rowCount(), 2);
    EXPECT_EQ(view.gamesDlg()->model().rowCount(), 1);
    EXPECT_EQ(view.whoDlg()->model().playerCount(), 0);
}

TEST_F(DspViewTest, ProgramSwitchesTabsQuietlyAndShowsOnlyThatList)
{
    view.resize(400, 300);
    view.show();
    // Set up after show(), so it records only the switches made below.
    QSignalSpy changes(view.tabs(), &QTabWidget::currentChanged);
    // The order makes each step a real change of tab: from 0 to 4, 3, 1, 2, 1 and back to 0. A
    // step to the tab already in front would prove nothing.
    const struct
    {
        ListKind kind;
        int tab;
    } cases[] = {{ListKind::Stored, 4}, {ListKind::Results, 3},         {ListKind::User, 1},
                 {ListKind::Games, 2},  {ListKind::UserOtherLayout, 1}, {ListKind::Who, 0}};
    for (const auto& c : cases) {
        link.views().showListTab(c.kind);
        EXPECT_EQ(view.tabs()->currentIndex(), c.tab);
        EXPECT_TRUE(view.listWindow(c.tab)->isVisible());
        EXPECT_EQ(visibleLists(), 1);
    }
    // Six switches without one currentChanged: the signal is kept for changes that do not come
    // from the program.
    EXPECT_EQ(changes.count(), 0);
    // An unknown kind leaves the tab where the loop ended.
    link.views().showListTab(ListKind(7));
    EXPECT_EQ(view.tabs()->currentIndex(), 0);
}

TEST_F(DspViewTest, ResizingKeepsOnlyTheGamesListShownAndSized)
{
    view.resize(400, 300);
    view.show();
    view.showListTab(ListKind::Games);
    view.resize(600, 500);
    // Lets the pending resize events run before the geometry is read.
    QTest::qWait(0);
    QWidget* games = view.listWindow(2);
    EXPECT_EQ(visibleLists(), 1);
    EXPECT_TRUE(games->isVisible());
    const QRect area = view.tabs()->currentWidget()->rect();
    // The list leaves 5 pixels free at the left and top and 3 at the right and bottom, so a page
    // of 580 by 440 would give a list of 572 by 432.
    EXPECT_EQ(games->geometry(), area.adjusted(5, 5, -3, -3));
}

TEST_F(DspViewTest, FocusGoesToTheListInFront)
{
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    // Only a widget in the active window can have the focus, so the checks below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    // The view hands the focus on: to the tree inside the who window, but to the list window
    // itself on the other tabs. The check is repeated for a while because the focus may arrive
    // through the event loop.
    QTRY_VERIFY(view.whoDlg()->tree()->hasFocus());
    view.tabs()->setCurrentIndex(2);
    QTRY_VERIFY(view.listWindow(2)->hasFocus());
    view.showListTab(ListKind::Stored);
    // After a switch by program the test sets the focus itself; after setCurrentIndex() the focus
    // is expected to move without this call.
    view.setFocus();
    QTRY_VERIFY(view.listWindow(4)->hasFocus());
    view.tabs()->setCurrentIndex(0);
    QTRY_VERIFY(view.whoDlg()->tree()->hasFocus());
}

TEST_F(DspViewTest, ScreenshotOfTheWhoTabFromARealReply)
{
    for (const QString& line : test::igsWhoLines())
        link.views().ToListViews(ListKind::Who, line);
    QTreeView* tree = view.whoDlg()->tree();
    WhoModel& model = view.whoDlg()->model();
    // The players sit below the rank nodes, so these have to be open for them to show in the
    // picture.
    for (int node : {int(who::LowDan), who::danNode(4), who::danNode(3), int(who::HighKyu), who::kyuNode(1)})
        tree->expand(model.nodeIndex(node));
    view.resize(300, 560);
    view.show();
    // All five tabs are in sight.
    const QTabBar* bar = view.tabs()->tabBar();
    EXPECT_LE(bar->tabRect(4).right(), view.width());
    tree->selectionModel()->select(model.index(2, 0, model.nodeIndex(who::danNode(3))),
                                   QItemSelectionModel::ClearAndSelect);
    const QString dir = QDir::temp().filePath(QStringLiteral("kelvara-shots"));
    // save() does not create directories and would fail without this one.
    QDir().mkpath(dir);
    EXPECT_TRUE(view.grab().save(dir + QStringLiteral("/list-tabs-who.png")));
}

TEST_F(DspViewTest, EnterAndEscapeStopAtTheView)
{
    view.show();
    QTreeView* tree = view.whoDlg()->tree();
    QLineEdit outside;
    int seen = 0;
    // Counts the key presses that reach the tree and returns false, so the keys are not held up
    // here.
    struct Counter : QObject
    {
        int* seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            *seen += e->type() == QEvent::KeyPress;
            return false;
        }
    } counter;
    counter.seen = &seen;
    // Qt asks the filter installed last first, so this one runs before any earlier filter on the
    // tree. A count of 0 means that the keys were stopped before they got to the tree.
    tree->installEventFilter(&counter);
    QTest::keyClick(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Enter);
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_EQ(seen, 0);
    // Shows that other keys still pass and that the counter works; the release of the key is not
    // counted.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(seen, 1);
    // Outside the view the keys pass.
    QTest::keyClicks(&outside, QStringLiteral("ab"));
    QTest::keyClick(&outside, Qt::Key_Escape);
    EXPECT_EQ(outside.text(), u"ab");
}

} // namespace
} // namespace kel
