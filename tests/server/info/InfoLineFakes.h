#pragma once

// Fakes for the information-line tests. They write into the event log of the
// server link's fakes, so one log shows every hand-over, question, sound and
// command in the order it happened.

#include "server/InfoLineTargets.h"

#include "server/ServerFakes.h"

#include <QMap>
#include <QPair>

namespace kel::test {

class RecordingTargets : public InfoLineTargets
{
public:
    explicit RecordingTargets(EventLog& log) : m_log(log) {}

    void setOwnGameKomi(QStringView line) override { m_log << QStringLiteral("komi:") + line.toString(); }
    void setGameCaption(int game, const QString& title) override
    {
        m_log << QStringLiteral("caption:%1:").arg(game) + title;
    }
    void clearReceivedMessages() override { m_log << QStringLiteral("clearMessages"); }
    void addStatsLine(QStringView line) override { m_log << QStringLiteral("stats:") + line.toString(); }
    void notifyPlayerOnLine(const QString& name) override { m_log << QStringLiteral("notifyOn:") + name; }
    void notifyPlayerNotOn(const QString& name) override { m_log << QStringLiteral("notifyOff:") + name; }
    void showMatchRequest(const QString& terms, int kind) override
    {
        m_log << QStringLiteral("match:%1:").arg(kind) + terms;
    }
    void recordMatchResult(const QString& opponent, int code) override
    {
        m_log << QStringLiteral("record:%1:%2").arg(opponent).arg(code);
    }
    void AutoReply(QStringView text) override { m_log << QStringLiteral("autoReply:") + text.toString(); }

private:
    EventLog& m_log;
};

// Board views that know the players of the games given to them.
class BoardViews : public RecordingViews
{
public:
    using RecordingViews::RecordingViews;

    bool FindBoardPlayers(int game, QString& white, QString& black) override
    {
        if (!players.contains(game))
            return false;
        white = players[game].first;
        black = players[game].second;
        return true;
    }

    QMap<int, QPair<QString, QString>> players; // game -> (white, black)
};

class LoggingSound : public SoundPlayer
{
public:
    explicit LoggingSound(EventLog& log) : m_log(log) {}
    void play(Sound sound) override { m_log << QStringLiteral("sound:%1").arg(static_cast<int>(sound)); }

private:
    EventLog& m_log;
};

// The bell's entry in the log.
inline QString bellSound()
{
    return QStringLiteral("sound:%1").arg(static_cast<int>(Sound::Bell));
}

// A question put to the user, as the log shows it.
inline void logQuestions(FakePrompter& prompter, EventLog& log)
{
    prompter.whileOpen = [&log](const QString& text) { log << QStringLiteral("ask:") + text; };
}

} // namespace kel::test
