/*
 * Drives the statistics and notify windows the way a session does: server lines go through the
 * information-line interpreter to the views and end up in window fields or list rows, while button
 * clicks and keys come back as commands in the log. The windows exist between logIn and
 * destroySessionWindows; the name history and the notify list belong to PlayerInfoWindows and
 * outlast them. Log entries start with "send:", "pause:", "term:" or "tab:", and their order is
 * part of what the tests check.
 */
#include "lists/PlayerInfoWindows.h"

#include "lists/NotifyCommands.h"
#include "lists/NotifyDlg.h"
#include "lists/NotifyList.h"
#include "lists/StatsDlg.h"
#include "server/InfoLineInterpreter.h"
#include "server/ServerFakes.h"

#include "StatsReplies.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using kel::PlayerInfoWindows;
using kel::test::EventLog;
using kel::test::FakeServerLink;
using kel::test::RecordingViews;

// Saves a picture for a person to look at when KELVARA_SCREENSHOTS names a folder.
void saveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The session windows over a link to a server of the given kind, with the
// information-line interpreter that feeds them and the main window's views.
struct SessionFixture
{
    explicit SessionFixture(const char* server)
    {
        // The kind has to be in the record before logIn, which reads it to choose the window
        // layout.
        link.record().m_strServerKind = QLatin1String(server);
        link.record().m_strUserId = QStringLiteral("ashwood");
        kel::test::logTraffic(link, log);
    }

    // This does nothing but make the session windows; no connection is opened and no line is
    // received.
    void logIn() { link.views().createSessionWindows(link.record().isIgsFamily()); }
    // The kind is read again for each line, so a test that changes the record switches the
    // interpreter's path at once.
    void receive(const QStringList& texts)
    {
        for (const QString& text : texts) {
            if (link.record().isIgs())
                interpreter.HandleInfoLineIgs(text);
            else
                interpreter.HandleInfoLineOther(text);
        }
    }
    // Both accessors dereference the window, so they may be called only between logIn and
    // destroySessionWindows. Tests of the time between sessions ask windows.statsDlg() for null
    // instead.
    CStatsDlg& stats() const { return *windows.statsDlg(); }
    CNotifyDlg& notify() const { return *windows.notifyDlg(); }
    QString field(const char* name) const
    {
        const auto* edit = stats().findChild<QLineEdit*>(QLatin1String(name));
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    QComboBox& player() const { return *stats().findChild<QComboBox*>(QStringLiteral("player")); }
    // The click runs its slots before it returns, so the log can be compared right after it. The
    // button must exist under this object name.
    void click(QWidget& window, const char* button) const
    {
        window.findChild<QPushButton*>(QLatin1String(button))->click();
    }
    QStringList terminal() const { return log.filter(QStringLiteral("term:")); }

    // Members are destroyed in reverse order: windows is declared last and goes first, while the
    // link and the main window it was given still exist.
    QWidget mainWindow;
    FakeServerLink link;
    EventLog log;
    RecordingViews views{log, link.views()};
    kel::test::FakePrompter prompter;
    kel::test::FakeSound sound;
    kel::InfoLineInterpreter interpreter{link, prompter, sound};
    PlayerInfoWindows windows{link, &mainWindow};
};

TEST(StatsWindow, IgsReplyFillsTheBasicLayout)
{
    SessionFixture f("IGS");
    f.logIn();
    EXPECT_FALSE(f.stats().isVisible()) << "made hidden";
    // The window was made hidden and nothing here shows it, so it is the reply that brings it up.
    f.receive(kel::test::igsStatsReply("session-login.txt", "stats ashwood"));

    EXPECT_TRUE(f.stats().isVisible());
    EXPECT_EQ(f.stats().windowTitle(), QStringLiteral("Kelvara Stats Dialog"));
    EXPECT_EQ(f.player().currentText(), QStringLiteral("ashwood"));
    EXPECT_EQ(f.field("rating"), QStringLiteral("3k*   0"));
    EXPECT_EQ(f.field("rank"), QStringLiteral("3k* 22"));
    EXPECT_EQ(f.field("ratedGames"), QStringLiteral("211"));
    EXPECT_EQ(f.field("wins"), QStringLiteral("118"));
    EXPECT_EQ(f.field("losses"), QStringLiteral("93"));
    EXPECT_EQ(f.field("statusA"), QStringLiteral("Idle Time:  (On server) 0s"));
    // An idle player's reply fills the first status line alone; the second stays empty until a
    // reply has something for it, such as an observed game.
    EXPECT_EQ(f.field("statusB"), QString());
    EXPECT_EQ(f.field("address"), QStringLiteral("ash@.uk"));
    EXPECT_EQ(f.field("regDate"), QStringLiteral("Sun Mar  2 09:14:27 2014"));
    EXPECT_EQ(f.field("info"), QStringLiteral("weekends, 1/10"));
    EXPECT_EQ(f.field("fullName"), QStringLiteral("<none>")) << "no extended fields on IGS";
    // The stats lines no longer reach the terminal; IGS's country and
    // community lines have no field and still do.
    EXPECT_EQ(f.terminal(), (QStringList{"term:Country:  UK\r\n", "term:Community:  -\r\n"}));
    EXPECT_EQ(f.link.record().m_strInfo, QStringLiteral("weekends, 1/10")) << "own stats";
    saveScreenshot(f.stats(), QStringLiteral("stats-igs"));

    // Another player's reply: what it mentions is replaced.
    f.receive(kel::test::igsStatsReply("session-lists.txt", "stats lindqvist"));
    EXPECT_EQ(f.player().currentText(), QStringLiteral("lindqvist"));
    // This field was empty after ashwood's reply, so the text can only come from the second one.
    EXPECT_EQ(f.field("statusB"), QStringLiteral("Observing game: 203"));
    EXPECT_EQ(f.field("info"), QStringLiteral("Sweden Go Club"));
    EXPECT_EQ(f.player().count(), 2) << "both names in the history";
    saveScreenshot(f.stats(), QStringLiteral("stats-igs-observing"));
}

TEST(StatsWindow, NngsRepliesFillTheExtendedLayout)
{
    SessionFixture f("NNGS");
    f.logIn();
    f.receive(kel::test::nngsStatsReply("12-after-games.log", "stats alice"));
    EXPECT_EQ(f.field("rankInfo"), QStringLiteral("NR"));
    EXPECT_EQ(f.field("gamesLine"), QStringLiteral("Games as B:  2     Games as W : 1"));
    EXPECT_EQ(f.field("fullName"), QStringLiteral("Alice Tester"));
    EXPECT_EQ(f.field("statusA"), QStringLiteral("Idle Time:  (On server) 00:00"));
    // The "See also" line has no field in this layout and therefore goes on to the terminal.
    EXPECT_EQ(f.terminal(), QStringList{"term:See also: \"variables alice\"\r\n"});

    f.receive(kel::test::nngsStatsReply("12-after-games.log", "stats bobby"));
    EXPECT_EQ(f.player().currentText(), QStringLiteral("bobby"));
    // A player who is not on has two access lines, GMT and local. The first takes the place of
    // alice's idle time in statusA, the second goes to statusB.
    EXPECT_EQ(f.field("statusA"), QStringLiteral("Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026"));
    EXPECT_EQ(f.field("statusB"), QStringLiteral("Last Access(local): (Not on)    Fri Dec 18 14:44:37 2026"));
    EXPECT_EQ(f.field("wins"), QStringLiteral("2"));
    EXPECT_EQ(f.field("fullName"), QStringLiteral("Bobby Tester"));
    saveScreenshot(f.stats(), QStringLiteral("stats-nngs"));
}

TEST(StatsWindow, ANewWindowBeforeTheFirstReply)
{
    SessionFixture f("NNGS");
    f.logIn();
    // The extended layout starts with placeholder texts in some fields, so an unanswered window
    // does not look the same as one with empty fields.
    EXPECT_EQ(f.field("gamesLine"), QStringLiteral("Games as B: 0   Games as W: 0 "));
    EXPECT_EQ(f.field("fullName"), QStringLiteral("Not Provided"));
    EXPECT_TRUE(f.windows.statisticsPlayerEmpty());
}

TEST(StatsWindow, BetweenSessionsTheLinesGoToTheTerminal)
{
    SessionFixture f("IGS");
    // There is no window before the first log-in, so the line goes to the terminal; the Rating
    // line below does the same after the windows are destroyed.
    f.receive({QStringLiteral("Player:      ashwood")});
    f.logIn();
    f.link.views().destroySessionWindows();
    f.receive({QStringLiteral("Rating:      3k*   0")});
    EXPECT_EQ(f.terminal(), (QStringList{"term:Player:      ashwood\r\n", "term:Rating:      3k*   0\r\n"}));
    EXPECT_EQ(f.windows.statsDlg(), nullptr);
    EXPECT_TRUE(f.windows.statisticsPlayerEmpty());
    f.windows.showStatistics(); // nothing to show: no crash
}

TEST(StatsWindow, EachLogInMakesTheLayoutOfItsServerAndKeepsTheHistory)
{
    SessionFixture f("IGS");
    f.logIn();
    f.receive({QStringLiteral("Player:      ashwood")});
    f.link.views().destroySessionWindows();
    // The layout is chosen when the windows are made, so the new kind takes effect with the next
    // logIn and not before.
    f.link.record().m_strServerKind = QStringLiteral("NNGS");
    f.logIn();
    EXPECT_NE(f.stats().findChild<QLineEdit*>(QStringLiteral("fullName")), nullptr);
    EXPECT_EQ(f.player().currentText(), QString()) << "fields start empty";
    // The dialog that took in ashwood is gone; the name comes back because the history is kept
    // outside the dialog.
    EXPECT_EQ(f.player().count(), 1);
    EXPECT_EQ(f.player().itemText(0), QStringLiteral("ashwood"));
    f.link.record().m_strServerKind = QStringLiteral("WING");
    // Here logIn runs without destroying the windows first, and the new basic layout has to
    // replace the extended one.
    f.logIn();
    EXPECT_EQ(f.stats().findChild<QLineEdit*>(QStringLiteral("fullName")), nullptr);
}

TEST(StatsWindow, ButtonsAndThePlayerField)
{
    SessionFixture f("NNGS");
    f.logIn();
    f.stats().show();
    // The blanks around the name are dropped before sending and before the name enters the
    // history.
    f.player().setEditText(QStringLiteral(" bobby "));
    EXPECT_FALSE(f.windows.statisticsPlayerEmpty());
    f.click(f.stats(), "update");
    f.click(f.stats(), "result");
    f.click(f.stats(), "stored");
    // The stored button does two things in this order: it sends its command and then switches the
    // list tab. The other two buttons only send.
    EXPECT_EQ(f.log, (QStringList{"send:stats bobby", "send:result bobby", "send:stored bobby", "tab:4"}));
    EXPECT_EQ(f.player().count(), 1) << "the name joins the history once";

    // Enter in the field asks once; picking from the history asks for that name.
    f.log.clear();
    f.player().setEditText(QStringLiteral("carol"));
    QTest::keyClick(f.player().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.log, QStringList{"send:stats carol"});
    f.log.clear();
    // With a listed name, an editable QComboBox can emit activated on Enter besides the line
    // edit's returnPressed. Both lead to a request, so the log must show that one key press still
    // sends once.
    f.player().setEditText(QStringLiteral("bobby"));
    QTest::keyClick(f.player().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.log, QStringList{"send:stats bobby"}) << "a listed name is asked for once";
    f.log.clear();
    // Index 1 is carol, because bobby joined the history first. Emitting the signal by hand leaves
    // "bobby" in the edit field, so this also shows that the name comes from the index and not
    // from the text.
    emit f.player().activated(1);
    EXPECT_EQ(f.log, QStringList{"send:stats carol"});
    EXPECT_EQ(f.player().count(), 2);

    // An empty field sends nothing.
    f.log.clear();
    f.player().setEditText(QStringLiteral("  "));
    f.click(f.stats(), "update");
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_TRUE(f.windows.statisticsPlayerEmpty());

    // Cancel hides the window and keeps it, so showStatistics can bring it back within the same
    // session.
    f.click(f.stats(), "cancel");
    EXPECT_FALSE(f.stats().isVisible());
    f.windows.showStatistics();
    EXPECT_TRUE(f.stats().isVisible());
}

TEST(NotifyWindow, FilledFromTheCommandLineAndTheServersLines)
{
    SessionFixture f("IGS");
    f.logIn();
    EXPECT_FALSE(f.notify().isVisible());
    EXPECT_TRUE(f.notify().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // These references stay good for the whole test because the session windows are neither
    // destroyed nor made again in it.
    auto& name = *f.notify().findChild<QLineEdit*>(QStringLiteral("name"));
    auto& view = *f.notify().findChild<QTreeView*>(QStringLiteral("players"));

    // "notify lindqvist" typed: the name waits in the field.
    f.windows.showNotify(QStringLiteral("lindqvist"));
    EXPECT_TRUE(f.notify().isVisible());
    EXPECT_EQ(name.text(), QStringLiteral("lindqvist"));
    f.click(f.notify(), "add");
    EXPECT_TRUE(name.text().isEmpty());
    // Enter in the name field does the same as the add button. With each new name on top, the rows
    // end as fenwick, ashwood, kestrel, lindqvist.
    for (const char* player : {"kestrel", "ashwood", "fenwick"}) {
        name.setText(QLatin1String(player));
        QTest::keyClick(&name, Qt::Key_Return);
    }
    EXPECT_EQ(f.log, (QStringList{"send:notify lindqvist", "send:notify kestrel", "send:notify ashwood",
                                  "send:notify fenwick"}));
    EXPECT_EQ(view.currentIndex().row(), 0) << "the new row at the top is selected";
    EXPECT_EQ(f.windows.notifyList().name(0), QStringLiteral("fenwick"));

    // The server: the selected player is on (error line of the dispatcher),
    // another comes on, one is looked for while not on.
    f.windows.notifySelectedOnLine();
    // The window is hidden before each batch of lines, so that its visibility afterwards shows
    // what those lines did.
    f.notify().hide();
    // The first line marks kestrel as on. The second is about two listed players, but only the one
    // looked for changes: lindqvist becomes Not On, while ashwood, who is looking, keeps waiting.
    f.receive({QStringLiteral("kestrel is now on."), QStringLiteral("notify: ashwood is looking for  lindqvist")});
    EXPECT_TRUE(f.notify().isVisible()) << "a listed player's log-on shows the window";
    f.notify().hide();
    f.receive({QStringLiteral("stranger is now on.")});
    EXPECT_FALSE(f.notify().isVisible()) << "a name not listed changes nothing";
    const kel::NotifyList& list = f.windows.notifyList();
    EXPECT_EQ(list.status(list.find(QStringLiteral("fenwick"))), QStringLiteral("On Line"));
    EXPECT_EQ(list.status(list.find(QStringLiteral("kestrel"))), QStringLiteral("On Line"));
    EXPECT_EQ(list.status(list.find(QStringLiteral("lindqvist"))), QStringLiteral("Not On"));
    EXPECT_EQ(list.status(list.find(QStringLiteral("ashwood"))), QStringLiteral(" ??? "));
    f.notify().show();
    saveScreenshot(f.notify(), QStringLiteral("notify"));

    // The user picks a row and asks again: twice, as lindqvist is not on.
    f.log.clear();
    // Picking a cell in the status column selects the whole row's player, and the view's current
    // row becomes the list's selected row, which the buttons work on.
    view.setCurrentIndex(list.index(list.find(QStringLiteral("lindqvist")), 1));
    f.click(f.notify(), "update");
    EXPECT_EQ(f.log, (QStringList{"send:notify lindqvist", "pause:400", "send:notify lindqvist"}));
    f.log.clear();
    f.click(f.notify(), "remove"); // lindqvist was the last row
    // The update has set lindqvist back to waiting, so the removal still tells the server; for a
    // player marked On Line it would not.
    EXPECT_EQ(f.log, QStringList{"send:notify lindqvist"});
    // Row 3 of four was removed, so both the view and the list move to row 2, the new last row.
    EXPECT_EQ(view.currentIndex().row(), list.rowCount() - 1);
    EXPECT_EQ(list.selected(), list.rowCount() - 1);
    f.log.clear();
    f.click(f.notify(), "ok");
    EXPECT_EQ(f.log, QStringList{"send:notify"});
    EXPECT_FALSE(f.notify().isVisible());
}

TEST(NotifyWindow, TheListOutlivesTheSession)
{
    SessionFixture f("IGS");
    f.logIn();
    f.windows.showNotify(QStringLiteral("kestrel"));
    f.click(f.notify(), "add");
    f.link.views().destroySessionWindows();
    f.windows.notifyPlayerOnLine(QStringLiteral("kestrel")); // no window: still noted
    f.windows.showNotifyList();                              // and nothing to show
    f.logIn();
    EXPECT_EQ(f.windows.notifyList().rowCount(), 1);
    EXPECT_EQ(f.windows.notifyList().status(0), QStringLiteral("On Line"));
    // The old window had kestrel selected. The row and its status are kept across the sessions but
    // the selection is not, which is why the update below sends nothing.
    EXPECT_EQ(f.windows.notifyList().selected(), -1) << "a new window selects nothing";
    f.windows.notifySelectedOnLine(); // no selected row: nothing
    f.log.clear();
    f.click(f.notify(), "update");
    EXPECT_TRUE(f.log.isEmpty());
}

// The list's selected row and the view's current row stay the same player's
// when rows come and go above it.
TEST(NotifyWindow, SelectionFollowsItsPlayer)
{
    FakeServerLink link;
    kel::NotifyList list;
    kel::NotifyCommands commands(link, list);
    // The window works straight on the list and the commands, without a session. It is declared
    // last so that it is destroyed before the model it shows.
    CNotifyDlg window(list, commands, nullptr);
    auto& view = *window.findChild<QTreeView*>(QStringLiteral("players"));
    // Rows are put into the model directly, past the commands, so nothing is sent. They stand as
    // alice, bobby, carol.
    for (const char* player : {"carol", "bobby", "alice"})
        list.insertAtTop(QLatin1String(player), kel::NotifyList::Waiting);
    view.setCurrentIndex(list.index(1, 0)); // bobby
    // With dave on top, bobby moves from row 1 to row 2, and back to row 1 once row 0 is removed.
    // The list and the view each have to follow, or the buttons would act on a row other than the
    // one shown as current.
    list.insertAtTop(QStringLiteral("dave"), kel::NotifyList::Waiting);
    EXPECT_EQ(list.name(list.selected()), QStringLiteral("bobby"));
    EXPECT_EQ(view.currentIndex().row(), list.selected());
    list.removeAt(0);
    EXPECT_EQ(list.name(list.selected()), QStringLiteral("bobby"));
    EXPECT_EQ(view.currentIndex().row(), list.selected());
}

} // namespace
