// A link that drops without the user asking, brought back by the
// reconnecting over loopback TCP; its pauses run on virtual time.
#include "DocHarness.h"
#include "QtPrinters.h"
#include "server/Reconnector.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

void logIn(DocHarness& h, ScriptedPeer& peer)
{
    peer.send("Login: ").expect("alice").send("\r\n1 1\r\n").expect("alicepw").send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));
}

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
    w.reconnector.reconnectNow();
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.reconnected; }, 5000));
    EXPECT_EQ(h.doc->record().m_nLoginState, 3);
    EXPECT_EQ(h.prompter.asked.size(), boxes); // neither "Connection lost" nor "Login succeeded"
    EXPECT_EQ(releases(h), 0);
    EXPECT_FALSE(w.gaveUp);

    // A drop after that begins again with the first pause.
    w.pauses.clear();
    peer.dropAndAcceptNext();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pauses.size() == 1; }, 5000));
    EXPECT_EQ(w.pauses.first(), 5);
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
