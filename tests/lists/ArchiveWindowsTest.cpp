/*
 * Drives the result and stored list windows against a fake link: recorded server lines go in, and
 * the tests look at the popup items, the commands sent, the questions asked and the text passed to
 * the terminal. A test adds lines, flushes the model so that the waiting rows go in, selects a row
 * and then builds the popup or triggers one of its items. The stored tests also share a static
 * flag of StoredListModel, which their fixture sets around every test.
 */
#include "lists/ResultDlg.h"
#include "lists/ResultListModel.h"
#include "lists/StoredDlg.h"
#include "lists/StoredListModel.h"

#include "ListWindowFixture.h"
#include "ServerLines.h"
#include "server/QtPrinters.h"

#include <QHeaderView>

#include <gtest/gtest.h>

using namespace kel;
using namespace kel::test;

namespace {

const QString MailQuestion = u"Would you like this sgf file to be mailed to you?"_qs;

// A result window that is already filled when the test body starts. The server name given to the
// link decides which recorded session supplies the rows.
struct ResultWindow
{
    explicit ResultWindow(const char* server = "IGS") : t(server), dlg(t.link, t.profile, t.prompter)
    {
        const QString file = t.link.record().isIgs() ? u"igs/session-lists.txt"_qs : u"nngs/12-after-games.log"_qs;
        for (const QString& line : blockLines(transcriptLines(file), u"25 File"_qs))
            dlg.addLine(line);
        // Puts the waiting rows into the model at once, so the tests can select rows without
        // running the event loop.
        dlg.model().flush();
    }

    // Must stay above dlg: members are built in the order of declaration, and the dialog's
    // constructor is given the link, profile and prompter held here.
    ListLink t;
    CResultDlg dlg;
};

TEST(ResultWindow, PopupItemsAndTheirRules)
{
    ResultWindow w;
    std::unique_ptr<QMenu> menu(w.dlg.buildPopup());
    const QStringList items = {"&Teach", "&Mail Me", "-", "Stats &Winner", "Stats &Loser"};
    EXPECT_EQ(itemTexts(*menu), items);
    // No row is selected yet, so there is no game for a command to name and every item is
    // disabled.
    EXPECT_TRUE(enabledItems(*menu).isEmpty());
    w.dlg.selectRow(0);
    // The states are read from a newly built popup, so each change of selection or connection is
    // followed by another buildPopup(). reset() deletes the menu before it.
    menu.reset(w.dlg.buildPopup());
    EXPECT_EQ(enabledItems(*menu), (QStringList{"&Teach", "&Mail Me", "Stats &Winner", "Stats &Loser"}));
    // The row stays selected here; the lost connection alone is enough to disable all items.
    w.t.link.record().m_bConnected = false;
    menu.reset(w.dlg.buildPopup());
    EXPECT_TRUE(enabledItems(*menu).isEmpty());
}

TEST(ResultWindow, OtherServersHaveNoTeach)
{
    ResultWindow w("NNGS");
    w.dlg.selectRow(0);
    std::unique_ptr<QMenu> menu(w.dlg.buildPopup());
    EXPECT_EQ(itemTexts(*menu), (QStringList{"&Mail Me", "-", "Stats &Winner", "Stats &Loser"}));
}

TEST(ResultWindow, CommandsNameTheRecordWhiteFirst)
{
    ResultWindow w;
    w.dlg.selectRow(2); // kestrel (B) beat fenwick (W): B+12.5 01-21-40
    choose(w.dlg, u"&Teach"_qs);
    // Teach does more than send its command: it also sets the game mode in the link's record.
    EXPECT_EQ(w.t.link.record().m_nGameMode, 2);
    choose(w.dlg, u"&Mail Me"_qs);
    // From here the prompter answers no. The second Mail Me still asks but sends nothing, so five
    // choices give four commands and two questions.
    w.t.prompter.reply = false;
    choose(w.dlg, u"&Mail Me"_qs);
    choose(w.dlg, u"Stats &Winner"_qs);
    choose(w.dlg, u"Stats &Loser"_qs);
    // The record name goes by colour, White first, which puts the loser fenwick in front. The two
    // stats items go by result instead: kestrel as winner, fenwick as loser.
    EXPECT_EQ(w.t.sentTexts(), (QStringList{"teach fenwick-kestrel-01-21-40", "mail me fenwick-kestrel-01-21-40",
                                            "stats kestrel", "stats fenwick"}));
    EXPECT_EQ(w.t.prompter.asked, (QStringList{MailQuestion, MailQuestion}));
    QList<bool> echoes;
    for (const FakeServerLink::Sent& sent : w.t.link.sent)
        echoes.append(sent.echo);
    // In the order sent: teach, mail me, stats, stats. Only the mail command is echoed.
    EXPECT_EQ(echoes, (QList<bool>{false, true, false, false}));
}

TEST(ResultWindow, DoubleClickTeachesOnEveryServer)
{
    ResultWindow w("NNGS");
    // Emitting the signal directly needs neither a visible window nor a mouse position. The
    // command goes out although the popup on this server has no Teach item.
    emit w.dlg.doubleClicked(w.dlg.model().index(0, 0));
    EXPECT_EQ(w.t.sentTexts(), QStringList{"teach bobby-alice-202612181444"});
    EXPECT_EQ(w.t.link.record().m_nGameMode, 2);
}

TEST(ResultWindow, ClearedForANewBlockAndSortedByRank)
{
    ResultWindow w;
    // Stands in for a click on the column header, which is what starts the sort.
    emit w.dlg.horizontalHeader()->sectionClicked(ResultListModel::LoserRank);
    EXPECT_EQ(w.dlg.model().row(0).loser, u"gunkan"_qs);
    EXPECT_EQ(w.dlg.model().row(3).loser, u"ashwood"_qs);
    w.dlg.clear();
    EXPECT_EQ(w.dlg.model().rowCount(), 0);
}

TEST(ResultWindow, Screenshot)
{
    ResultWindow w;
    w.dlg.resize(600, 160);
    w.dlg.show();
    saveListScreenshot(w.dlg.grab().toImage(), u"results-list"_qs);
}

// ---- stored

class StoredWindowTest : public testing::Test
{
protected:
    // The flag is static and outlives every model, so a listing left without its summary by one
    // test could change how the next test's first line is taken. Setting it before and after keeps
    // the tests independent of their order.
    void SetUp() override { StoredListModel::setFresh(true); }
    void TearDown() override { StoredListModel::setFresh(true); }

    // The IGS stored and sgf replies as the dispatcher hands them over.
    static QStringList storedReply() { return linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 18); }
    // The sgf entries with the mark that tells them from stored games added to each line. In the
    // model their index ends in an s instead, as in fenwick-kestrel-01-21-40s.
    static QStringList sgfReply()
    {
        QStringList lines;
        for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 43))
            lines.append(line + u" (sgf)"_qs);
        return lines;
    }
    // Finds a row by its index text, because rows do not stand in the order in which the lines
    // came. Gives -1 if there is no such entry.
    static int rowOf(const CStoredDlg& dlg, const char* index)
    {
        for (int r = 0; r < dlg.model().rowCount(); ++r)
            if (dlg.model().row(r).index == QLatin1String(index))
                return r;
        return -1;
    }
};

// The whole popup on IGS. The ampersands are Qt's mnemonic marks and belong to the texts compared.
const QStringList StoredItems = {"Loo&k",    "&Load", "&Request",     "&Teach",
                                 "&Mail Me", "-",     "Stats &White", "Stats &Black"};

TEST_F(StoredWindowTest, ItemsByTheKindOfEntry)
{
    ListLink t;
    CStoredDlg dlg(t.link, t.profile, t.prompter);
    for (const QString& line : storedReply())
        dlg.addLine(line);
    dlg.addLine(u"hamlin-kestrel"_qs); // after the summary: a new list
    // One line can hold several entries. This one adds a stored game and an indexed record, which
    // with hamlin-kestrel makes the three rows expected below; the first reply's rows are gone.
    dlg.addLine(u"ashwood-kestrel      kestrel-hirame5-02-11-07"_qs);
    dlg.model().flush();
    ASSERT_EQ(dlg.model().rowCount(), 3);
    // The summary line becomes no row but goes to the terminal, with a line end added.
    EXPECT_EQ(t.view.terminal, QStringList{"Found 3 stored games.\r\n"});

    std::unique_ptr<QMenu> menu(dlg.buildPopup());
    EXPECT_EQ(itemTexts(*menu), StoredItems);
    EXPECT_TRUE(enabledItems(*menu).isEmpty());
    EXPECT_EQ(dlg.rowKind(), StoredKind::None);

    dlg.selectRow(rowOf(dlg, "ashwood-kestrel"));
    EXPECT_EQ(dlg.rowKind(), StoredKind::OwnStored);
    menu.reset(dlg.buildPopup());
    // Load is enabled only for the user's own stored game; the other kinds below do not offer it.
    EXPECT_EQ(enabledItems(*menu), (QStringList{"Loo&k", "&Load", "Stats &White", "Stats &Black"}));

    dlg.selectRow(rowOf(dlg, "hamlin-kestrel"));
    EXPECT_EQ(dlg.rowKind(), StoredKind::OtherStored);
    menu.reset(dlg.buildPopup());
    EXPECT_EQ(enabledItems(*menu), (QStringList{"Loo&k", "Stats &White", "Stats &Black"}));

    dlg.selectRow(rowOf(dlg, "kestrel-hirame5-02-11-07"));
    EXPECT_EQ(dlg.rowKind(), StoredKind::IndexedRecord);
    menu.reset(dlg.buildPopup());
    // An indexed record can be neither looked at nor loaded, only requested; the stats items work
    // for each kind of entry here.
    EXPECT_EQ(enabledItems(*menu), (QStringList{"&Request", "Stats &White", "Stats &Black"}));
    choose(dlg, u"&Request"_qs);
    EXPECT_EQ(t.sentTexts(), QStringList{"request kestrel-hirame5-02-11-07"});
}

TEST_F(StoredWindowTest, SgfEntriesTeachAndMailWithoutTheirMark)
{
    ListLink t;
    CStoredDlg dlg(t.link, t.profile, t.prompter);
    for (const QString& line : sgfReply())
        dlg.addLine(line);
    dlg.model().flush();
    ASSERT_EQ(dlg.model().rowCount(), 3);
    EXPECT_EQ(t.view.terminal, QStringList{"There are 3 sgf games.\r\n"});
    dlg.selectRow(rowOf(dlg, "fenwick-kestrel-01-21-40s"));
    EXPECT_EQ(dlg.rowKind(), StoredKind::SgfRecord);
    std::unique_ptr<QMenu> menu(dlg.buildPopup());
    EXPECT_EQ(enabledItems(*menu), (QStringList{"&Teach", "&Mail Me", "Stats &White", "Stats &Black"}));
    choose(dlg, u"&Teach"_qs);
    choose(dlg, u"&Mail Me"_qs);
    choose(dlg, u"Stats &White"_qs);
    choose(dlg, u"Stats &Black"_qs);
    // The trailing s of the index is dropped from both commands, since it is the list's mark and
    // not part of the record's name.
    EXPECT_EQ(t.sentTexts(), (QStringList{"teach fenwick-kestrel-01-21-40", "mail me fenwick-kestrel-01-21-40",
                                          "stats fenwick", "stats kestrel"}));
    EXPECT_EQ(t.link.record().m_nGameMode, 2);
    EXPECT_EQ(t.prompter.asked, QStringList{MailQuestion});
    // Unlike in the result window, the mail command is not echoed here either.
    for (const FakeServerLink::Sent& sent : t.link.sent)
        EXPECT_FALSE(sent.echo);
}

TEST_F(StoredWindowTest, OtherServersHaveNoRequestNorTeach)
{
    ListLink t("NNGS");
    // Makes the user one of the two players of bobby-alice, the stored game that is loaded below.
    t.link.record().m_strUserId = QStringLiteral("alice");
    CStoredDlg dlg(t.link, t.profile, t.prompter);
    // What NNGS sends for "stored bobby", through the dispatcher and the
    // information-line interpreter.
    dlg.addLine(u"               bobby-alice"_qs);
    dlg.addLine(u"Found 1 stored games."_qs);
    dlg.model().flush();
    dlg.selectRow(0);
    std::unique_ptr<QMenu> menu(dlg.buildPopup());
    EXPECT_EQ(itemTexts(*menu), (QStringList{"Loo&k", "&Load", "&Mail Me", "-", "Stats &White", "Stats &Black"}));
    choose(dlg, u"&Load"_qs);
    // A double click looks at the game, even at one that could be loaded.
    emit dlg.doubleClicked(dlg.model().index(0, 0));
    EXPECT_EQ(t.sentTexts(), (QStringList{"load bobby-alice", "look bobby-alice"}));
}

TEST_F(StoredWindowTest, DoubleClickLooksOnlyAtStoredGames)
{
    ListLink t;
    CStoredDlg dlg(t.link, t.profile, t.prompter);
    // The later entry lands on top: hamlin-kestrel is row 0 and the indexed record row 1.
    dlg.addLine(u"kestrel-hirame5-02-11-07 hamlin-kestrel"_qs);
    dlg.model().flush();
    // Sends nothing, so the look command from the next double click is the only one in the list.
    emit dlg.doubleClicked(dlg.model().index(1, 0)); // the indexed record
    emit dlg.doubleClicked(dlg.model().index(0, 0));
    EXPECT_EQ(t.sentTexts(), QStringList{"look hamlin-kestrel"});
}

TEST_F(StoredWindowTest, Screenshot)
{
    ListLink t("NNGS");
    t.link.record().m_strUserId = QStringLiteral("alice");
    CStoredDlg dlg(t.link, t.profile, t.prompter);
    const QStringList lines = transcriptLines(u"nngs/12-after-games.log"_qs);
    const qsizetype listing = lines.indexOf(u"9 Completed games for alice:"_qs);
    // indexOf() gives -1 if the heading is not found, and the loop would then start at the top of
    // the transcript.
    ASSERT_GE(listing, 0);
    // Every entry has a hyphen in its name, so the first line without one ends the listing. mid(2)
    // cuts off the line code and its blank.
    for (qsizetype i = listing + 1; lines[i].contains(u'-'); ++i)
        dlg.addLine(lines[i].mid(2) + u" (sgf)"_qs);
    dlg.model().flush();
    emit dlg.horizontalHeader()->sectionClicked(StoredListModel::Index);
    dlg.resize(460, 120);
    dlg.show();
    saveListScreenshot(dlg.grab().toImage(), u"stored-list"_qs);
}

} // namespace
