#include "server/Reconnector.h"

#include "common/ConnectionRecord.h"
#include "common/ViewFanOut.h"
#include "server/ChannelCommands.h"
#include "server/KelDoc.h"
#include "server/TimerService.h"

#include <algorithm>

namespace kel {

Reconnector::Reconnector(CKelDoc& doc, TimerService& clock, QObject* parent)
    : QObject(parent), m_doc(doc), m_clock(clock)
{
    m_doc.setReconnectOnLoss(true);
    m_clock.setExpiryHandler([this](int id) {
        if (id == kTimerId && m_state == State::Waiting)
            attempt();
    });
    connect(&doc, &CKelDoc::linkLost, this, &Reconnector::onLinkLost);
    connect(&doc, &CKelDoc::loggedIn, this, &Reconnector::onLoggedIn);
    connect(&doc, &CKelDoc::disconnected, this, &Reconnector::onDisconnected);
    connect(&doc, &CKelDoc::connecting, this, &Reconnector::onConnecting);
    connect(&doc, &CKelDoc::connectionCommand, this, &Reconnector::onConnectionCommand);
}

Reconnector::~Reconnector()
{
    m_doc.setReconnectOnLoss(false);
    m_clock.setExpiryHandler(nullptr);
}

int Reconnector::pauseSeconds(int attempt)
{
    constexpr int kFirst = 5;
    constexpr int kLongest = 60;
    int seconds = kFirst;
    for (int i = 0; i < attempt && seconds < kLongest; ++i)
        seconds *= 2;
    return std::min(seconds, kLongest);
}

int Reconnector::scaled(qint64 ms) const
{
    return static_cast<int>(static_cast<double>(ms) * m_dScale);
}

void Reconnector::onLinkLost()
{
    if (m_state == State::Idle) {
        m_nAttempt = 0;
        m_nLostAtMs = m_clock.nowMs();
        m_nChannel = m_doc.record().m_nChannel;
        emit linkDown();
    }
    scheduleAttempt();
}

void Reconnector::scheduleAttempt()
{
    const int seconds = pauseSeconds(m_nAttempt);
    const qint64 attemptAtMs = m_clock.nowMs() + scaled(qint64{seconds} * 1000);
    if (attemptAtMs - m_nLostAtMs > scaled(qint64{kGiveUpAfterSeconds} * 1000)) {
        giveUp(tr("The connection could not be made again within %1 minutes; Kelvara stays "
                  "off line. Use Connect to log in again.")
                   .arg(kGiveUpAfterSeconds / 60));
        return;
    }
    ++m_nAttempt;
    m_state = State::Waiting;
    m_clock.start(kTimerId, scaled(qint64{seconds} * 1000));
    emit waiting(seconds);
}

void Reconnector::reconnectNow()
{
    if (m_state != State::Waiting)
        return;
    m_clock.stop(kTimerId);
    attempt();
}

void Reconnector::attempt()
{
    emit attempting();
    // The password the lost session logged in with comes first; the kept
    // one only when that is not known.
    if (!m_pLookup || m_doc.hasLostPassword()) {
        connectWith(QString());
        return;
    }
    m_state = State::LookingUp;
    const quint64 serial = ++m_nLookupSerial;
    m_pLookup->lookUpPassword(m_doc.sessionLogin(), this, [this, serial](const QString& password) {
        if (m_state == State::LookingUp && serial == m_nLookupSerial)
            connectWith(password);
    });
}

void Reconnector::connectWith(const QString& password)
{
    m_state = State::Connecting;
    if (!m_doc.reconnect(password))
        giveUp(tr("Kelvara could not start connecting again; it stays off line."));
}

void Reconnector::onConnecting()
{
    // The user connects by hand while a reconnection waits: that one wins.
    if (isActive() && !m_doc.isReconnecting())
        giveUp(QString());
}

void Reconnector::onConnectionCommand()
{
    // The user's Connect or Disconnect: no attempt may start or go on
    // meanwhile (the log-in dialog is open for a while), the user decides.
    if (isActive())
        stayOffline();
}

void Reconnector::onLoggedIn()
{
    if (m_state != State::Connecting)
        return;
    finish();
    // The server's version line, which may come later, would join the
    // default channel: it joins the lost one instead.
    ConnectionRecord& record = m_doc.record();
    record.m_bRejoinChannel = true;
    if (m_nChannel >= 1 && m_nChannel <= ChannelCommands::HighestChannel)
        ChannelCommands(m_doc).changeChannel(m_nChannel, false);
    else
        record.m_nChannel = -1;
    emit reconnected();
}

void Reconnector::onDisconnected()
{
    // A log-in refused during an attempt: the server does not take the
    // account, so trying again cannot help ("Login failed" was shown). A
    // server that closes during the log-in is only a failed attempt: the
    // linkLost() that follows schedules the next.
    if (m_state == State::Connecting && !m_doc.isLosingLink())
        giveUp(QString());
}

void Reconnector::stayOffline()
{
    if (m_state == State::Connecting && m_doc.canDisconnect())
        m_doc.CloseConnection(); // gives up through onDisconnected
    if (m_state != State::Idle)
        giveUp(QString());
}

void Reconnector::giveUp(const QString& text)
{
    finish();
    emit gaveUp(text);
    m_doc.views().releaseServerGames();
}

void Reconnector::finish()
{
    m_clock.stop(kTimerId);
    ++m_nLookupSerial;
    m_state = State::Idle;
    m_doc.endReconnecting();
}

} // namespace kel
