#pragma once

// Fakes of what the chat code talks to. They write the server tests' shared
// event log, so a test sees every command, hand-over and window request in
// the order it happened.

#include "../ServerFakes.h"

#include "server/ChatBoardSource.h"
#include "server/ChatWindow.h"
#include "server/InfoLineHandler.h"
#include "server/KelDoc.h"
#include "server/LineConsumerSet.h"
#include "server/SendQueue.h"

#include <QList>

namespace kel::test {

// A link that sends through the real paced queue in virtual time, recording
// when each command left.
struct PacedLink
{
    struct Sent
    {
        qint64 atMs;
        QByteArray bytes;
    };

    PacedLink()
    {
        link.record().m_bConnected = true;
        timers.setExpiryHandler([this](int) { queue.onTimer(); });
        link.onSend = [this](const QString& text, bool) {
            if (!text.trimmed().isEmpty())
                queue.send(text.trimmed().toUtf8() + "\r\n");
        };
        link.onPause = [this](int ms) { queue.pause(ms); };
    }

    FakeServerLink link;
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

class FixedBoard : public ChatBoardSource
{
public:
    ChatBoard currentChatBoard() const override { return board; }
    ChatBoard board;
};

} // namespace kel::test
