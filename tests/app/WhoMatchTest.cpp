// The whole program finding an opponent: it logs in to a scripted IGS, the
// user asks the who list for everyone, picks a 5k player from the tree and
// chooses Match; the match request reaches the document's views.
#include "ProgramSession.h"
#include "app/MainFrame.h"
#include "common/ViewFanOut.h"
#include "lists/DspView.h"
#include "lists/WhoDlg.h"

#include <QAction>
#include <QMenu>
#include <QTreeView>

namespace {

using kel::test::TranscriptStep;

struct MatchWindowStandIn : kel::DocumentView
{
    bool showMatchRequest(const QString& terms, kel::MatchRequestKind kind) override
    {
        requests.append(terms);
        kinds.append(kind);
        return true;
    }
    QStringList requests;
    QList<kel::MatchRequestKind> kinds;
};

// The who reply of the IGS list session: its first client line and the
// server's bytes up to the next one.
QByteArray whoReply(QByteArray& awaited)
{
    QByteArray bytes;
    int clientLines = 0;
    for (const TranscriptStep& step :
         kel::test::parseSession(kel::test::readData(QStringLiteral("server/igs/session-lists.txt")))) {
        if (step.kind == TranscriptStep::ClientLine) {
            if (++clientLines == 2)
                break;
            awaited = step.bytes;
        } else if (clientLines == 1) {
            bytes += step.bytes;
        }
    }
    return bytes;
}

} // namespace

TEST(WhoMatch, APlayerPickedFromTheWhoListGetsAMatchRequest)
{
    kel::test::LoggedInProgram program;
    ASSERT_TRUE(logIn(program));
    kel::test::ScriptedPeer& peer = program.peer;
    CKelApp& app = program.app;

    auto* lists = qobject_cast<CDspView*>(app.frame().listTabPane());
    ASSERT_NE(lists, nullptr);
    CWhoDlg* who = lists->whoDlg();
    MatchWindowStandIn matchWindow;
    app.document().views().addView(matchWindow);

    // "&Who" with nothing selected asks for everyone looking for a game.
    QByteArray awaited;
    const QByteArray reply = whoReply(awaited);
    ASSERT_EQ(awaited, "who all o");
    peer.expect(awaited).send(reply);
    who->tree()->selectionModel()->clearSelection();
    std::unique_ptr<QMenu> nodeMenu = who->createPopup();
    ASSERT_EQ(nodeMenu->actions().first()->text(), QStringLiteral("&Who"));
    nodeMenu->actions().first()->trigger();
    ASSERT_TRUE(peer.waitUntilDone(10000)) << peer.error().toStdString();

    // fenwick (5k*) is under " 5k" once the trailer has come.
    kel::WhoModel& model = who->model();
    const QModelIndex fiveKyu = model.nodeIndex(kel::who::kyuNode(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(fiveKyu) == 1; }, 5000));
    const QModelIndex fenwick = model.index(0, 0, fiveKyu);
    EXPECT_EQ(fenwick.data().toString(), QStringLiteral("fenwick*     (29s Idle)"));
    EXPECT_EQ(model.playerCount(), 23);

    who->tree()->selectionModel()->select(fenwick, QItemSelectionModel::ClearAndSelect);
    std::unique_ptr<QMenu> playerMenu = who->createPopup();
    QAction* match = playerMenu->actions().at(1);
    ASSERT_EQ(match->text(), QStringLiteral("&Match"));
    ASSERT_TRUE(match->isEnabled());
    match->trigger();

    const kel::ConnectionRecord& record = app.document().record();
    // The user (3k* by the log-in's stats) is the stronger: White.
    ASSERT_EQ(record.m_strRank, QStringLiteral("3k*"));
    ASSERT_EQ(matchWindow.requests.size(), 1);
    EXPECT_EQ(matchWindow.requests[0], QStringLiteral("fenwick W %1 %2 %3 %4")
                                           .arg(record.m_nDefSize)
                                           .arg(record.m_nDefTime)
                                           .arg(record.m_nDefByoTime)
                                           .arg(record.m_nDefByoStones));
    EXPECT_FALSE(peer.receivedLines().contains("match fenwick")); // the match window sends it
}
