/*
 * Builds the user and games windows on a fake link, fills them with recorded server lines and
 * checks their popups, the commands they send and how rows sort and clear. Added lines wait in the
 * model until flush() or the event loop turns them into rows, so the fixtures flush before a test
 * selects anything. A popup reflects the selection and the connection at the moment buildPopup()
 * runs; a test that changes either builds a new menu.
 */
#include "lists/GamesDlg.h"
#include "lists/GamesListModel.h"
#include "lists/UserDlg.h"
#include "lists/UserListModel.h"

#include "ListWindowFixture.h"
#include "ServerLines.h"
#include "server/QtPrinters.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

using namespace kel;
using namespace kel::test;

namespace {

// The texts include the "&" of the keyboard mnemonic, and "-" stands for a separator, so choose()
// and the comparisons need them exactly like this.
const QStringList UserIgsItems = {"&Stats", "&Result", "&Match", "Sgf &File", "&Index", "-", "&Ob/Unob", "&Trail"};

// Row of the player with exactly that name, or -1 when there is none; the row has to be looked up
// anew after sorting.
int rowOf(const UserListModel& model, const char* name)
{
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.row(r).name == QLatin1String(name))
            return r;
    return -1;
}

struct UserWindow
{
    // The rows come from the IGS session whatever server is named; the argument changes the popup
    // and the form of the commands, not the players.
    explicit UserWindow(const char* server = "IGS") : t(server), dlg(t.link, t.profile)
    {
        for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 42))
            dlg.addLine(line);
        dlg.model().flush();
    }
    void select(const char* name) { dlg.selectRow(rowOf(dlg.model(), name)); }

    // Has to be declared before dlg, which is built from its link and profile.
    ListLink t;
    CUserDlg dlg;
};

TEST(UserWindow, PopupItemsAndTheirRules)
{
    UserWindow w;
    std::unique_ptr<QMenu> menu(w.dlg.buildPopup());
    EXPECT_EQ(itemTexts(*menu), UserIgsItems);
    EXPECT_TRUE(enabledItems(*menu).isEmpty()); // nothing selected

    w.select("fenwick"); // not in a game
    menu.reset(w.dlg.buildPopup());
    EXPECT_EQ(enabledItems(*menu), (QStringList{"&Stats", "&Result", "&Match", "Sgf &File", "&Index", "&Trail"}));

    w.select("ashwood"); // plays game 87
    // Compared with fenwick, Match and Ob/Unob change places: a player in a game can be observed
    // but not challenged.
    menu.reset(w.dlg.buildPopup());
    EXPECT_EQ(enabledItems(*menu), (QStringList{"&Stats", "&Result", "Sgf &File", "&Index", "&Ob/Unob", "&Trail"}));

    // The row stays selected, so the missing connection alone disables the items.
    w.t.link.record().m_bConnected = false;
    menu.reset(w.dlg.buildPopup());
    EXPECT_TRUE(enabledItems(*menu).isEmpty());
}

TEST(UserWindow, OtherServersHaveNoIndexNorTrail)
{
    UserWindow w("NNGS");
    w.select("fenwick");
    std::unique_ptr<QMenu> menu(w.dlg.buildPopup());
    EXPECT_EQ(itemTexts(*menu), (QStringList{"&Stats", "&Result", "&Match", "Sgf &File", "-", "&Ob/Unob"}));
}

TEST(UserWindow, CommandsSendSilently)
{
    UserWindow w;
    w.select("ashwood");
    // Match is absent because its terms go to the view; MatchColourByRanks covers it.
    for (const char* item : {"&Stats", "&Result", "Sgf &File", "&Index", "&Ob/Unob", "&Trail"})
        choose(w.dlg, QString::fromLatin1(item));
    // "observe" takes the game number from ashwood's row, 87, where the other commands take the
    // name.
    EXPECT_EQ(w.t.sentTexts(), (QStringList{"stats ashwood", "result -ashwood", "sgf ashwood", "index ashwood",
                                            "observe 87", "trail ashwood"}));
    for (const FakeServerLink::Sent& sent : w.t.link.sent)
        EXPECT_FALSE(sent.echo) << sent.text.toStdString();
    EXPECT_EQ(w.t.view.tabs, (QList<ListKind>{ListKind::Stored}));
}

TEST(UserWindow, ResultWithoutDashElsewhere)
{
    UserWindow w("NNGS");
    w.select("kestrel");
    choose(w.dlg, u"&Result"_qs);
    EXPECT_EQ(w.t.sentTexts(), QStringList{"result kestrel"});
}

TEST(UserWindow, MatchColourByRanks)
{
    // The colour follows from comparing the own rank, 3k*, with the player's: White against the
    // weaker 5k*, Black against the stronger 2k, and the default colour when they are equal. The
    // terms read name, colour, board size, time, byo-yomi time and stones.
    UserWindow w;
    ConnectionRecord& record = w.t.link.record();
    record.m_strRank = QStringLiteral("3k*");
    record.m_strDefColor = QStringLiteral("W");
    record.m_nDefTime = 90;
    record.m_nDefSize = 19;
    record.m_nDefByoTime = 10;

    w.select("fenwick"); // 5k*: weaker
    choose(w.dlg, u"&Match"_qs);
    w.select("AutoDone"); // 2k: stronger
    choose(w.dlg, u"&Match"_qs);
    w.select("hakusan"); // 3k*: the same, so the default colour
    // Set after the first two requests, so 20 appears in the third alone; the record is read when
    // Match is chosen, not when the window is built.
    record.m_nDefByoStones = 20;
    choose(w.dlg, u"&Match"_qs);
    EXPECT_EQ(w.t.view.matchTerms,
              (QStringList{"fenwick W 19 90 10 25", "AutoDone B 19 90 10 25", "hakusan W 19 90 10 20"}));
    EXPECT_EQ(w.t.view.matchKinds, (QList<MatchRequestKind>{MatchRequestKind::OwnMatch, MatchRequestKind::OwnMatch,
                                                            MatchRequestKind::OwnAutomatch}));
}

TEST(UserWindow, DoubleClickAsksForStats)
{
    UserWindow w;
    const int row = rowOf(w.dlg.model(), "kestrel");
    // The signal is emitted directly, without a mouse. The column plays no part, as the row gives
    // the name.
    emit w.dlg.doubleClicked(w.dlg.model().index(row, 3));
    // The second double-click is made off line and must add nothing, hence the single "stats"
    // below.
    w.t.link.record().m_bConnected = false;
    emit w.dlg.doubleClicked(w.dlg.model().index(row, 3));
    EXPECT_EQ(w.t.sentTexts(), QStringList{"stats kestrel"});
}

TEST(UserWindow, HeaderClickSortsAndKeepsTheSelection)
{
    UserWindow w;
    w.select("Tadokoro");
    emit w.dlg.horizontalHeader()->sectionClicked(UserListModel::Idle);
    EXPECT_EQ(w.dlg.model().row(0).idle.trimmed(), u"0s"_qs);
    // The selection follows the player and not the row number, so a command after sorting still
    // goes to the same name.
    EXPECT_EQ(w.dlg.model().row(w.dlg.selectedRow()).name, u"Tadokoro"_qs);
    // A second click on the same header reverses the order, which brings the longest idle time to
    // the top.
    emit w.dlg.horizontalHeader()->sectionClicked(UserListModel::Idle);
    EXPECT_EQ(w.dlg.model().row(0).idle.trimmed(), u"3m"_qs);
}

TEST(UserWindow, HeaderAndTitlesOfTheServer)
{
    UserWindow w;
    w.select("kestrel");
    // A heading announces a new list: it empties the rows and the selection at once, without a
    // flush.
    w.dlg.addLine(u"Name        Info            Country  Rank Won/Lost Obs  Pl Idle Flags Language");
    EXPECT_EQ(w.dlg.model().rowCount(), 0);
    EXPECT_EQ(w.dlg.selectedRow(), -1);

    w.dlg.setColumnTitles(u"19L"_qs, u"9L"_qs, u"Rank Info"_qs);
    EXPECT_EQ(w.dlg.model().headerData(2, Qt::Horizontal).toString(), u"19L"_qs);
    // In this layout the first count, 12, goes into the won column, which is why that column gets
    // the title "19L".
    w.dlg.addOtherLayoutLine(u" Q  -- 12 alice       3k*  12   3   5s  3k* [established]");
    w.dlg.model().flush();
    ASSERT_EQ(w.dlg.model().rowCount(), 1);
    EXPECT_EQ(w.dlg.model().row(0).won, u"12"_qs);
    // Here the row of dashes starts a new list, as the heading does in the IGS layout.
    w.dlg.addOtherLayoutLine(u" -------- ---------- ---- --- --- ---- ---------");
    EXPECT_EQ(w.dlg.model().rowCount(), 0);
}

TEST(UserWindow, ColumnWidthsKeptInTheProfile)
{
    ListLink t;
    // Removed before and after, so the test starts from the default widths and leaves none behind.
    t.profile.remove(u"Kelvara Defaults"_qs, u"UserDlg Window"_qs);
    {
        CUserDlg dlg(t.link, t.profile);
        EXPECT_EQ(dlg.columnWidth(8), 140);
        dlg.setColumnWidth(0, 123);
    }
    // One number for each of the eleven columns, right-aligned to four characters and joined by a
    // blank. The changed 123 is column 0, and the 140 checked above is column 8.
    EXPECT_EQ(t.profile.readText(u"Kelvara Defaults"_qs, u"UserDlg Window"_qs, QString()),
              u" 123   50   45   45   30   30   50   50  140   80   80"_qs);
    CUserDlg again(t.link, t.profile);
    EXPECT_EQ(again.columnWidth(0), 123);
    t.profile.remove(u"Kelvara Defaults"_qs, u"UserDlg Window"_qs);
}

TEST(UserWindow, KeyboardOpensThePopup)
{
    UserWindow w;
    w.dlg.show();
    QTest::keyClick(&w.dlg, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* popup = nullptr;
    // The key press gives no pointer to the menu, so it is looked for among the window's children;
    // a hidden menu does not count.
    for (QMenu* menu : w.dlg.window()->findChildren<QMenu*>())
        if (menu->isVisible())
            popup = menu;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(itemTexts(*popup), UserIgsItems);
    popup->close();
}

TEST(UserWindow, Screenshot)
{
    UserWindow w;
    w.dlg.resize(760, 300);
    w.dlg.show();
    saveListScreenshot(w.dlg.grab().toImage(), u"user-list"_qs);
}

// ---- games

struct GamesWindow
{
    explicit GamesWindow(const char* server = "IGS") : t(server), dlg(t.link, t.profile)
    {
        for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 7))
            dlg.addLine(line);
        dlg.model().flush();
    }
    void select(const char* number)
    {
        // The number column is padded, hence the trimming. A number that is not in the list leaves
        // the selection as it was.
        for (int r = 0; r < dlg.model().rowCount(); ++r)
            if (dlg.model().row(r).number.trimmed() == QLatin1String(number))
                dlg.selectRow(r);
    }

    ListLink t;
    CGamesDlg dlg;
};

TEST(GamesWindow, PopupItemsAndObserveCaption)
{
    GamesWindow w;
    std::unique_ptr<QMenu> menu(w.dlg.buildPopup());
    EXPECT_EQ(itemTexts(*menu),
              (QStringList{"&Ob/Unob", "O&bservers", "-", "Stats White", "Stats Black", "Result White", "Result Black",
                           "Trail White", "Trail Black", "-", "Up&date"}));
    // Updating the list needs a connection but no selected game.
    EXPECT_EQ(enabledItems(*menu), QStringList{"Up&date"});

    w.select("44");
    menu.reset(w.dlg.buildPopup());
    EXPECT_EQ(menu->actions().first()->text(), u"&Observe"_qs);
    // The eleven entries less the two separators.
    EXPECT_EQ(enabledItems(*menu).size(), 9);

    // The caption depends on whether the view already shows game 44 on a board, so the same
    // selection now offers to stop observing.
    w.t.view.gamesOnBoards.insert(44);
    menu.reset(w.dlg.buildPopup());
    EXPECT_EQ(menu->actions().first()->text(), u"U&noberve"_qs);

    w.t.link.record().m_bConnected = false;
    menu.reset(w.dlg.buildPopup());
    EXPECT_TRUE(enabledItems(*menu).isEmpty());
}

TEST(GamesWindow, CommandsSendSilently)
{
    GamesWindow w;
    w.select("203"); // rivulet [ 1k*] vs. Tadokoro [ 1d*]
    for (const char* item : {"&Observe", "O&bservers", "Stats White", "Stats Black", "Result White", "Result Black",
                             "Trail White", "Trail Black", "Up&date"})
        choose(w.dlg, QString::fromLatin1(item));
    EXPECT_EQ(w.t.sentTexts(),
              (QStringList{"observe 203", "all 203", "stats rivulet", "stats Tadokoro", "result -rivulet",
                           "result Tadokoro", "trail rivulet", "trail Tadokoro", "games"}));
    for (const FakeServerLink::Sent& sent : w.t.link.sent)
        EXPECT_FALSE(sent.echo);
}

TEST(GamesWindow, NumbersAsShownAndNamesBeforeTheStar)
{
    ListLink t("NNGS");
    CGamesDlg dlg(t.link, t.profile);
    // The number goes out padded to three characters, giving "observe   7", and the name is cut
    // before its star, so "quarrel*" becomes "quarrel".
    dlg.addLine(u"[ 7]    quarrel* [11k*] vs.    pinewood [13k*] (211   19  2  0.5 10  I) (  0)");
    dlg.model().flush();
    dlg.selectRow(0);
    for (const char* item : {"&Observe", "Stats White", "Result White"})
        choose(dlg, QString::fromLatin1(item));
    EXPECT_EQ(t.sentTexts(), (QStringList{"observe   7", "stats quarrel", "result quarrel"}));
}

TEST(GamesWindow, DoubleClickObserves)
{
    GamesWindow w;
    emit w.dlg.doubleClicked(w.dlg.model().index(0, 5));
    EXPECT_EQ(w.t.sentTexts(), QStringList{"observe 172"});
}

TEST(GamesWindow, HeaderLineEmptiesTheList)
{
    GamesWindow w;
    w.select("44");
    w.dlg.addLine(u"[##]  white name [ rk ]      black name [ rk ] (Move size H Komi BY FR) (###)");
    EXPECT_EQ(w.dlg.model().rowCount(), 0);
    EXPECT_EQ(w.dlg.selectedRow(), -1);
}

TEST(GamesWindow, Screenshot)
{
    ListLink t;
    CGamesDlg dlg(t.link, t.profile);
    for (const QString& line : linesWithCode(transcriptLines(u"igs/captured/04-games-list.raw"_qs), 7))
        dlg.addLine(line);
    // Takes the place of flush() here and so shows that the rows also arrive through the event
    // loop.
    QApplication::processEvents();
    ASSERT_EQ(dlg.model().rowCount(), 302);
    emit dlg.horizontalHeader()->sectionClicked(GamesListModel::Observers);
    emit dlg.horizontalHeader()->sectionClicked(GamesListModel::Observers);
    dlg.resize(640, 360);
    dlg.show();
    saveListScreenshot(dlg.grab().toImage(), u"games-list"_qs);
}

} // namespace
