// A burst of server text is handled over several turns of the event loop:
// every line once, in the order received, a question open in one line
// holding the rest, a close in one line ending the rest.
#include "DocHarness.h"

#include <QThread>

#include <gtest/gtest.h>

namespace kel::test {
namespace {

constexpr int BurstLines = 20000;

QByteArray burst(int lines, int from = 0)
{
    QByteArray bytes;
    for (int i = from; i < from + lines; ++i)
        bytes += "9 line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

QStringList burstEvents(int lines, int from = 0)
{
    QStringList events;
    for (int i = from; i < from + lines; ++i)
        events << QStringLiteral("infoOther:line %1").arg(i);
    return events;
}

// Logs in to the peer, which then sends `after`.
void logIn(DocHarness& h, ScriptedPeer& peer)
{
    peer.send("Login: ").expect("gil").send("\r\n1 1\r\n").expect("gilpw").send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("gil"), QStringLiteral("gilpw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));
}

// A handler that takes longer than a turn may last.
void outlastTheTurn()
{
    QThread::msleep(10);
}

TEST(ReceiveTurns, EveryLineOnceInOrderWithTheEventLoopRunningBetween)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    const qsizetype before = h.log.size();
    qsizetype handledWhenTheLoopRan = -1;
    h.consumers.onLine = [&](const QString& event) {
        if (event != QLatin1String("infoOther:line 0"))
            return;
        // Posted while the first line is handled: it runs before the next
        // line is, since that line waits for the next turn.
        QMetaObject::invokeMethod(
            h.doc.get(), [&] { handledWhenTheLoopRan = h.log.size() - before; }, Qt::QueuedConnection);
        outlastTheTurn();
    };
    peer.send(burst(BurstLines));
    ASSERT_TRUE(h.waitFor([&] { return h.log.size() - before >= BurstLines; }, 60000));

    EXPECT_EQ(h.log.mid(before).filter(QStringLiteral("infoOther:")), burstEvents(BurstLines));
    EXPECT_EQ(handledWhenTheLoopRan, 1);
    EXPECT_EQ(h.consumers.maxDepth, 1);
}

// A question opened by a line (its nested event loop) holds every later
// line, those already received and those arriving meanwhile, until it is
// answered; then they follow in order.
TEST(ReceiveTurns, AQuestionInTheMiddleOfATurnHoldsTheRest)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    const qsizetype before = h.log.size();
    bool quietWhileOpen = false;
    bool lateWaited = false;
    h.consumers.onLine = [&](const QString& event) {
        if (event == QLatin1String("infoOther:line 0"))
            outlastTheTurn(); // the next turns are scheduled ones
        if (event != QLatin1String("infoOther:line 100"))
            return;
        outlastTheTurn();
        const qsizetype open = h.log.size();
        peer.send(burst(1, BurstLines));
        QTcpSocket* socket = h.doc->findChild<QTcpSocket*>();
        lateWaited = peer.waitUntilDelivered() && h.waitFor([&] { return socket->bytesAvailable() > 0; });
        QTest::qWait(50);
        quietWhileOpen = h.log.size() == open;
    };
    peer.send(burst(BurstLines));
    ASSERT_TRUE(h.waitFor([&] { return h.log.size() - before >= BurstLines + 1; }, 60000));

    EXPECT_TRUE(lateWaited);
    EXPECT_TRUE(quietWhileOpen);
    EXPECT_EQ(h.log.mid(before).filter(QStringLiteral("infoOther:")), burstEvents(BurstLines + 1));
    EXPECT_EQ(h.consumers.maxDepth, 1);
}

TEST(ReceiveTurns, ACloseInTheMiddleEndsTheRest)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    const qsizetype before = h.log.size();
    h.consumers.onLine = [&](const QString& event) {
        if (event == QLatin1String("infoOther:line 0"))
            outlastTheTurn();
        if (event == QLatin1String("infoOther:line 100"))
            h.doc->CloseConnection();
    };
    peer.send(burst(BurstLines));
    ASSERT_TRUE(peer.waitForClientClose());
    // Turns scheduled before the close find nothing left to do.
    QTest::qWait(100);

    EXPECT_EQ(h.log.mid(before).filter(QStringLiteral("infoOther:")), burstEvents(101));
    EXPECT_EQ(h.signalsSeen.count(QStringLiteral("disconnected")), 1);
    EXPECT_TRUE(h.prompter.asked.filter(QStringLiteral("Connection lost")).isEmpty());
}

// A server that sends a burst and closes: every line is handled, over
// several turns, before the connection is taken as lost, once.
TEST(ReceiveTurns, AServerCloseAfterABurstComesAfterItsLastLine)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    const qsizetype before = h.log.size();
    h.consumers.onLine = [&](const QString& event) {
        if (event == QLatin1String("infoOther:line 0"))
            outlastTheTurn();
    };
    qsizetype handledWhenLost = -1;
    h.prompter.whileOpen = [&](const QString& text) {
        if (text == QLatin1String("Connection lost"))
            handledWhenLost = h.log.mid(before).filter(QStringLiteral("infoOther:")).size();
    };
    peer.send(burst(BurstLines)).closeConnection();
    ASSERT_TRUE(peer.waitUntilDone());
    ASSERT_TRUE(h.waitFor([&] { return h.signalsSeen.contains(QStringLiteral("disconnected")); }, 60000));

    EXPECT_EQ(handledWhenLost, BurstLines);
    EXPECT_EQ(h.log.mid(before).filter(QStringLiteral("infoOther:")), burstEvents(BurstLines));
    EXPECT_EQ(h.prompter.asked.count(QStringLiteral("Connection lost")), 1);
}

} // namespace
} // namespace kel::test
