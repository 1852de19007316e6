#pragma once

// The whole program against the scripted peer: a person answering its modal
// windows, a session played to it, and a start-up that logs in to IGS.
#include "FrameFixture.h"
#include "LoginAnswerer.h"
#include "app/KelApp.h"
#include "app/LoginDlg.h"
#include "server/KelDoc.h"
#include "support/ScriptedPeer.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kel::test {

// Plays a session to the client: the server's bytes as they are, and a
// wait for every client line whose start is in `awaited` (the others are
// what the client may or may not send).
inline void play(kel::test::ScriptedPeer& peer, const QString& session, const QList<QByteArray>& awaited)
{
    for (const TranscriptStep& step : kel::test::parseSession(kel::test::readData(session))) {
        if (step.kind == TranscriptStep::ServerBytes) {
            peer.send(step.bytes);
            continue;
        }
        for (const QByteArray& prefix : awaited) {
            if (step.bytes.startsWith(prefix)) {
                // The password line is whatever the account uses.
                peer.expect(step.bytes == "*" ? QByteArray() : step.bytes);
                break;
            }
        }
    }
}

// Starts from an empty profile that logs in on start-up to the peer as
// `account`; the peer stands for a server of this kind ("IGS", "NNGS").
inline void prepareLoginProfile(const kel::test::ScriptedPeer& peer, const QString& kind, const QString& account)
{
    kel::test::clearProfile();
    kel::Profile profile;
    profile.write(kel::settings::accounts::LoginOnStartup, 1);
    profile.write(kel::settings::accounts::LastLoginHostname, QStringLiteral("127.0.0.1"));
    profile.write(kel::settings::accounts::LastLoginPort, peer.port());
    profile.write(kel::settings::accounts::LastLoginUserId, account);
    profile.writeText(QStringLiteral("Known Servers"), kind + QStringLiteral(" Address"), QStringLiteral("127.0.0.1"));
}

// Prepares a profile that logs in on start-up to the peer, which plays an
// IGS log-in for the account "ashwood".
inline void prepareLogin(kel::test::ScriptedPeer& peer)
{
    prepareLoginProfile(peer, QStringLiteral("IGS"), QStringLiteral("ashwood"));
    play(peer, QStringLiteral("server/igs/session-login.txt"), {"ashwood", "*", "toggle client on"});
}

// Starts the program and waits until it has logged in to the peer.
inline ::testing::AssertionResult startLoggedIn(CKelApp& app, kel::test::ScriptedPeer& peer, LoginAnswerer& answerer)
{
    if (!app.InitInstance({QStringLiteral("kelvara")}))
        return ::testing::AssertionFailure() << "start-up failed";
    if (!peer.waitUntilDone(10000))
        return ::testing::AssertionFailure() << peer.error().toStdString();
    if (!QTest::qWaitFor([&] { return app.document().record().m_nLoginState == 3; }, 5000))
        return ::testing::AssertionFailure() << answerer.boxes.join('|').toStdString();
    return ::testing::AssertionSuccess();
}

// The whole program with a scripted IGS peer and a person answering its
// modal windows; logIn() starts it logged in to the peer as "ashwood".
struct LoggedInProgram
{
    ScriptedPeer peer;
    LoginAnswerer answerer;
    CKelApp app;
};

inline ::testing::AssertionResult logIn(LoggedInProgram& program)
{
    if (!program.peer.isListening())
        return ::testing::AssertionFailure() << "the scripted peer does not listen";
    prepareLogin(program.peer);
    const ::testing::AssertionResult started = startLoggedIn(program.app, program.peer, program.answerer);
    if (started && !program.app.document().record().isIgs())
        return ::testing::AssertionFailure() << "not taken for IGS";
    return started;
}

} // namespace kel::test
