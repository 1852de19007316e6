#pragma once

// The whole program against the scripted peer: a profile that logs in on
// start-up, an answerer for the modal windows, and the sessions played.

#include "app/KelApp.h"
#include "app/LoginDlg.h"
#include "server/KelDoc.h"
#include "support/ScriptedPeer.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include "FrameFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kel::test {

// Closes the program's modal windows as a person would: the log-in dialog
// gets the password and OK, message boxes their default answer.
class LoginAnswerer
{
public:
    LoginAnswerer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_pLast || !modal->isVisible())
                return;
            m_pLast = modal;
            if (auto* login = qobject_cast<CLoginDlg*>(modal)) {
                auto* ok = login->findChild<QPushButton*>(QStringLiteral("ok"));
                if (!QTest::qWaitFor([ok] { return ok->isEnabled(); }, 5000))
                    return;
                login->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("ashpw"));
                ok->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes.append(box->text());
                box->button(box->button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No)->click();
            }
        });
        m_timer.start();
    }

    QStringList boxes;

private:
    QTimer m_timer;
    QPointer<QWidget> m_pLast;
};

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

// Prepares a profile that logs in on start-up to the peer, which plays an
// IGS log-in for the account "ashwood".
inline void prepareLogin(kel::test::ScriptedPeer& peer)
{
    kel::test::clearProfile();
    kel::Profile profile;
    profile.write(kel::settings::accounts::LoginOnStartup, 1);
    profile.write(kel::settings::accounts::LastLoginHostname, QStringLiteral("127.0.0.1"));
    profile.write(kel::settings::accounts::LastLoginPort, peer.port());
    profile.write(kel::settings::accounts::LastLoginUserId, QStringLiteral("ashwood"));
    // The loopback peer stands for IGS.
    profile.writeText(QStringLiteral("Known Servers"), QStringLiteral("IGS Address"), QStringLiteral("127.0.0.1"));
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
    if (!app.document().record().isIgs())
        return ::testing::AssertionFailure() << "not taken for IGS";
    return ::testing::AssertionSuccess();
}

} // namespace kel::test
