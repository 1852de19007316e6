#pragma once

#include "app/MainFrame.h"
#include "commands/CommandTable.h"
#include "common/Profile.h"
#include "common/Prompter.h"
#include "common/SoundPlayer.h"
#include "server/KelDoc.h"
#include "server/QtTimerService.h"

#include <QAction>
#include <QSettings>
#include <QStringList>

#include <functional>
#include <memory>

namespace kel::test {

// Message boxes that answer at once and remember what they were asked.
class RecordingPrompter : public Prompter
{
public:
    void inform(const QString& text) override { asked.append(text); }
    bool askYesNo(const QString& text) override
    {
        asked.append(text);
        return answer;
    }
    bool askOkCancel(const QString& text) override
    {
        asked.append(text);
        return answer;
    }

    QStringList asked;
    bool answer = true;
};

class SilentSound : public SoundPlayer
{
public:
    void play(Sound) override {}
};

// Empties the profile of this test process. The tip of the day stays away at
// start-up, as after a user's first "Close" with the box off, so that the
// whole program starts as the tests expect; the tip's own tests turn it on.
inline void clearProfile()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("Kelvara")).clear();
    Profile().write(settings::tip::StartUp, 1);
}

// The main frame over a real document, as the program builds it, with
// message boxes that answer by themselves. The frame's terminal registers
// with the document's views; with no session windows, what the server says
// for them goes to the terminal.
struct FrameFixture
{
    Profile profile;
    RecordingPrompter prompter;
    SilentSound sound;
    QtTimerService timers;
    CKelDoc doc{CKelDoc::Services{prompter, sound, timers, profile}};
    std::unique_ptr<CMainFrame> frame;

    // Starts from an empty profile, which `prepare` may fill first.
    explicit FrameFixture(const std::function<void(Profile&)>& prepare = {})
    {
        clearProfile();
        if (prepare)
            prepare(profile);
        open();
    }

    // A new frame in place of the old one, as at the next start.
    void open()
    {
        frame.reset();
        frame = std::make_unique<CMainFrame>(doc, profile, prompter);
    }

    QAction* action(Command command) const { return frame->commands().action(command); }
};

} // namespace kel::test
