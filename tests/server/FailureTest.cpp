// Broken connections and bad bytes, over loopback TCP.

#include "DocHarness.h"
#include "QtPrinters.h"
#include "server/TelnetFilter.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace kel::test {
namespace {

// A port on which nothing listens.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free port. The server closes when it goes out of
    // scope, so the number is read before that and belongs to no listener once the caller has it.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Logs alice in through "1 1" (client mode) and leaves the peer waiting.
void logIn(DocHarness& h, ScriptedPeer& peer)
{
    // The script is complete before the client connects, since the peer answers from it as soon as
    // the first bytes are exchanged. The ASSERT macros need a void function and leave only this
    // one, not the calling test.
    peer.send("Login: ").expect("alice").send("\r\n1 1\r\n").expect("alicepw").send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));
}

TEST(Failure, RefusedConnectionAsksUntilNo)
{
    DocHarness h;
    // One answer for each question: two retries and then the end, which makes three attempts in
    // all.
    h.prompter.answers = {true, true, false};
    // True means only that the attempt has started; the refusal comes later, through the event
    // loop.
    ASSERT_TRUE(h.connectTo(closedPort(), QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("disconnected")));

    EXPECT_EQ(h.prompter.asked, QStringList(3, QStringLiteral("Connection failed\nRetry?")));
    EXPECT_FALSE(h.signalsSeen.contains(QStringLiteral("connected")));
    EXPECT_TRUE(h.doc->canConnect());
    EXPECT_TRUE(h.doc->record().m_strPassword.isEmpty());
    EXPECT_EQ(h.doc->record().m_strHost, QStringLiteral("127.0.0.1")); // the dialog's values stay
    // 70000 is above the highest port, 65535, so this call fails at once with a message of its own
    // and does not reach the retry question.
    EXPECT_FALSE(h.doc->ConnectToServer({QStringLiteral("127.0.0.1"), 70000, QStringLiteral("a"), {}, {}, true}));
    EXPECT_EQ(h.prompter.asked.last(), QStringLiteral("Socket creation failed"));
}

TEST(Failure, RetryReachesAServerThatStartedMeanwhile)
{
    DocHarness h;
    const quint16 port = closedPort();
    std::unique_ptr<ScriptedPeer> peer;
    // Runs while the question is open, so the server appears after the refused attempt and before
    // the retry. The check for an existing peer keeps a further question from replacing it.
    h.prompter.whileOpen = [&](const QString& text) {
        if (text.startsWith(QLatin1String("Connection failed")) && !peer) {
            peer = std::make_unique<ScriptedPeer>(port);
            peer->send("Login: ").expect("alice").send("Password: ").expect("alicepw").send("#> ");
        }
    };
    h.prompter.answers = {true};
    ASSERT_TRUE(h.connectTo(port, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));
    ASSERT_TRUE(peer && peer->isListening());
    ASSERT_TRUE(peer->waitForLines(3));
    EXPECT_EQ(peer->receivedLines(), QList<QByteArray>({"alice", "alicepw", "toggle client on"}));
}

// What every broken connection must leave behind: closed, told once,
// settings written, boards released, windows gone, timers stopped. Nothing
// more comes of it: a new log-in goes through, and by then anything the old
// connection still had to report would have arrived.
void expectClosedAfterLoss(DocHarness& h)
{
    EXPECT_EQ(h.prompter.asked.count(QStringLiteral("Connection lost")), 1);
    EXPECT_FALSE(h.doc->record().m_bConnected);
    EXPECT_EQ(h.doc->record().m_nLoginState, 0);
    EXPECT_TRUE(h.doc->canConnect());
    EXPECT_TRUE(h.log.contains(QStringLiteral("releaseGames")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("windowsDestroyed")));
    // The key is made of the server kind and the user name. Callers put 1 there before they log
    // in, so the value must come through both loading and saving unchanged.
    EXPECT_EQ(h.profile.values.value(QStringLiteral("NNGS User alice/Keep Alive")).toInt(), 1);
    // Has meaning only if the harness was built with manual time; otherwise this fake never gets a
    // timer to run.
    EXPECT_FALSE(h.manual.isRunning(timer::KeepAlive));
    EXPECT_EQ(h.signalsSeen.count(QStringLiteral("disconnected")), 1);

    ScriptedPeer next;
    logIn(h, next);
    // The list of signals still holds those of the first connection, so counts and not mere
    // presence tell the two log-ins apart.
    EXPECT_EQ(h.signalsSeen.count(QStringLiteral("loggedIn")), 2);
    EXPECT_EQ(h.prompter.asked.count(QStringLiteral("Connection lost")), 1);
    EXPECT_EQ(h.signalsSeen.count(QStringLiteral("disconnected")), 1);
    EXPECT_TRUE(h.doc->record().m_bConnected);
}

TEST(Failure, ServerClosingTheConnectionIsLostOnce)
{
    DocHarness h(QStringLiteral("NNGS"), true);
    h.profile.values[QStringLiteral("NNGS User alice/Keep Alive")] = 1;
    ScriptedPeer peer;
    logIn(h, peer);
    EXPECT_TRUE(h.manual.isRunning(timer::KeepAlive));
    // The line and the close may arrive together; what was received before the loss must still be
    // handled.
    peer.send("9 last words\r\n").closeConnection();
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("disconnected")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("infoOther:last words")));
    expectClosedAfterLoss(h);
}

TEST(Failure, FailedSendClosesTheConnection)
{
    DocHarness h(QStringLiteral("NNGS"), true);
    h.profile.values[QStringLiteral("NNGS User alice/Keep Alive")] = 1;
    ScriptedPeer peer;
    logIn(h, peer);
    // The client's own end can no longer send.
    QTcpSocket* socket = h.doc->findChild<QTcpSocket*>();
    ASSERT_TRUE(socket);
    // Shuts the sending side below Qt, whose socket object still takes itself for connected. The
    // loss therefore shows only when the next command is written.
    ASSERT_EQ(::shutdown(int(socket->socketDescriptor()), SHUT_WR), 0);
    h.doc->SendCommand(QStringLiteral("who"), true);
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("disconnected")));
    EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"alice", "alicepw"}));
    expectClosedAfterLoss(h);
}

TEST(Failure, EndlessLineIsCutWithOneNotice)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    // One line of 2 + 50 * 4096 = 204802 bytes, more than three times the limit of 65536.
    peer.send("9 ");
    for (int i = 0; i < 50; ++i)
        peer.send(QByteArray(4096, 'x'));
    peer.send("\r\n9 next\r\n");
    ASSERT_TRUE(peer.waitUntilDone());
    ASSERT_TRUE(h.waitFor([&] { return h.log.contains(QStringLiteral("infoOther:next")); }));

    const QStringList cut = h.log.filter(QStringLiteral("infoOther:xxx"));
    ASSERT_EQ(cut.size(), 1);
    // The limit counts the whole line with its code. The dispatcher takes off "9 ", so 65536 - 2 =
    // 65534 characters remain after the event's name.
    EXPECT_EQ(cut.first().size(), QStringLiteral("infoOther:").size() + 64 * 1024 - 2);
    EXPECT_EQ(h.terminal().count(QStringLiteral("longer than 65536 bytes")), 1);
    EXPECT_TRUE(h.doc->record().m_bConnected);
}

// A subnegotiation start without its end costs the bytes of its bound, not
// the rest of the connection, and is told once however often it comes.
TEST(Failure, UnendedSubnegotiationSilencesOnlyItsBound)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    // The number is padded to four digits so that each line has the same length: 7 + 4 + 2 = 13
    // bytes. The calculation of the lost lines depends on this.
    const auto lines = [](int from, int to) {
        QByteArray bytes;
        for (int i = from; i < to; ++i)
            bytes += QByteArrayLiteral("9 line ") + QByteArray::number(i).rightJustified(4, '0') + "\r\n";
        return bytes;
    };
    constexpr int lineBytes = 13; // "9 line 0000\r\n"
    // Gives 26000 bytes in each run. The bound must stay below that, or no line would be left to
    // arrive.
    constexpr int count = 2000;
    peer.send("9 before\r\n\xff\xfa").send(lines(0, count)).send("\xff\xfa" + lines(0, count)).send("9 after\r\n");
    ASSERT_TRUE(peer.waitUntilDone());
    ASSERT_TRUE(h.waitFor([&] { return h.log.contains(QStringLiteral("infoOther:after")); }));

    // Each time, the lines that begin within the bound are lost; every later one arrives.
    const int firstShown = (TelnetFilter::MaxSubnegotiationBytes + lineBytes - 1) / lineBytes;
    QStringList expected;
    for (int i = firstShown; i < count; ++i)
        expected << QStringLiteral("infoOther:line %1").arg(i, 4, 10, QLatin1Char('0'));
    // The list is expected twice because the second start is counted from its own position and
    // costs the same lines again.
    EXPECT_EQ(h.log.filter(QStringLiteral("infoOther:line")), expected + expected);
    EXPECT_TRUE(h.log.contains(QStringLiteral("infoOther:before")));
    const QString notice = QStringLiteral("[The server started a telnet negotiation and did not end it; the "
                                          "%1 bytes after its start are not shown.]\r\n")
                               .arg(TelnetFilter::MaxSubnegotiationBytes);
    EXPECT_EQ(h.terminal().count(notice), 1);
    EXPECT_TRUE(h.doc->record().m_bConnected);
}

TEST(Failure, NulAndTelnetBytesAreDroppedAndLegacyTextDecoded)
{
    DocHarness h;
    ScriptedPeer peer;
    logIn(h, peer);
    // The length is given because the text holds a NUL, at which it would otherwise end. The
    // literals are split after \x01 and \x18 because a hex escape would also swallow the c or d
    // that follows. The last byte, 0xff, begins a telnet command that is finished only by the next
    // send, so the filter has to remember it between reads. What remains of the line is "abcd".
    peer.send(QByteArray("9 a\0b\xff\xfb\x01"
                         "c\xff",
                         10))
        .pause(40)
        .send("\xfd\x18"
              "d\r\n\xff\xfa\x18\x01\xff\xf0"
              "11 \xC8\xC6\xBC\xF6 carol [ 1k]: Game kim vs lee [5]\r\n"
              "11 \xB9\xD9\xB5\xCF \xB5\xCE\xBD\xC7 \xBA\xD0 (12)\r\n");
    ASSERT_TRUE(peer.waitUntilDone());
    // The two kibitz lines are the last ones sent, so once both are there the line before them has
    // been handled too.
    ASSERT_TRUE(h.waitFor([&] { return h.log.filter(QStringLiteral("kibitz:")).size() == 2; }));
    EXPECT_TRUE(h.log.contains(QStringLiteral("infoOther:abcd")));
    EXPECT_EQ(h.log.filter(QStringLiteral("kibitz:")),
              QStringList({QStringLiteral(u"kibitz:훈수 carol [ 1k]: Game kim vs lee [5]"),
                           QStringLiteral(u"kibitz:바둑 두실 분 (12)")}));
}

} // namespace
} // namespace kel::test
