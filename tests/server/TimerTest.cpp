// The connection timers and the spacing of commands, in virtual time over
// loopback TCP.

#include "DocHarness.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

void logIn(DocHarness& h, ScriptedPeer& peer)
{
    peer.send("Login: ").expect("ann").send("Password: ").expect("annpw").send("\r\nWelcome, ann.\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("ann"), QStringLiteral("annpw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));
}

// Writes a line straight to the client's socket, past its send queue, and
// waits until the peer has it: what the client sent before it has arrived by
// then, so a line missing in front of the mark was not sent.
void sendMark(DocHarness& h, ScriptedPeer& peer, const QByteArray& mark)
{
    QTcpSocket* socket = h.doc->findChild<QTcpSocket*>();
    ASSERT_TRUE(socket);
    socket->write(mark + "\r\n");
    socket->flush();
    ASSERT_TRUE(h.waitFor([&] { return peer.receivedLines().contains(mark); }));
}

TEST(Timers, ArmedAtLogInFromTheAccountSettingsAndSendTheirCommands)
{
    DocHarness h(QStringLiteral("IGS"), true);
    for (const char* key : {"Keep Alive", "Auto-update Who", "Auto-update User", "Auto-update Games"})
        h.profile.values[QStringLiteral("IGS User ann/") + QLatin1String(key)] = 1;
    h.profile.values[QStringLiteral("IGS User ann/Rating")] = QStringLiteral("4k-6k");
    ScriptedPeer peer;
    logIn(h, peer);

    EXPECT_EQ(h.manual.dueAt(timer::KeepAlive), 30000);
    EXPECT_EQ(h.manual.dueAt(timer::WhoRefresh), 84350);
    EXPECT_EQ(h.manual.dueAt(timer::UserRefresh), 112108);
    EXPECT_EQ(h.manual.dueAt(timer::GamesRefresh), 205270);
    EXPECT_FALSE(h.manual.isRunning(timer::AutoCommand));

    h.manual.advance(205270);
    ASSERT_TRUE(peer.waitForLines(2 + 10));
    // In time order; on IGS the lists ask only near the user's rank.
    EXPECT_EQ(peer.receivedLines().mid(2), QList<QByteArray>({"ayt", "ayt", "who 4k-6k o", "ayt", "user 4k-6k", "ayt",
                                                              "ayt", "who 4k-6k o", "ayt", "games"}));
    EXPECT_EQ(h.manual.dueAt(timer::GamesRefresh), 2 * 205270);

    // The automatic command, armed by its menu command.
    h.doc->record().m_bAutoCommand = true;
    h.doc->record().m_strAutoCommand = QStringLiteral("uptime");
    h.doc->record().m_nAutoCommandInterval = 1000;
    h.doc->ArmConnectionTimer(timer::AutoCommand);
    h.manual.advance(1000);
    ASSERT_TRUE(h.waitFor([&] { return peer.receivedLines().contains("uptime"); }));
    EXPECT_TRUE(h.terminal().endsWith(QStringLiteral("[Kelvara auto-command] uptime\r\n")));

    // A timer whose flag went off is not armed again.
    h.doc->record().m_bKeepAlive = false;
    h.manual.advance(30000);
    EXPECT_FALSE(h.manual.isRunning(timer::KeepAlive));

    h.doc->CloseConnection();
    for (int id : {timer::WhoRefresh, timer::UserRefresh, timer::GamesRefresh, timer::AutoCommand})
        EXPECT_FALSE(h.manual.isRunning(id)) << id;
}

TEST(Timers, WithoutARatingTheListsAskForEveryone)
{
    DocHarness h(QStringLiteral("NNGS"), true);
    h.profile.values[QStringLiteral("NNGS User ann/Auto-update Who")] = 1;
    h.profile.values[QStringLiteral("NNGS User ann/Rating")] = QStringLiteral("5k");
    ScriptedPeer peer;
    logIn(h, peer);
    h.manual.advance(84350);
    ASSERT_TRUE(peer.waitForLines(3));
    EXPECT_EQ(peer.receivedLines().last(), QByteArray("who all o"));
}

TEST(Timers, BannerCommandsKeepTheirSpacing)
{
    DocHarness h(QStringLiteral("IGS"), true);
    ScriptedPeer peer;
    logIn(h, peer);
    h.doc->record().m_strLanguage = QStringLiteral("default");
    h.doc->record().m_nDefaultChannel = 7;
    peer.send("IGS entry on 03 - 02 - 2014\r\n\xff\xfc\x01#> ").expect("toggle client on");
    ASSERT_TRUE(peer.waitUntilDone());
    h.doc->SendCommand(QStringLiteral("who"), false); // typed meanwhile: waits its turn

    // "toggle quiet on" may leave only 200 ms after "toggle client on".
    EXPECT_TRUE(h.manual.isRunning(timer::SendQueue));
    h.manual.advance(199);
    sendMark(h, peer, "mark at 199 ms");
    h.manual.advance(2);
    ASSERT_TRUE(peer.waitForLines(7));
    EXPECT_EQ(peer.receivedLines().mid(2),
              QList<QByteArray>({"toggle client on", "mark at 199 ms", "toggle quiet on", "toggle client on", "who"}));

    // The version line: language, 500 ms, the channel, 300 ms, the channel again.
    h.doc->record().m_bClientMode = true;
    peer.send("39 IGS 9.0\r\n1 5\r\n");
    ASSERT_TRUE(peer.waitForLines(8));
    EXPECT_EQ(peer.receivedLines().last(), QByteArray("language english"));
    for (const int pause : {500, 300}) {
        const int before = int(peer.receivedLines().size());
        h.manual.advance(pause - 1);
        const QByteArray mark = "mark at " + QByteArray::number(pause - 1) + " ms";
        sendMark(h, peer, mark);
        EXPECT_EQ(peer.receivedLines().mid(before), QList<QByteArray>({mark})) << pause;
        h.manual.advance(2);
        ASSERT_TRUE(peer.waitForLines(before + 2));
        EXPECT_EQ(peer.receivedLines().last(), QByteArray("yell \\7"));
    }
    EXPECT_EQ(h.doc->record().m_nChannel, 7);
}

} // namespace
} // namespace kel::test
