#pragma once

// Fakes of what the chat code talks to. They write the server tests' shared
// event log, so a test sees every command, hand-over and window request in
// the order it happened.

#include "../ServerFakes.h"

#include "server/ChatBoard.h"
#include "server/ChatHost.h"
#include "server/ChatMatchHandOver.h"
#include "server/ChatWindow.h"
#include "server/KelDoc.h"
#include "server/LineConsumerSet.h"
#include "server/SendQueue.h"

#include <QList>

namespace kel::test {

// Commands as SendCommand would send them: trimmed, dropped while not
// connected; "echo:" or "send:" tells whether they were echoed.
class FakeChatHost : public ChatHost
{
public:
    FakeChatHost(EventLog& log, ConnectionRecord& record) : m_log(log), m_record(record) {}

    ConnectionRecord& record() override { return m_record; }
    void SendCommand(const QString& text, bool echo) override
    {
        const QString command = text.trimmed();
        if (m_record.m_bConnected && !command.isEmpty())
            m_log << (echo ? QStringLiteral("echo:") : QStringLiteral("send:")) + command;
        if (onSend)
            onSend();
    }
    void pauseSending(int ms) override { m_log << QStringLiteral("pause:%1").arg(ms); }

    // Runs after each command, as a send that finds the connection broken does.
    std::function<void()> onSend;

private:
    EventLog& m_log;
    ConnectionRecord& m_record;
};

// Sends through the real paced queue in virtual time, recording when each
// command left.
class PacedChatHost : public ChatHost
{
public:
    struct Sent
    {
        qint64 atMs;
        QByteArray bytes;
    };

    PacedChatHost()
    {
        rec.m_bConnected = true;
        timers.setExpiryHandler([this](int) { queue.onTimer(); });
    }

    ConnectionRecord& record() override { return rec; }
    void SendCommand(const QString& text, bool) override
    {
        if (!text.trimmed().isEmpty())
            queue.send(text.trimmed().toUtf8() + "\r\n");
    }
    void pauseSending(int ms) override { queue.pause(ms); }

    ConnectionRecord rec;
    ManualTimers timers;
    QList<Sent> sent;
    SendQueue queue{timers, [this](const QByteArray& bytes) { sent.append({timers.nowMs(), bytes}); }};
};

// The chat window as the incoming chat sees it.
class FakeChatWindow : public ChatWindow
{
public:
    explicit FakeChatWindow(EventLog& log) : m_log(log) {}

    bool isMessageEmpty() const override { return messageEmpty; }
    void openChat(const ChatOpening& opening) override
    {
        m_log << QStringLiteral("open:%1|%2|%3")
                     .arg(opening.verb, opening.target, opening.showTarget ? u"shown" : u"hidden");
    }

    bool messageEmpty = true;

private:
    EventLog& m_log;
};

class FakeMatches : public ChatMatchHandOver
{
public:
    explicit FakeMatches(EventLog& log) : m_log(log) {}

    void recordMatchResult(const QString& opponent, int code) override
    {
        m_log << QStringLiteral("matchRecord:%1:%2").arg(opponent).arg(code);
    }
    void showMatchRequest(const QString& terms, int kind) override
    {
        m_log << QStringLiteral("matchRequest:%1:%2").arg(terms).arg(kind);
    }

private:
    EventLog& m_log;
};

class FakeInfoLines : public InfoLineHandler
{
public:
    explicit FakeInfoLines(EventLog& log) : m_log(log) {}

    void HandleInfoLineIgs(QStringView text) override { m_log << QStringLiteral("infoIgs:") + text.toString(); }
    void HandleInfoLineOther(QStringView text) override { m_log << QStringLiteral("infoOther:") + text.toString(); }

private:
    EventLog& m_log;
};

class LoggingSound : public SoundPlayer
{
public:
    explicit LoggingSound(EventLog& log) : m_log(log) {}
    void play(Sound sound) override
    {
        m_log << (sound == Sound::Bell ? QStringLiteral("bell") : QStringLiteral("sound:%1").arg(int(sound)));
    }

private:
    EventLog& m_log;
};

// The document as the chat code's host. The document's paced pause is not
// public; the pauses are logged here instead.
class DocChatHost : public ChatHost
{
public:
    DocChatHost(CKelDoc& doc, EventLog& log) : m_doc(doc), m_log(log) {}

    ConnectionRecord& record() override { return m_doc.record(); }
    void SendCommand(const QString& text, bool echo) override { m_doc.SendCommand(text, echo); }
    void pauseSending(int ms) override { m_log << QStringLiteral("pause:%1").arg(ms); }

private:
    CKelDoc& m_doc;
    EventLog& m_log;
};

class FixedBoard : public ChatBoardSource
{
public:
    ChatBoard currentChatBoard() const override { return board; }
    ChatBoard board;
};

// The events of the kinds given, in order.
inline QStringList eventsOf(const EventLog& log, std::initializer_list<const char*> prefixes)
{
    QStringList events;
    for (const QString& event : log)
        for (const char* prefix : prefixes)
            if (event.startsWith(QLatin1String(prefix))) {
                events << event;
                break;
            }
    return events;
}

} // namespace kel::test
