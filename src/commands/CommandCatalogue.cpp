/*
 * Carries out the menu commands and tells how each menu item is to look, both from the connection
 * record behind the server link. run() sends a server line at once, asks a dialog first, opens a
 * window or flips an option in the record; state() reads the same record to enable, check, rename
 * or hide the item. Both look in the table of server toggles before they reach their own switch.
 * The kind of server decides the wording of many commands and the availability of some. Where
 * sending and recording go together, the order matters, since an answer may depend on what the
 * record holds.
 */
#include "commands/CommandCatalogue.h"

#include "common/ConnectionRecord.h"
#include "common/MatchDefaults.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "server/AutoReply.h"
#include "server/ChannelCommands.h"
#include "server/TimerService.h"

#include <QCoreApplication>

#include <cmath>

namespace kel {

namespace {

// The context must be the one named in the QT_TRANSLATE_NOOP marks of state(), whose texts reach
// this function through ratedText(). With another context they would be shown untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("kel::CommandCatalogue", text);
}

QString needsArgument()
{
    return QCoreApplication::translate("kel::CommandCatalogue", "Needs argument"); // 61456
}

QString notImplemented()
{
    return QCoreApplication::translate("kel::CommandCatalogue", "Not Implemented yet"); // 61455
}

// The server toggles: the command word and the flag that shows it.
struct ServerToggle
{
    Command command;
    const char* word;
    // A pointer to member, so that the constant table needs no record: state() applies it to the
    // current one.
    bool ConnectionRecord::*flag;
};

// run() takes the word from here and state() the flag. Sending a toggle does not change the flag,
// so the check mark moves only when something else updates the record.
constexpr ServerToggle serverToggles[] = {
    {Command::ToggleBell, "bell", &ConnectionRecord::m_bBell},
    {Command::ToggleLooking, "looking", &ConnectionRecord::m_bLooking},
    {Command::ToggleOpen, "open", &ConnectionRecord::m_bOpen},
    {Command::ToggleQuiet, "quiet", &ConnectionRecord::m_bQuiet},
    {Command::ToggleShout, "shout", &ConnectionRecord::m_bShout},
    {Command::ToggleAutomail, "automail", &ConnectionRecord::m_bAutomail},
    {Command::ToggleChatter, "chatter", &ConnectionRecord::m_bChatter},
    {Command::ToggleKibitz, "kibitz", &ConnectionRecord::m_bKibitz},
};

// Null means that the command is not a server toggle; run() and state() then go on to their
// switch.
const ServerToggle* serverToggle(Command command)
{
    for (const ServerToggle& toggle : serverToggles)
        if (toggle.command == command)
            return &toggle;
    return nullptr;
}

// The languages the server knows; another word is sent but not kept.
bool isServerLanguage(const QString& language)
{
    // The comparison is exact and minds case: "korean" is kept in the record, "Korean" is only
    // sent.
    static const QStringList languages{QStringLiteral("default"), QStringLiteral("chinese"),
                                       QStringLiteral("english"), QStringLiteral("japanese"),
                                       QStringLiteral("korean")};
    return languages.contains(language);
}

} // namespace

CommandCatalogue::CommandCatalogue(ServerLink& link, Prompter& prompter, CatalogueDialogs& dialogs)
    : m_link(link), m_views(link.views()), m_prompter(prompter), m_dialogs(dialogs)
{
}

// This list is kept by hand beside the switches. handles() knows only what stands here, so a new
// command needs an entry as well as its case in run() and, where its item differs from the plain
// one, in state().
const QList<Command>& CommandCatalogue::commands()
{
    static const QList<Command> list{
        Command::MyStats,
        Command::MyResult,
        Command::MyStoredGames,
        Command::MyMatchRecord,
        Command::Uptime,
        Command::NotifyList,
        Command::Probability,
        Command::Stats,
        Command::Who,
        Command::User,
        Command::Games,
        Command::Result,
        Command::Stored,
        Command::Trail,
        Command::Observe,
        Command::SelectedPlayers,
        Command::IndexedGames,
        Command::Request,
        Command::Match,
        Command::Look,
        Command::Load,
        Command::Delete,
        Command::SgfFile,
        Command::Teach,
        Command::Shout,
        Command::Tell,
        Command::Beep,
        Command::ListChannels,
        Command::Yell,
        Command::ChangeChannel,
        Command::LeaveChannel,
        Command::Message,
        Command::Info,
        Command::Defaults,
        Command::ToggleQuiet,
        Command::ToggleShout,
        Command::ToggleKibitz,
        Command::ToggleChatter,
        Command::ToggleOpen,
        Command::ToggleLooking,
        Command::ToggleAutomail,
        Command::ToggleBell,
        Command::Language,
        Command::Alias,
        Command::WarningSound,
        Command::StoneSound,
        Command::KeepAlive,
        Command::AutoAlert,
        Command::AutoUpdateWho,
        Command::AutoUpdateUser,
        Command::AutoUpdateGames,
        Command::AutoCommand,
        Command::ToggleAutoReply,
        Command::AutoReplySetup,
        Command::ComputerKibitz,
        Command::AutomaticPilot,
        Command::MainSetup,
        Command::Translate,
        Command::JosekiWizard,
    };
    return list;
}

bool CommandCatalogue::handles(Command command)
{
    return commands().contains(command);
}

ConnectionRecord& CommandCatalogue::record() const
{
    return m_link.record();
}

bool CommandCatalogue::connected() const
{
    return record().m_bConnected;
}

// Without a query the user counts as not playing, which leaves Match, Load and Teach available
// while connected.
bool CommandCatalogue::playing() const
{
    return m_playing && m_playing();
}

// --- running -----------------------------------------------------------------

std::optional<QString> CommandCatalogue::ask(const QString& word)
{
    // Nothing comes back both after Cancel and after OK on an empty field, but only the empty
    // field brings the message. The text is not trimmed, so blanks alone count as an argument
    // here, unlike in OnTeach().
    std::optional<QString> argument = m_dialogs.askArgument(word, QString());
    if (argument && argument->isEmpty()) {
        m_prompter.inform(needsArgument());
        return std::nullopt;
    }
    return argument;
}

// The word comes without a trailing blank, which is added here: "look" and the answer "12" send
// "look 12". Callers whose word ends in its own separator, such as "stored -", use ask() and join
// the parts themselves.
void CommandCatalogue::askAndSend(const QString& word, bool echo)
{
    if (const std::optional<QString> argument = ask(word))
        m_link.SendCommand(word + QLatin1Char(' ') + *argument, echo);
}

// The flag is a field of the record, passed by reference so that the change lasts and state()
// shows it. It is flipped first because the timer follows the new value: off becomes on and arms,
// on becomes off and stops.
void CommandCatalogue::toggleTimer(bool& flag, int timer)
{
    flag = !flag;
    if (flag)
        m_link.ArmConnectionTimer(timer);
    else
        m_link.StopConnectionTimer(timer);
}

void CommandCatalogue::openChat(const ChatOpening& opening)
{
    m_views.openChat(opening);
}

// Tests neither the connection nor whether a game is on: that is left to state(), which disables
// the item. A caller that does not go through a menu item has to ask state() itself.
void CommandCatalogue::run(Command command)
{
    ConnectionRecord& r = record();
    const bool igs = r.isIgs();
    // The toggles are dealt with before the switch, so none of them has a case there. A toggle
    // added to the table works without a change here.
    if (const ServerToggle* toggle = serverToggle(command)) {
        if (command == Command::ToggleQuiet)
            OnToggleQuiet();
        else
            m_link.SendCommand(QLatin1String("toggle ") + QLatin1String(toggle->word), true);
        return;
    }
    switch (command) {
    // Lists and information.
    case Command::Who:
        m_link.SendCommand(QStringLiteral("who all o"), false);
        m_views.showListTab(ListKind::Who);
        break;
    case Command::User:
        m_link.SendCommand(QStringLiteral("user"), false);
        m_views.showListTab(ListKind::User);
        break;
    case Command::Games:
        m_link.SendCommand(QStringLiteral("games"), false);
        m_views.showListTab(ListKind::Games);
        break;
    // The word brings its own separator, a blank or " -", so the answer is joined directly:
    // "result -alice" on IGS, "result alice" elsewhere.
    case Command::Result: {
        // The bare word is a request for the latest results.
        const QString word = igs ? QStringLiteral("result -") : QStringLiteral("result ");
        // The dialog is asked directly because ask() would refuse an empty field, which is a valid
        // answer here. Only Cancel sends nothing.
        if (const std::optional<QString> argument = m_dialogs.askArgument(word, QString())) {
            m_link.SendCommand(word + *argument, false);
            m_views.showListTab(ListKind::Results);
        }
        break;
    }
    case Command::Stored: OnStored(); break;
    case Command::Stats: OnStats(); break;
    case Command::MyStats:
        m_link.SendCommand(QLatin1String("stats ") + r.m_strUserId, false);
        break;
    case Command::MyResult:
        m_link.SendCommand(
            (igs ? QLatin1String("result -") : QLatin1String("result ")) + r.m_strUserId, false);
        break;
    case Command::MyStoredGames:
        m_link.SendCommand(
            (igs ? QLatin1String("stored -") : QLatin1String("stored ")) + r.m_strUserId, false);
        if (!igs)
            m_views.showListTab(ListKind::Stored);
        break;
    case Command::MyMatchRecord: m_views.showMatchRecord(); break;
    case Command::Uptime: m_link.SendCommand(QStringLiteral("uptime"), false); break;
    case Command::Probability: askAndSend(QStringLiteral("probability"), true); break;
    case Command::NotifyList: m_views.showNotifyList(); break;
    case Command::Observe: askAndSend(QStringLiteral("observe"), false); break;
    case Command::Trail: askAndSend(QStringLiteral("trail"), true); break;
    case Command::SelectedPlayers:
        m_views.AppendToTerminal(QStringLiteral(">> list selected players\r\n"));
        m_link.SendCommand(QStringLiteral("help contents"), false);
        break;
    case Command::IndexedGames:
        if (igs)
            askAndSend(QStringLiteral("index"), true);
        else
            m_link.SendCommand(QStringLiteral("help index"), true);
        break;
    // An empty field is accepted on IGS, so ask() is not used: OK without text sends the bare
    // word, Cancel sends nothing.
    case Command::Request:
        if (!igs) {
            m_link.SendCommand(QStringLiteral("help request"), true);
        } else if (const std::optional<QString> argument =
                       m_dialogs.askArgument(QStringLiteral("request"), QString())) {
            m_link.SendCommand(QLatin1String("request ") + *argument, true);
        }
        break;
    case Command::Look: askAndSend(QStringLiteral("look"), true); break;
    case Command::Load:
        if (const std::optional<QString> argument = ask(QStringLiteral("load"))) {
            // Set only once there is an argument, so that Cancel keeps the old mode, and before
            // the command goes out, so that it is in place when the server answers.
            r.m_nGameMode = 1;
            m_link.SendCommand(QLatin1String("load ") + *argument, true);
        }
        break;
    case Command::Delete: askAndSend(QStringLiteral("delete"), true); break;
    case Command::SgfFile:
        if (const std::optional<QString> argument = ask(QStringLiteral("sgf"))) {
            m_link.SendCommand(QLatin1String("sgf ") + *argument, true);
            m_views.showListTab(ListKind::Stored);
        }
        break;
    case Command::Teach: OnTeach(); break;
    case Command::Match: OnMatch(); break;

    // Chat.
    case Command::Shout:
        openChat(ChatOpening{QStringLiteral("shout"), QString(), false, QString(), false});
        break;
    case Command::Tell:
        openChat(ChatOpening{QStringLiteral("tell"), r.m_strDotTarget, true, QString(), false});
        break;
    // ChannelCommands is made anew over the link for each use, so nothing can be kept in it from
    // one command to the next.
    case Command::Yell: openChat(ChannelCommands(m_link).yellOpening()); break;
    case Command::Beep: askAndSend(QStringLiteral("beep"), false); break;
    case Command::Message: OnMessage(); break;
    case Command::ListChannels: ChannelCommands(m_link).OnListChannels(); break;
    case Command::ChangeChannel: m_views.changeChannel(); break;
    case Command::LeaveChannel: ChannelCommands(m_link).OnLeaveChannel(); break;

    // Settings on the server.
    case Command::Info: OnInfo(); break;
    case Command::Language: OnLanguage(); break;
    case Command::Defaults: OnDefaults(); break;
    case Command::Alias: OnAlias(); break;

    // Client options.
    case Command::KeepAlive: toggleTimer(r.m_bKeepAlive, timer::KeepAlive); break;
    // Each refresh has its own flag and timer id, so the three lists can be switched on and off
    // independently.
    case Command::AutoUpdateWho: toggleTimer(r.m_bAutoWho, timer::WhoRefresh); break;
    case Command::AutoUpdateUser: toggleTimer(r.m_bAutoUser, timer::UserRefresh); break;
    case Command::AutoUpdateGames: toggleTimer(r.m_bAutoGames, timer::GamesRefresh); break;
    case Command::AutoCommand: OnAutoCommand(); break;
    case Command::AutoAlert: OnAutoAlert(); break;
    case Command::ToggleAutoReply: OnToggleAutoReply(r, m_prompter); break;
    // These options are plain flags in the record: nothing is sent and no timer changes, so
    // whoever reads the flag sees the new value at its next look.
    case Command::WarningSound: r.m_bWarningSound = !r.m_bWarningSound; break;
    case Command::StoneSound: r.m_bStoneSound = !r.m_bStoneSound; break;
    case Command::ComputerKibitz: r.m_bComputerKibitz = !r.m_bComputerKibitz; break;
    case Command::AutomaticPilot: r.m_bAutonomousPlay = !r.m_bAutonomousPlay; break;
    case Command::AutoReplySetup:
    case Command::MainSetup:
    case Command::JosekiWizard: m_prompter.inform(notImplemented()); break;

    // Help.
    case Command::Translate: askAndSend(QStringLiteral("translate"), true); break;
    // A command that the catalogue does not know is ignored without a message.
    default: break;
    }
}

void CommandCatalogue::OnStored()
{
    // An empty answer is refused here through ask(), unlike for Result, where the bare word has a
    // meaning.
    const QString word = record().isIgs() ? QStringLiteral("stored -") : QStringLiteral("stored ");
    if (const std::optional<QString> argument = ask(word)) {
        m_link.SendCommand(word + *argument, false);
        m_views.showListTab(ListKind::Stored);
    }
}

// A filled player field leads to the window and sends nothing from here. With the field empty, the
// user's own statistics are requested by name.
void CommandCatalogue::OnStats()
{
    if (!m_views.statisticsPlayerEmpty())
        m_views.showStatistics();
    else
        m_link.SendCommand(QLatin1String("stats ") + record().m_strUserId, false);
}

void CommandCatalogue::OnTeach()
{
    // Asked without ask() because the trimmed text is what counts: a field of blanks must also
    // bring "Needs argument".
    std::optional<QString> argument = m_dialogs.askArgument(QStringLiteral("teach"), QString());
    if (!argument)
        return;
    // Trimmed before its length is measured, since the length decides the mode. " 19 " becomes
    // "19", two characters and mode 1; untrimmed, its four characters would pass for a stored game
    // and give mode 2.
    const QString trimmed = argument->trimmed();
    if (trimmed.isEmpty()) {
        m_prompter.inform(needsArgument());
        return;
    }
    // A stored game's name is longer than a board size.
    record().m_nGameMode = trimmed.size() > 2 ? 2 : 1;
    m_link.SendCommand(QLatin1String("teach ") + trimmed, true);
}

void CommandCatalogue::OnMatch()
{
    // Nothing is sent to the server here: the window only receives the terms and kind worked out
    // from the record's defaults.
    m_views.showMatchRequest(matchTerms(record()), matchKind(record()));
}

void CommandCatalogue::OnMessage()
{
    // Cleared before the request goes out, because clearing later could throw away messages that
    // have already arrived in answer to it.
    m_views.clearReceivedMessages();
    m_link.SendCommand(QStringLiteral("message"), false);
    m_link.PauseSending(MessagePauseMs);
    m_views.showMessages();
}

// Off IGS the wanted value is named, and it is worked out from the recorded flag: with m_bQuiet
// true, "set quiet off" is sent. The flag therefore has to agree with the server, or the command
// asks for the value already in force.
void CommandCatalogue::OnToggleQuiet()
{
    const ConnectionRecord& r = record();
    if (r.isIgs())
        m_link.SendCommand(QStringLiteral("toggle quiet"), true);
    else
        m_link.SendCommand(
            r.m_bQuiet ? QStringLiteral("set quiet off") : QStringLiteral("set quiet on"), true);
}

void CommandCatalogue::OnInfo()
{
    const std::optional<QString> info = m_dialogs.askInfo(record().m_strInfo);
    if (!info)
        return;
    // A new line that is empty or all blanks is treated like Cancel: nothing is sent and the old
    // info stays.
    const QString trimmed = info->trimmed();
    if (trimmed.isEmpty())
        return;
    m_link.SendCommand(QLatin1String("info ") + trimmed, true);
    // The trimmed text is kept, so the next dialog shows as current exactly what was sent.
    record().m_strInfo = trimmed;
}

void CommandCatalogue::OnLanguage()
{
    // state() disables the item off IGS as well; this test also covers callers that do not look at
    // the state.
    if (!record().isIgs())
        return;
    const std::optional<QString> language = m_dialogs.askLanguage(record().m_strLanguage);
    if (!language)
        return;
    const QString trimmed = language->trimmed();
    m_link.SendCommand(QLatin1String("language ") + trimmed, true);
    // An unknown word has been sent by now, but the record keeps the previous language, which the
    // next dialog shows as current.
    if (isServerLanguage(trimmed))
        record().m_strLanguage = trimmed;
}

void CommandCatalogue::OnAlias()
{
    // The order of the two tests matters: the notice has to appear on every kind of server, and
    // only after OK does the server kind decide whether anything is sent.
    if (m_prompter.askOkCancel(
            tr("In this pre-release version of Kelvara, aliases are always disabled")) // 61559
        && record().isIgs())
        m_link.SendCommand(QStringLiteral("unalias"), false);
}

void CommandCatalogue::OnDefaults()
{
    ConnectionRecord& r = record();
    // A copy, not a reference: the record is overwritten below before defaultsCommands() compares,
    // and would otherwise never differ from the new values.
    const MatchDefaults before{r.m_strDefColor, r.m_nDefSize, r.m_nDefTime, r.m_nDefByoTime,
                               r.m_nDefByoStones};
    const std::optional<MatchDefaults> after = m_dialogs.askDefaults(before);
    if (!after)
        return;
    // All five values are recorded at once, but the colour stays with the client:
    // defaultsCommands() compares only the four numbers.
    r.m_strDefColor = after->color;
    r.m_nDefSize = after->size;
    r.m_nDefTime = after->time;
    r.m_nDefByoTime = after->byoTime;
    r.m_nDefByoStones = after->byoStones;
    for (const QString& command : defaultsCommands(before, *after, r.isIgs())) {
        m_link.SendCommand(command, true);
        // A pause follows each command, because up to four can come from one OK and they are not
        // meant to go out in a burst.
        m_link.PauseSending(DefaultsPauseMs);
    }
}

// One command for each number that differs, none when all are equal. Changing 19, 90, 0, 25 to 19,
// 60, 10, 25 gives "defs time 60" and "defs byotime 10" on IGS, and "set time 60" and "set
// byo_time 10" elsewhere.
QStringList CommandCatalogue::defaultsCommands(const MatchDefaults& before,
                                               const MatchDefaults& after, bool igs)
{
    const QLatin1String prefix = igs ? QLatin1String("defs ") : QLatin1String("set ");
    const struct
    {
        int before;
        int after;
        const char* igsWord;
        const char* otherWord;
    } values[] = {
        {before.size, after.size, "size ", "size "},
        {before.time, after.time, "time ", "time "},
        {before.byoTime, after.byoTime, "byotime ", "byo_time "},
        {before.byoStones, after.byoStones, "stones ", "byo_stones "},
    };
    QStringList commands;
    for (const auto& value : values) {
        if (value.after != value.before)
            commands << prefix + QLatin1String(igs ? value.igsWord : value.otherWord) +
                            QString::number(value.after);
    }
    return commands;
}

// placeholder
int CommandCatalogue::autoCommandInterval(double minutes)
{
    // Limited first, which keeps the product in milliseconds within the range of an int. 1.5
    // minutes give 90000 ms plus the offset. The offset is added at 0 minutes too, so the result
    // does not show that the command is off; OnAutoCommand() tests the minutes instead.
    minutes = std::clamp(minutes, 0.0, double(MaxAutoCommandMinutes));
    return static_cast<int>(std::floor(minutes * 60000 + AutoCommandOffsetMs));
}

int CommandCatalogue::autoCommandMinutes(int intervalMs)
{
    // The integer division drops the offset that autoCommandInterval() added: 5 minutes are stored
    // as 302100 ms and read as 5 again. Less than a whole minute reads 0.
    return intervalMs < 60000 ? 0 : intervalMs / 60000;
}

QString CommandCatalogue::autoCommandMark()
{
    return tr("[Kelvara auto-command]");
}

void CommandCatalogue::OnAutoCommand()
{
    ConnectionRecord& r = record();
    const AutoCommandForm current{
        r.m_bAutoCommand, double(autoCommandMinutes(r.m_nAutoCommandInterval)), r.m_strAutoCommand};
    const std::optional<AutoCommandForm> form = m_dialogs.askAutoCommand(current);
    if (!form)
        return;
    // When the form says not to send, only the flag and the timer change. The interval and the
    // command text stay in the record, so the dialog can offer them again.
    r.m_bAutoCommand = form->send;
    if (!r.m_bAutoCommand) {
        m_link.StopConnectionTimer(timer::AutoCommand);
        return;
    }
    // The interval and text are recorded before the timer is armed at the end, so that it starts
    // with the new values.
    r.m_nAutoCommandInterval = autoCommandInterval(form->minutes);
    r.m_strAutoCommand = form->command.trimmed();
    // Stopped before the next test, so that a refused form leaves no earlier timer running and an
    // accepted one starts a fresh period.
    m_link.StopConnectionTimer(timer::AutoCommand);
    // The added 2.1 s would make 0 minutes a command every two seconds,
    // enough to be thrown off a server: 0 turns it off.
    if (form->minutes <= 0 || r.m_strAutoCommand.isEmpty()) {
        r.m_bAutoCommand = false;
        return;
    }
    m_views.AppendToTerminal(autoCommandMark() + QLatin1Char(' ') + r.m_strAutoCommand +
                             QLatin1String("\r\n"));
    // The first command goes out at once; the timer armed next takes care of the repetitions.
    m_link.SendCommand(r.m_strAutoCommand, false);
    m_link.ArmConnectionTimer(timer::AutoCommand);
}

// Settles flags that contradict their times. The sound depends on the alert: an alert that is off,
// or set to time 0, switches both off. With a valid alert, a sound time of 0 switches off the
// sound alone. The times themselves are returned unchanged.
AlarmSettings CommandCatalogue::autoAlertAfter(const AlarmSettings& form)
{
    AlarmSettings kept = form;
    if (!kept.autoAlert || kept.autoAlertTime == 0) {
        kept.autoAlert = false;
        kept.alertSound = false;
    }
    if (kept.alertSound && kept.alertSoundTime == 0)
        kept.alertSound = false;
    return kept;
}

void CommandCatalogue::OnAutoAlert()
{
    ConnectionRecord& r = record();
    const std::optional<AlarmSettings> form = m_dialogs.askAutoAlert(r.alarmSettings());
    if (!form)
        return;
    // The settled values are recorded rather than the form's, so an alert with time 0 never shows
    // as checked.
    const AlarmSettings kept = autoAlertAfter(*form);
    r.m_bAutoAlert = kept.autoAlert;
    r.m_nAutoAlertTime = kept.autoAlertTime;
    r.m_bAlertSound = kept.alertSound;
    r.m_nAlertSoundTime = kept.alertSoundTime;
}

QString CommandCatalogue::matchTerms(const ConnectionRecord& record)
{
    return termsWithDefaults(record, QStringLiteral("?"), record.m_strDefColor);
}

// Either condition is enough for an automatch: the colour "auto" in any case, or byo-yomi stones
// other than 25. So "Auto" with 25 stones and "black" with 10 are automatches, while "black" with
// 25 is an ordinary match.
MatchRequestKind CommandCatalogue::matchKind(const ConnectionRecord& record)
{
    const bool automatic =
        record.m_strDefColor.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0;
    return automatic || record.m_nDefByoStones != 25 ? MatchRequestKind::OwnAutomatch
                                                     : MatchRequestKind::OwnMatch;
}

bool CommandCatalogue::canCloseMainWindow(const std::function<bool()>& boardsMayBeDiscarded)
{
    if (connected()) {
        // OnDisconnect() asks the user and returns nothing, so the answer is read from the
        // connection afterwards: still connected means that the close is refused, and the boards
        // are not asked.
        m_link.OnDisconnect();
        if (connected())
            return false;
    }
    // Without a boards' check there is nothing to object, and the window may close.
    return !boardsMayBeDiscarded || boardsMayBeDiscarded();
}

// --- states ------------------------------------------------------------------

CommandState CommandCatalogue::toggleState(bool flag) const
{
    // The check mark shows the flag even while disconnected; only the availability depends on the
    // connection.
    CommandState state;
    state.enabled = connected();
    state.checked = flag;
    return state;
}

// "NR" counts as no rating, just like an empty text, because neither can stand in a rated menu
// text or serve as a rank range.
bool CommandCatalogue::ratedIgs() const
{
    const ConnectionRecord& r = record();
    return r.m_bConnected && r.isIgs() && !r.m_strRating.isEmpty() && r.m_strRating != u"NR";
}

// The three texts are untranslated literals and are translated here, while the rating goes in as
// it stands. With the rating "3d", AutoUpdateWho reads "&Who 3d Open"; without a usable rating, or
// off IGS, it reads "&Who All Open".
QString CommandCatalogue::ratedText(const char* plain, const char* before, const char* after) const
{
    if (!ratedIgs())
        return tr(plain);
    return tr(before) + QLatin1Char(' ') + record().m_strRating + QLatin1Char(' ') + tr(after);
}

CommandState CommandCatalogue::state(Command command) const
{
    const ConnectionRecord& r = record();
    CommandState state;
    // The starting point for every command: available while connected. The cases below change only
    // what differs from it.
    state.enabled = r.m_bConnected;
    if (const ServerToggle* toggle = serverToggle(command)) {
        state.checked = r.*(toggle->flag);
        if (command == Command::ToggleChatter && !r.isIgs())
            state.enabled = false;
        // The client keeps quiet on by itself.
        if (command == Command::ToggleQuiet)
            state.visible = false;
        return state;
    }
    switch (command) {
    case Command::Probability:
    case Command::ComputerKibitz:
    case Command::AutomaticPilot: state.visible = false; break;
    case Command::NotifyList:
    case Command::Trail:
    case Command::SelectedPlayers:
    case Command::Language: state.enabled = r.m_bConnected && r.isIgs(); break;
    // Load and Teach overwrite m_nGameMode in run(), so they are closed while the user plays a
    // game, as Match is.
    case Command::Match:
    case Command::Load:
    case Command::Teach: state.enabled = r.m_bConnected && !playing(); break;
    case Command::KeepAlive: return toggleState(r.m_bKeepAlive);
    case Command::WarningSound: return toggleState(r.m_bWarningSound);
    case Command::StoneSound: return toggleState(r.m_bStoneSound);
    case Command::AutoAlert: return toggleState(r.m_bAutoAlert);
    case Command::AutoUpdateWho:
        state.checked = r.m_bAutoWho;
        // The literals have to stay inside the marks: the translation tool collects texts from
        // them and cannot see what ratedText() gets in its variables.
        state.text = ratedText(QT_TRANSLATE_NOOP("kel::CommandCatalogue", "&Who All Open"),
                               QT_TRANSLATE_NOOP("kel::CommandCatalogue", "&Who"),
                               QT_TRANSLATE_NOOP("kel::CommandCatalogue", "Open"));
        break;
    case Command::AutoUpdateUser:
        state.checked = r.m_bAutoUser;
        // On IGS the automatic user list needs a rank range.
        state.enabled = r.m_bConnected && (!r.isIgs() || ratedIgs());
        state.text = ratedText(QT_TRANSLATE_NOOP("kel::CommandCatalogue", "&User List"),
                               QT_TRANSLATE_NOOP("kel::CommandCatalogue", "&User"),
                               QT_TRANSLATE_NOOP("kel::CommandCatalogue", "List"));
        break;
    case Command::AutoUpdateGames:
        state.checked = r.m_bAutoGames;
        state.text = tr("&Game List");
        break;
    case Command::AutoCommand:
        // The flag alone is not enough for the mark: without a positive interval the command is
        // shown as off.
        state.checked = r.m_bAutoCommand && r.m_nAutoCommandInterval > 0;
        break;
    case Command::ToggleAutoReply:
        // Replaces the connection's answer with the auto-reply code's own rule, which also
        // supplies the text, so both follow the same record.
        state.enabled = autoReplyEnabled(r);
        state.text = autoReplyMenuText(r);
        break;
    case Command::AutoReplySetup:
    case Command::MainSetup:
    case Command::JosekiWizard: state.enabled = true; break;
    default: break;
    }
    return state;
}

} // namespace kel
