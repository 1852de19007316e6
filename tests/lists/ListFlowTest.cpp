// The IGS list replies through the real dispatcher to the four list windows,
// routed by list kind as the list tab view routes them.
#include "lists/DspView.h"
#include "lists/GamesDlg.h"
#include "lists/GamesListModel.h"
#include "lists/ResultDlg.h"
#include "lists/ResultListModel.h"
#include "lists/StoredDlg.h"
#include "lists/StoredListModel.h"
#include "lists/UserDlg.h"
#include "lists/UserListModel.h"
#include "server/LineAssembler.h"
#include "server/ServerDispatcher.h"
#include "server/TelnetFilter.h"

#include "ListWindowFixture.h"
#include "server/QtPrinters.h"
#include "server/ServerFakes.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace kel;
using namespace kel::test;

namespace {

// The list tabs view with its four table lists, fed by the real dispatcher.
struct Lists
{
    explicit Lists(const char* server) : t(server) { t.link.record().m_bClientMode = true; }

    void receive(const QByteArray& bytes)
    {
        assembler.append(filter.filter(bytes));
        while (const auto line = assembler.takeLine())
            dispatcher.HandleServerLine(line->text);
        QApplication::processEvents();
    }

    ListLink t;
    CDspView view{t.link, t.profile, t.prompter};
    CUserDlg& user = *view.userDlg();
    CGamesDlg& games = *view.gamesDlg();
    CResultDlg& results = *view.resultDlg();
    CStoredDlg& stored = *view.storedDlg();
    EventLog log;
    RecordingConsumers consumers{log};
    FakeSound sound;
    ServerDispatcher dispatcher{t.link, sound, consumers};
    TelnetFilter filter;
    LineAssembler assembler;
};

TEST(ListFlow, IgsRepliesFillTheLists)
{
    StoredListModel::setFresh(true);
    Lists w("IGS");
    w.receive(serverBytes(parseSession(readData(u"server/igs/session-lists.txt"_qs))));

    EXPECT_EQ(w.games.model().rowCount(), 10);
    EXPECT_EQ(w.games.model().row(0).white, u"ordinal"_qs);
    EXPECT_EQ(w.user.model().rowCount(), 12);
    EXPECT_EQ(w.user.model().row(0).name, u"pelerin"_qs);
    EXPECT_EQ(w.results.model().rowCount(), 4);
    EXPECT_EQ(w.results.model().row(0).loser, u"ashwood"_qs);
    // The sgf reply came after the stored one and replaced it.
    ASSERT_EQ(w.stored.model().rowCount(), 3);
    EXPECT_EQ(w.stored.model().row(0).index, u"kestrel-gunkan-28-19-02s"_qs);
    EXPECT_TRUE(w.t.view.terminal.contains(u"Found 3 stored games.\r\n"_qs));
    EXPECT_TRUE(w.t.view.terminal.contains(u"There are 3 sgf games.\r\n"_qs));
    EXPECT_TRUE(w.t.view.tabs.contains(ListKind::Results));
    EXPECT_TRUE(w.t.view.tabs.contains(ListKind::Stored));
    StoredListModel::setFresh(true);
}

// The other servers' user list: information lines after its heading, up
// to the prompt.
TEST(ListFlow, OtherServersUserListComesAsInformationLines)
{
    Lists w("NNGS");
    w.receive(QByteArrayLiteral("9  Info     Name       Rank  19  9  Idle Rank Info\r\n"
                                "9  -------- ---------- ---- --- --- ---- ---------\r\n"
                                "9  Q  -- -- alice       3k*  12   3   5s  3k* [established]\r\n"
                                "9     --  1 bobby       NR    0   0  12m  NR\r\n"
                                "1 5\r\n"
                                "9 alice is here.\r\n"));
    ASSERT_EQ(w.user.model().rowCount(), 2);
    EXPECT_EQ(w.user.model().row(0).name, u"bobby"_qs);
    EXPECT_EQ(w.user.model().row(0).playing, u"1"_qs);
    EXPECT_EQ(w.user.model().row(1).name, u"alice"_qs);
    EXPECT_EQ(w.user.model().row(1).flags, u"-Q-"_qs);
    EXPECT_EQ(w.user.model().row(1).won, u"12"_qs);
}

} // namespace
