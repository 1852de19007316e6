#pragma once

#include "server/LoginRequest.h"

#include <QObject>
#include <QString>

#include <functional>

class CKelDoc;

namespace kel {

class TimerService;

// Where the password of an account is kept; the reconnecting asks it for
// the password of the session's log-in. `done` is called later with the
// password, "" when none is kept.
class PasswordLookup
{
public:
    virtual ~PasswordLookup() = default;
    virtual void lookUpPassword(const LoginRequest& login, QObject* receiver,
                                std::function<void(const QString&)> done) = 0;
};

// Brings a link back that dropped without the user asking: it waits 5, 10,
// 20, 40 and then 60 seconds between attempts, for at most ten minutes
// after the drop, logs in with the session's account and the password the
// lost session used (else the one kept for the account), joins the channel
// again and tells the boards that they can take up their games. A server
// that closes or stays silent during the log-in is a failed attempt like a
// refused connection. Until it succeeds or gives up the boards keep their
// games; giving up (the user's "Stay off line", Connect or Disconnect, the
// ten minutes, a refused log-in) releases them as a closed connection does.
class Reconnector : public QObject
{
    Q_OBJECT

public:
    // The pauses and the ten minutes are measured on `clock`, whose expiry
    // handler this takes.
    Reconnector(CKelDoc& doc, TimerService& clock, QObject* parent = nullptr);
    ~Reconnector() override;

    static constexpr int kTimerId = 1;
    static constexpr int kGiveUpAfterSeconds = 600;
    // The pause before the attempt of this number (from 0): 5, 10, 20, 40, 60, 60...
    static int pauseSeconds(int attempt);

    void setPasswordLookup(PasswordLookup* lookup) { m_pLookup = lookup; }
    // Every pause and the ten minutes are multiplied by this (tests shorten them).
    void setPauseScale(double scale) { m_dScale = scale; }

    // Whether the link is down and being brought back.
    bool isActive() const { return m_state != State::Idle; }

    void reconnectNow();
    void stayOffline();

signals:
    // The link dropped: the boards are off line until reconnected() or gaveUp().
    void linkDown();
    // The next attempt comes in this many seconds (unscaled).
    void waiting(int seconds);
    void attempting();
    // Logged in again; the channel is joined again.
    void reconnected();
    // No more attempts; the text tells why. The boards are released after it.
    void gaveUp(const QString& text);

private:
    enum class State { Idle, Waiting, LookingUp, Connecting };

    void onLinkLost();
    void onLoggedIn();
    void onDisconnected();
    void onConnecting();
    void onConnectionCommand();
    void scheduleAttempt();
    void attempt();
    void connectWith(const QString& password);
    void giveUp(const QString& text);
    void finish();
    int scaled(qint64 ms) const;

    CKelDoc& m_doc;
    TimerService& m_clock;
    PasswordLookup* m_pLookup = nullptr;
    double m_dScale = 1.0;
    State m_state = State::Idle;
    int m_nAttempt = 0;
    qint64 m_nLostAtMs = 0;
    int m_nChannel = -1; // the channel the lost session had joined
    quint64 m_nLookupSerial = 0;
};

} // namespace kel
