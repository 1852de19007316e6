#pragma once

#include "commands/CatalogueDialogs.h"
#include "common/Command.h"
#include "common/MatchRequestKind.h"

#include <QList>
#include <QString>

#include <functional>

namespace kel {

class Prompter;
class ServerLink;
class ViewFanOut;
struct ChatOpening;
struct ConnectionRecord;

// How a menu item looks after its state query.
struct CommandState
{
    bool enabled = false;
    bool checked = false;
    bool visible = true; // false: the item is taken out of the menus
    QString text;        // empty: the item keeps its menu text
};

// The server commands of the main window's menus and toolbars: what each
// sends (echoed or not, with which pauses), which dialog it asks first,
// which setting or client option it toggles, which session window it opens,
// and its state by server kind and connection. Nothing here shows a window:
// dialogs and message boxes are reached through their interfaces, the
// session's windows through the link's views.
class CommandCatalogue
{
public:
    // Pause after each of the first three changed defaults.
    static constexpr int DefaultsPauseMs = 500;
    // Pause after "message" before the messages window is read.
    static constexpr int MessagePauseMs = 100;
    // Added to the auto-update command's minutes, so that it does not leave
    // in step with the list refreshes.
    static constexpr int AutoCommandOffsetMs = 2121;
    static constexpr int MaxAutoCommandMinutes = 600;

    CommandCatalogue(ServerLink& link, Prompter& prompter, CatalogueDialogs& dialogs);

    // Whether the user plays a game on some board (no board: never).
    void setPlayingQuery(std::function<bool()> playing) { m_playing = std::move(playing); }

    // The commands handled here, in menu order.
    static const QList<Command>& commands();
    static bool handles(Command command);

    void run(Command command);
    CommandState state(Command command) const;

    // May the main window close? While connected "Disconnect?" is asked
    // (No keeps the window); then the boards are asked whether they may be
    // discarded (false keeps the window).
    bool canCloseMainWindow(const std::function<bool()>& boardsMayBeDiscarded);

    // --- the arithmetic of the dialogs, for the dialogs and the tests
    // "? COLOR SIZE TIME BYOTIME STONES" and its request kind (an automatch
    // for an automatic colour or other than 25 byo-yomi stones).
    static QString matchTerms(const ConnectionRecord& record);
    static MatchRequestKind matchKind(const ConnectionRecord& record);
    // The commands that change the server's defaults from `before` to
    // `after`, in order (the colour is the client's own).
    static QStringList defaultsCommands(const MatchDefaults& before, const MatchDefaults& after,
                                        bool igs);
    static int autoCommandInterval(double minutes);
    static int autoCommandMinutes(int intervalMs);
    // The alarm values kept after the alarm setup dialog's OK.
    static AlarmSettings autoAlertAfter(const AlarmSettings& form);

    // Resource string 61573.
    static QString autoCommandMark();

private:
    ConnectionRecord& record() const;
    bool connected() const;
    bool playing() const;
    std::optional<QString> ask(const QString& word);
    void askAndSend(const QString& word, bool echo);
    void toggleTimer(bool& flag, int timer);
    void OnStats();
    void OnStored();
    void OnTeach();
    void OnMatch();
    void OnMessage();
    void OnInfo();
    void OnLanguage();
    void OnAlias();
    void OnDefaults();
    void OnAutoCommand();
    void OnAutoAlert();
    void OnToggleQuiet();
    void openChat(const ChatOpening& opening);
    CommandState toggleState(bool flag) const;
    QString ratedText(const char* plain, const char* before, const char* after) const;
    bool ratedIgs() const;

    ServerLink& m_link;
    ViewFanOut& m_views;
    Prompter& m_prompter;
    CatalogueDialogs& m_dialogs;
    std::function<bool()> m_playing;
};

} // namespace kel
