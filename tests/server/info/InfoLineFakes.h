#pragma once

// Fakes for the information-line tests. They write into the event log of the
// server link's fakes, so one log shows every hand-over, question, sound and
// command in the order it happened.

#include "server/ServerFakes.h"

namespace kel::test {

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
