#pragma once

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"

#include <QList>
#include <QString>

#include <functional>

namespace kel::test {

// The server link of the tests: a connection record (its own or one given),
// a real fan-out for the views under test, and every call kept. Sending
// records the command as given; a test that wants the document's rules
// (trimmed, dropped while not connected) or its own log format hooks onSend.
class FakeServerLink : public ServerLink
{
public:
    struct Sent
    {
        QString text;
        bool echo = false;
        int pauseAfterMs = 0;
    };

    FakeServerLink() : m_pRecord(&m_ownRecord) {}
    explicit FakeServerLink(ConnectionRecord& record) : m_pRecord(&record) {}

    ConnectionRecord& record() override { return *m_pRecord; }
    const ConnectionRecord& record() const override { return *m_pRecord; }
    ViewFanOut& views() override { return m_views; }

    void SendCommand(const QString& text, bool echo, int pauseAfterMs = 0) override
    {
        sent.append({text, echo, pauseAfterMs});
        if (onSend)
            onSend(text, echo);
        if (pauseAfterMs > 0)
            PauseSending(pauseAfterMs);
    }
    void PauseSending(int ms) override
    {
        pauses.append(ms);
        if (onPause)
            onPause(ms);
    }
    // As the document does: the terminal views show it.
    void AppendToTerminal(const QString& text) override { m_views.AppendToTerminal(text); }
    void ArmConnectionTimer(int id) override
    {
        armedTimers.append(id);
        if (onTimer)
            onTimer(id, true);
    }
    void StopConnectionTimer(int id) override
    {
        stoppedTimers.append(id);
        if (onTimer)
            onTimer(id, false);
    }
    void OnDisconnect() override
    {
        ++disconnectQuestions;
        if (onDisconnect)
            onDisconnect();
    }

    QList<Sent> sent;
    QList<int> pauses;
    QList<int> armedTimers;
    QList<int> stoppedTimers;
    int disconnectQuestions = 0;

    std::function<void(const QString& text, bool echo)> onSend;
    std::function<void(int ms)> onPause;
    std::function<void(int id, bool armed)> onTimer;
    std::function<void()> onDisconnect;

private:
    ConnectionRecord m_ownRecord;
    ConnectionRecord* m_pRecord;
    ViewFanOut m_views;
};

} // namespace kel::test
