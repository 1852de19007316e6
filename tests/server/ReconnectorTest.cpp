// A link that drops without the user asking, brought back by the
// reconnecting over loopback TCP; its pauses run on virtual time.
#include "DocHarness.h"
#include "QtPrinters.h"
#include "server/Reconnector.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace kel::test {
namespace {

const QString kGivenUpInSilence = QStringLiteral("The server has sent nothing for 30 seconds; the log-in is given up.");

// Logs in as alice with this password ("" is taken as a guest that is asked
// for a password all the same).
void logIn(DocHarness& h, ScriptedPeer& peer, const QByteArray& password = "alicepw")
{
    peer.send("Login: ").expect("alice").send("\r\n1 1\r\n").expect(password).send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QString::fromLatin1(password)));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));
}

// The peer's part of a log-in as alice that the client completes.
ScriptedPeer& acceptLogIn(ScriptedPeer& peer, const QByteArray& password = "alicepw")
{
    return peer.send("Login: ").expect("alice").send("\r\n1 1\r\n").expect(password).send("1 5\r\n");
}

// The kept passwords, answering later as the secret store does.
struct FakeLookup : PasswordLookup
{
    void lookUpPassword(const LoginRequest& login, QObject* receiver, std::function<void(const QString&)> done) override
    {
        asked << login.userId;
        QTimer::singleShot(0, receiver, [done = std::move(done), kept = password] { done(kept); });
    }
    QString password;
    QStringList asked;
};

// The log-in dialog: it stays open while `whileOpen` runs, as its modal
// event loop would, and is then answered with `login`.
struct FakeLoginDialog : LoginRequester
{
    std::optional<LoginRequest> requestLogin() override
    {
        if (whileOpen)
            whileOpen();
        return login;
    }
    std::function<void()> whileOpen;
    LoginRequest login;
};

// The reconnecting of a harness's document, with what it told.
struct Watched
{
    explicit Watched(DocHarness& h) : reconnector(*h.doc, timers)
    {
        QObject::connect(&reconnector, &Reconnector::waiting, [this](int s) { pauses << s; });
        QObject::connect(&reconnector, &Reconnector::attempting, [this] { ++attempts; });
        QObject::connect(&reconnector, &Reconnector::reconnected, [this] { reconnected = true; });
        QObject::connect(&reconnector, &Reconnector::gaveUp, [this](const QString& text) {
            gaveUp = true;
            reason = text;
        });
    }
    ManualTimers timers;
    Reconnector reconnector;
    QList<int> pauses;
    int attempts = 0;
    bool reconnected = false;
    bool gaveUp = false;
    QString reason;
};

int releases(const DocHarness& h)
{
    return static_cast<int>(h.log.count(QStringLiteral("releaseGames")));
}

TEST(Reconnector, PausesGrowToAMinuteForTenMinutes)
{
    std::vector<int> pauses;
    for (int attempt = 0; attempt < 8; ++attempt)
        pauses.push_back(Reconnector::pauseSeconds(attempt));
    EXPECT_EQ(pauses, (std::vector<int>{5, 10, 20, 40, 60, 60, 60, 60}));
}

TEST(Reconnector, ARefusingServerIsTriedWithTheStatedPausesThenGivenUp)
{
    DocHarness h;
    Watched w(h);
    auto peer = std::make_unique<ScriptedPeer>();
    logIn(h, *peer);
    const quint16 port = peer->port();
    peer->stopListening();
    peer->dropAndAcceptNext();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
    // The boards keep their games, and no box stands in the way.
    EXPECT_EQ(releases(h), 0);
    EXPECT_FALSE(h.prompter.asked.contains(QStringLiteral("Connection lost")));

    while (!w.gaveUp) {
        const qsizetype before = w.pauses.size();
        w.timers.advance(qint64{w.pauses.last()} * 1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.gaveUp || w.pauses.size() > before; }, 5000));
    }
    EXPECT_EQ(w.pauses, (QList<int>{5, 10, 20, 40, 60, 60, 60, 60, 60, 60, 60, 60}));
    EXPECT_EQ(w.attempts, w.pauses.size());
    EXPECT_LE(w.timers.nowMs(), Reconnector::kGiveUpAfterSeconds * 1000);
    EXPECT_FALSE(w.reason.isEmpty());
    EXPECT_EQ(releases(h), 1);
    EXPECT_FALSE(h.prompter.asked.contains(QStringLiteral("Connection failed\nRetry?")));
    EXPECT_FALSE(w.reconnector.isActive());

    // A Connect by hand after that is the user's own: its failure asks.
    ASSERT_TRUE(h.connectTo(port, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return h.prompter.asked.contains(QStringLiteral("Connection failed\nRetry?")); }, 5000));
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("disconnected")));
    EXPECT_FALSE(w.reconnector.isActive());
    EXPECT_EQ(w.attempts, w.pauses.size());
}

TEST(Reconnector, StayOfflineStopsAtOnce)
{
    DocHarness h;
    Watched w(h);
    ScriptedPeer peer;
    logIn(h, peer);
    peer.dropAndAcceptNext();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));

    w.reconnector.stayOffline();
    EXPECT_TRUE(w.gaveUp);
    EXPECT_TRUE(w.reason.isEmpty()); // the user asked: nothing to explain
    EXPECT_EQ(releases(h), 1);
    w.timers.advance(3600 * 1000);
    EXPECT_EQ(w.attempts, 0);
    EXPECT_TRUE(h.doc->canConnect());
}

TEST(Reconnector, ReconnectsWithTheSessionsAccountWithoutABox)
{
    DocHarness h;
    Watched w(h);
    ScriptedPeer peer;
    logIn(h, peer);
    h.doc->record().m_nChannel = 7;
    const qsizetype boxes = h.prompter.asked.size();

    peer.dropAndAcceptNext()
        .send("Login: ")
        .expect("alice")
        .send("\r\n1 1\r\n")
        .expect("alicepw")
        .send("1 5\r\n")
        .expect("yell \\7");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
    // From its start the connection is the reconnecting's own.
    std::optional<bool> automatic;
    QObject::connect(h.doc.get(), &CKelDoc::connecting, [&] { automatic = h.doc->isReconnecting(); });
    w.reconnector.reconnectNow();
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.reconnected; }, 5000));
    EXPECT_EQ(h.doc->record().m_nLoginState, 3);
    EXPECT_EQ(h.prompter.asked.size(), boxes); // neither "Connection lost" nor "Login succeeded"
    EXPECT_EQ(releases(h), 0);
    EXPECT_FALSE(w.gaveUp);
    EXPECT_EQ(automatic, true);

    // A drop after that begins again with the first pause.
    w.pauses.clear();
    peer.dropAndAcceptNext();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
    EXPECT_EQ(w.pauses.first(), 5);
}

// A server that takes the connection and closes it, or says nothing, during
// the log-in has failed one attempt: the next follows after the next pause of
// the same ten minutes, with the lost session's password, the boards kept.
TEST(Reconnector, AServerThatClosesOrIsSilentDuringTheLogInIsTriedAgain)
{
    const struct
    {
        const char* name;
        // The peer's part of the failed attempt, ending with a drop.
        std::function<void(ScriptedPeer&, DocHarness&)> failedAttempt;
        bool silent;
    } rows[] = {
        {"closes after the user id",
         [](ScriptedPeer& p, DocHarness&) { p.send("Login: ").expect("alice").dropAndAcceptNext(); }, false},
        {"says nothing",
         [](ScriptedPeer& p, DocHarness& h) {
             p.call([&h] {
                  // The attempt's socket is open: its log-in waits from now on.
                  ASSERT_TRUE(h.waitFor([&] { return h.signalsSeen.count(QStringLiteral("connected")) == 2; }));
                  h.manual.advance(CKelDoc::LoginSilenceMs);
              }).dropAndAcceptNext();
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocHarness h(QStringLiteral("NNGS"), true); // the log-in's silence on virtual time
        Watched w(h);
        ScriptedPeer peer;
        logIn(h, peer);
        peer.dropAndAcceptNext();
        row.failedAttempt(peer, h);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
        const qsizetype boxes = h.prompter.asked.size();
        w.reconnector.reconnectNow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 2 || w.gaveUp; }, 5000));
        EXPECT_EQ(w.pauses, (QList<int>{5, 10}));
        EXPECT_FALSE(w.gaveUp);
        EXPECT_EQ(releases(h), 0);
        EXPECT_EQ(h.prompter.asked.size(), boxes); // neither "Login failed" nor the silence in a box
        EXPECT_EQ(h.terminal().contains(kGivenUpInSilence), row.silent);

        acceptLogIn(peer);
        w.reconnector.reconnectNow();
        ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.reconnected || w.gaveUp; }, 5000));
        EXPECT_TRUE(w.reconnected);
        EXPECT_EQ(releases(h), 0);
        EXPECT_EQ(w.attempts, 2);
    }
}

// The password the lost session logged in with is known to work; the kept
// one is asked for only when there is none.
TEST(Reconnector, TheLostSessionsPasswordComesBeforeTheKeptOne)
{
    const struct
    {
        const char* name;
        QByteArray sessionPassword;
        QByteArray sent; // by the reconnection
        int lookUps;
    } rows[] = {
        {"the session's password known", "alicepw", "alicepw", 0},
        {"none known", "", "keptpw", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocHarness h;
        Watched w(h);
        FakeLookup lookup;
        lookup.password = QStringLiteral("keptpw");
        w.reconnector.setPasswordLookup(&lookup);
        ScriptedPeer peer;
        logIn(h, peer, row.sessionPassword);
        peer.dropAndAcceptNext();
        acceptLogIn(peer, row.sent);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
        w.reconnector.reconnectNow();
        ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.reconnected; }, 5000));
        EXPECT_EQ(peer.receivedLines().last(), row.sent);
        EXPECT_EQ(lookup.asked.size(), row.lookUps);
        if (!lookup.asked.isEmpty())
            EXPECT_EQ(lookup.asked.first(), QStringLiteral("alice"));
    }
}

// The server's version line, which joins the default channel, comes after
// the log-in: the session logged in again still ends in the lost channel.
TEST(Reconnector, TheLostChannelOutlastsTheVersionLine)
{
    const struct
    {
        const char* name;
        int lostChannel;
        QList<QByteArray> joins; // sent after the reconnection's log-in
    } rows[] = {
        {"in channel 7", 7, {"yell \\7", "yell \\7", "yell \\7"}},
        {"in none", -1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocHarness h(QStringLiteral("IGS"));
        Watched w(h);
        ScriptedPeer peer;
        logIn(h, peer);
        h.doc->record().m_nChannel = row.lostChannel;
        h.doc->record().m_nDefaultChannel = 98;

        peer.dropAndAcceptNext()
            .send("Login: ")
            .expect("alice")
            .send("\r\n1 1\r\n")
            .expect("alicepw")
            .send("39 IGS entry on 08 - 14 - 2012\r\n1 5\r\n")
            .expect("toggle quiet on")
            .call([&h] { h.doc->SendCommand(QStringLiteral("ayt"), false); })
            .expect("ayt"); // sent after every join
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
        w.reconnector.reconnectNow();
        ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();

        const QList<QByteArray> lines = peer.receivedLines();
        QList<QByteArray> joins;
        for (qsizetype i = lines.lastIndexOf("alicepw"); i < lines.size(); ++i)
            if (lines[i].startsWith("yell"))
                joins << lines[i];
        EXPECT_EQ(joins, row.joins);
        EXPECT_EQ(h.doc->record().m_nChannel, row.lostChannel);
        EXPECT_EQ(h.doc->record().m_nDefaultChannel, 98);
    }
}

// Connect while the bar waits: the reconnecting stops before the log-in
// dialog opens, so no attempt starts while it is open and the user's own
// log-in goes through.
TEST(Reconnector, ConnectByHandStopsTheReconnectingFirst)
{
    DocHarness h;
    Watched w(h);
    ScriptedPeer peer;
    logIn(h, peer);
    peer.dropAndAcceptNext().send("Login: ").expect("bob").send("\r\n1 1\r\n").expect("bobpw").send("1 5\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));

    FakeLoginDialog dialog;
    dialog.login = {QStringLiteral("127.0.0.1"), peer.port(), QStringLiteral("bob"),
                    QStringLiteral("bobpw"),     QString(),   false};
    dialog.whileOpen = [&] {
        EXPECT_FALSE(w.reconnector.isActive());
        w.timers.advance(qint64{Reconnector::kGiveUpAfterSeconds} * 1000);
    };
    h.doc->setLoginRequester(&dialog);
    h.doc->OnConnect();
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(h.waitFor([&] { return h.signalsSeen.count(QStringLiteral("loggedIn")) == 2; }));
    EXPECT_EQ(w.attempts, 0);
    EXPECT_TRUE(w.gaveUp);
    EXPECT_TRUE(w.reason.isEmpty());
    EXPECT_EQ(releases(h), 1);
    EXPECT_EQ(h.prompter.asked.count(QStringLiteral("Login succeeded")), 2); // the user's own log-in
    EXPECT_EQ(h.doc->record().m_strUserId, QStringLiteral("bob"));
}

// Disconnect during an attempt: the user wants to be off line, as with "Stay
// off line"; there is no session to ask about.
TEST(Reconnector, DisconnectDuringAnAttemptStaysOffLine)
{
    DocHarness h;
    Watched w(h);
    ScriptedPeer peer;
    logIn(h, peer);
    peer.dropAndAcceptNext(); // then silent
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
    w.reconnector.reconnectNow();
    ASSERT_TRUE(h.waitFor([&] { return h.signalsSeen.count(QStringLiteral("connected")) == 2; }));
    const qsizetype boxes = h.prompter.asked.size();

    h.doc->OnDisconnect();
    EXPECT_EQ(h.prompter.asked.size(), boxes);
    EXPECT_TRUE(w.gaveUp);
    EXPECT_TRUE(w.reason.isEmpty());
    EXPECT_GT(releases(h), 0);
    EXPECT_FALSE(w.reconnector.isActive());
    EXPECT_TRUE(h.doc->canConnect());
    EXPECT_TRUE(peer.waitForClientClose());
}

TEST(Reconnector, DisconnectingByHandStillReleasesAndTriesNothing)
{
    DocHarness h;
    Watched w(h);
    ScriptedPeer peer;
    logIn(h, peer);
    h.doc->CloseConnection();
    EXPECT_EQ(releases(h), 1);
    EXPECT_TRUE(w.pauses.isEmpty());
    EXPECT_FALSE(w.reconnector.isActive());
}

} // namespace
} // namespace kel::test
