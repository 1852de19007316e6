/*
 * Runs one notify update over a real document and a scripted server to show that the second
 * request waits in the send queue. The clock is manual: the test logs in, updates, reads when the
 * queue timer is due and moves the time on itself, so no real 400 ms pass.
 */
#include "lists/NotifyCommands.h"
#include "lists/NotifyList.h"

#include "server/DocHarness.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

// The second "notify" of an update reaches an IGS server 400 ms after the
// first, by the document's send queue, with nothing waiting on the spot.
TEST(NotifyLoopback, UpdateOfAPlayerNotOnSendsAgain400MsLater)
{
    kel::test::DocHarness h(QStringLiteral("IGS"), /*manualTime=*/true);
    kel::test::ScriptedPeer peer;
    peer.send("Login: ").expect("ann").send("Password: ").expect("annpw").send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("ann"), QStringLiteral("annpw")));
    ASSERT_TRUE(h.waitFor([&] { return h.doc->record().m_bConnected; }));

    kel::NotifyList list;
    kel::NotifyCommands commands(*h.doc, list);
    commands.add(QStringLiteral("kestrel"));
    list.setStatus(0, kel::NotifyList::NotOn);
    // The add has already sent one "notify kestrel", so the count starts after the lines received
    // so far.
    const qsizetype before = peer.receivedLines().size();
    const qint64 updatedAt = h.manual.nowMs();
    commands.update();

    const auto notifies = [&] { return peer.receivedLines().mid(before).count("notify kestrel"); };
    ASSERT_TRUE(h.waitFor([&] { return notifies() == 1; })) << "the first at once";
    const std::optional<qint64> due = h.manual.dueAt(kel::timer::SendQueue);
    ASSERT_TRUE(due.has_value()) << "the second waits in the queue";
    // The due time may lie later than the pause asks for, but not earlier.
    EXPECT_GE(*due - updatedAt, kel::NotifyCommands::SecondSendPauseMs);
    h.manual.advance(kel::NotifyCommands::SecondSendPauseMs);
    EXPECT_TRUE(h.waitFor([&] { return notifies() == 2; }));
    EXPECT_EQ(list.status(0), kel::NotifyList::Waiting);
}

} // namespace
