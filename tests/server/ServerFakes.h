#pragma once

// Fakes of everything the server link talks to. The views, windows, line
// consumers and the link's commands write one shared event log, so a test
// sees every hand-over and every command in the order it happened.

#include "common/ConnectionRecord.h"
#include "common/DocumentView.h"
#include "common/Profile.h"
#include "common/Prompter.h"
#include "common/SoundPlayer.h"
#include "common/ViewFanOut.h"
#include "server/LineConsumers.h"
#include "server/TimerService.h"
#include "support/FakeServerLink.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>

namespace kel::test {

using EventLog = QStringList;

inline QString joined(std::initializer_list<QStringView> parts)
{
    QString text;
    for (QStringView part : parts) {
        if (!text.isEmpty())
            text += u'|';
        text += part;
    }
    return text;
}

// How a test's link writes the commands it is given into the log.
enum class Sending {
    AsGiven,      // every command as it came
    AsTheDocument // trimmed, and dropped while not connected or when empty
};

// Logs the link's commands ("send:" and the command, "echo:" when echoed)
// and its pauses ("pause:" and the milliseconds).
inline void logTraffic(FakeServerLink& link, EventLog& log, Sending sending = Sending::AsGiven)
{
    link.onSend = [&link, &log, sending](const QString& text, bool echo) {
        QString command = text;
        if (sending == Sending::AsTheDocument) {
            command = text.trimmed();
            if (!link.record().m_bConnected || command.isEmpty())
                return;
        }
        log << (echo ? QStringLiteral("echo:") : QStringLiteral("send:")) + command;
    };
    link.onPause = [&log](int ms) { log << QStringLiteral("pause:%1").arg(ms); };
}

// The main window's views: terminal, list tabs and boards. Joins the fan-out
// it is given, as the program's views do.
class RecordingViews : public DocumentView
{
public:
    RecordingViews(EventLog& log, ViewFanOut& fanOut) : m_log(log) { fanOut.addView(*this); }

    void AppendToTerminal(QStringView text) override { m_log << QStringLiteral("term:") + text.toString(); }
    void clearTerminal() override { m_log << QStringLiteral("clearTerminals"); }
    void ToListViews(ListKind list, QStringView line) override
    {
        m_log << QStringLiteral("list:%1:").arg(int(list)) + line.toString();
    }
    void ClearResultsList() override { m_log << QStringLiteral("clearResults"); }
    void showListTab(ListKind list) override { m_log << QStringLiteral("tab:%1").arg(int(list)); }
    void setUserListTitles(const QString& a, const QString& b, const QString& c) override
    {
        m_log << QStringLiteral("titles:") + joined({a, b, c});
    }
    void ToBoardGame(int game, QStringView text) override
    {
        m_log << QStringLiteral("game:%1:").arg(game) + text.toString();
    }
    void ToBoardChat(int game, QStringView text) override
    {
        m_log << QStringLiteral("chat:%1:").arg(game) + text.toString();
    }
    void CloseBoardGame(int game, bool clear) override { m_log << QStringLiteral("close:%1:%2").arg(game).arg(clear); }
    // The boards show the games of `players`, and no other.
    bool FindBoardPlayers(int game, QString& white, QString& black) override
    {
        if (!players.contains(game))
            return false;
        white = players[game].first;
        black = players[game].second;
        return true;
    }
    void toBoardStatusPlayers(QStringView a, QStringView b, QStringView va, QStringView vb, QStringView line) override
    {
        m_log << QStringLiteral("statusPlayers:") + joined({a, b, va, vb, line});
    }
    void toBoardStatusRow(QStringView a, QStringView b, QStringView row) override
    {
        m_log << QStringLiteral("statusRow:") + joined({a, b, row});
    }
    void releaseServerGames() override { m_log << QStringLiteral("releaseGames"); }
    void showFirstBoard() override { m_log << QStringLiteral("showFirstBoard"); }
    void stopAutoForward() override { m_log << QStringLiteral("autoForwardOff"); }
    void setOwnGameKomi(QStringView line) override { m_log << QStringLiteral("komi:") + line.toString(); }
    void setGameCaption(int game, const QString& title) override
    {
        m_log << QStringLiteral("caption:%1:").arg(game) + title;
    }

    QMap<int, QPair<QString, QString>> players; // game -> (white, black)

private:
    EventLog& m_log;
};

// The session's windows; they show every text they are given, so nothing
// falls back to the terminal. Joins the fan-out it is given.
class RecordingWindows : public DocumentView
{
public:
    RecordingWindows(EventLog& log, ViewFanOut& fanOut) : m_log(log) { fanOut.addView(*this); }

    void createSessionWindows(bool igs) override
    {
        m_log << (igs ? QStringLiteral("windows:igs") : QStringLiteral("windows:other"));
    }
    void destroySessionWindows() override { m_log << QStringLiteral("windowsDestroyed"); }
    bool toMessages(QStringView text) override
    {
        m_log << QStringLiteral("messages:") + text.toString();
        return true;
    }
    void clearReceivedMessages() override { m_log << QStringLiteral("clearMessages"); }
    void openChat(const ChatOpening& o) override
    {
        m_log << QStringLiteral("openChat:") +
                     joined({o.verb, o.target, o.showTarget ? u"shown" : u"hidden", o.message}) +
                     (o.selectMessage ? QStringLiteral("|selected") : QString());
    }
    bool addStatsLine(QStringView line) override
    {
        m_log << QStringLiteral("stats:") + line.toString();
        return true;
    }
    void notifySelectedOnLine() override { m_log << QStringLiteral("notifyOnLine"); }
    void notifyPlayerOnLine(const QString& name) override { m_log << QStringLiteral("notifyOn:") + name; }
    void notifyPlayerNotOn(const QString& name) override { m_log << QStringLiteral("notifyOff:") + name; }
    bool showMatchRequest(const QString& terms, MatchRequestKind kind) override
    {
        m_log << QStringLiteral("match:%1:").arg(int(kind)) + terms;
        return true;
    }
    void recordMatchResult(const QString& opponent, MatchResult result) override
    {
        m_log << QStringLiteral("record:%1:%2").arg(opponent).arg(int(result));
    }

private:
    EventLog& m_log;
};

// Records every hand-over; `onLine` runs inside one (a modal question there
// is what a real interpreter may ask).
class RecordingConsumers : public LineConsumers
{
public:
    explicit RecordingConsumers(EventLog& log) : m_log(log) {}

    void HandleInfoLineIgs(QStringView t) override { take(u"infoIgs:", t); }
    void HandleInfoLineOther(QStringView t) override { take(u"infoOther:", t); }
    void HandleKibitz(QStringView t) override { take(u"kibitz:", t); }
    void HandleLook(QStringView t) override { take(u"look:", t); }
    void HandleSay(QStringView t) override { take(u"say:", t); }
    void HandleScore(QStringView t) override { take(u"score:", t); }
    void HandleShout(QStringView t) override { take(u"shout:", t); }
    void HandleTell(QStringView t) override { take(u"tell:", t); }
    void HandleUndo(QStringView t) override { take(u"undo:", t); }
    void HandleYell(QStringView t) override { take(u"yell:", t); }
    void HandleAutomatchRequest(QStringView t) override { take(u"automatch:", t); }

    std::function<void(const QString& event)> onLine;
    int depth = 0;    // hand-overs running now
    int maxDepth = 0; // more than 1: a line was handled inside another

private:
    void take(QStringView kind, QStringView text)
    {
        const QString event = kind.toString() + text.toString();
        m_log << event;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (onLine)
            onLine(event);
        --depth;
    }

    EventLog& m_log;
};

class FakePrompter : public Prompter
{
public:
    void inform(const QString& text) override { ask(text); }
    bool askYesNo(const QString& text) override { return ask(text); }
    bool askOkCancel(const QString& text) override { return ask(text); }

    QStringList asked;
    QList<bool> answers; // taken in order; then `otherwise`
    bool otherwise = false;
    // Runs while a box is open, as the nested event loop of a modal box would.
    std::function<void(const QString& text)> whileOpen;

private:
    bool ask(const QString& text)
    {
        asked << text;
        if (whileOpen)
            whileOpen(text);
        return answers.isEmpty() ? otherwise : answers.takeFirst();
    }
};

class FakeSound : public SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }
    QList<Sound> played;
};

// Virtual time: nothing expires until the test advances the clock.
class ManualTimers : public TimerService
{
public:
    qint64 nowMs() const override { return m_nNow; }
    void start(int id, int ms) override { m_due[id] = m_nNow + ms; }
    void stop(int id) override { m_due.erase(id); }
    bool isRunning(int id) const override { return m_due.count(id) > 0; }
    void setExpiryHandler(std::function<void(int)> handler) override { m_handler = std::move(handler); }

    std::optional<qint64> dueAt(int id) const
    {
        const auto it = m_due.find(id);
        return it == m_due.end() ? std::nullopt : std::optional<qint64>(it->second);
    }
    // Moves the clock on, firing what falls due, earliest first.
    void advance(qint64 ms)
    {
        const qint64 target = m_nNow + ms;
        for (;;) {
            auto next = m_due.end();
            for (auto it = m_due.begin(); it != m_due.end(); ++it)
                if (it->second <= target && (next == m_due.end() || it->second < next->second))
                    next = it;
            if (next == m_due.end())
                break;
            const int id = next->first;
            m_nNow = next->second;
            m_due.erase(next);
            if (m_handler)
                m_handler(id);
        }
        m_nNow = target;
    }

private:
    qint64 m_nNow = 0;
    std::map<int, qint64> m_due;
    std::function<void(int)> m_handler;
};

// A profile in memory that lists every access in order.
class MemoryProfile : public Profile
{
public:
    int readInt(const QString& s, const QString& k, int d) const override
    {
        accesses << QStringLiteral("readInt:") + s + u'/' + k;
        bool ok = false;
        const int v = values.value(s + u'/' + k).toInt(&ok);
        return ok ? v : d;
    }
    QString readText(const QString& s, const QString& k, const QString& d) const override
    {
        accesses << QStringLiteral("readText:") + s + u'/' + k;
        const QVariant v = values.value(s + u'/' + k);
        return v.isValid() ? v.toString() : d;
    }
    void writeInt(const QString& s, const QString& k, int v) override
    {
        accesses << QStringLiteral("writeInt:") + s + u'/' + k;
        values[s + u'/' + k] = v;
    }
    void writeText(const QString& s, const QString& k, const QString& v) override
    {
        accesses << QStringLiteral("writeText:") + s + u'/' + k;
        values[s + u'/' + k] = v;
    }
    void remove(const QString& s, const QString& k) override { values.remove(s + u'/' + k); }

    QMap<QString, QVariant> values;
    mutable QStringList accesses;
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
