/*
 * Drives the command catalogue through its public calls and checks what reaches the link, the
 * view, the dialogs and the connection record. A test prepares a CatalogueFixture by setting the
 * record and the dialogs' answers, then runs a command or reads its state. Sends, pauses, timer
 * changes and opened windows go into one shared log, so comparing it with a list checks order and
 * the lack of extra events together. Message box texts are collected separately by the prompter.
 * Fixtures are not reused between table rows, because running a command changes the record that
 * later commands read.
 */
#include "CatalogueFakes.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "common/BoardKind.h"
#include "server/TimerService.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace kel;
using kel::test::CatalogueFixture;

namespace {

// --- what each command does ----------------------------------------------------

struct ActionRow
{
    Command command;
    // Goes into the record before the command runs, since the wording sent, and sometimes the
    // windows opened, depend on it.
    const char* server;
    // An empty text and an empty list are different cases: {""} is a dialog accepted with nothing
    // typed, {} is a cancelled one. For Result on IGS the first still sends "result -" and opens
    // the tab, the second stops after the question.
    QStringList arguments; // the argument dialog's answers, in order (none: Cancel)
    // The complete log is compared, so an event left out of a row makes that row fail, even if
    // everything listed did happen.
    QStringList events;    // sends ("echo:" or "send:"), dialogs, tabs, windows, terminal
    // Empty by default, which makes a row without messages also check that no question box
    // appeared.
    QStringList messages = {};
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ActionRow. Without it a failing row would be reported as raw bytes instead of command, server
// and answers.
void PrintTo(const ActionRow& row, std::ostream* out)
{
    *out << "command " << static_cast<int>(row.command) << " on " << row.server << " with "
         << row.arguments.join(u',').toStdString();
}

class CatalogueAction : public testing::TestWithParam<ActionRow>
{};

TEST_P(CatalogueAction, SendsAndOpensWhatTheCommandStandsFor)
{
    const ActionRow& row = GetParam();
    CatalogueFixture f;
    f.onServer(row.server);
    // Has to be filled before run(): the fake dialog takes answers from the front of this list and
    // reports a cancel once it is empty.
    f.dialogs.arguments = row.arguments;
    f.catalogue.run(row.command);
    EXPECT_EQ(f.log, row.events);
    EXPECT_EQ(f.prompter.asked, row.messages);
}

// Expected where a command cannot do without its argument and the dialog returned an empty one.
// Commands with an optional argument, such as Request, send their bare word instead.
const QString needs = QStringLiteral("Needs argument");
const QString notYet = QStringLiteral("Not Implemented yet");

// A command has several rows where the server or the answer changes the outcome. For "bob", Result
// sends "result -bob" on IGS and "result bob" on NNGS, and the dialog's caption already carries
// the minus sign. In a timer event such as "arm:105:0" the first number is the timer's id; the
// second is 0 because the fixture logs an interval for the auto-command timer alone. The match
// terms are the record's defaults in the order colour, size, time, byo-yomi time, stones.
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueAction,
    testing::Values(
        // Lists and information.
        ActionRow{Command::Who, "IGS", {}, {"send:who all o", "tab:0"}},
        ActionRow{Command::User, "NNGS", {}, {"send:user", "tab:1"}},
        ActionRow{Command::Games, "IGS", {}, {"send:games", "tab:2"}},
        ActionRow{Command::Result, "IGS", {"bob"}, {"ask:result -", "send:result -bob", "tab:3"}},
        ActionRow{Command::Result, "NNGS", {"bob"}, {"ask:result ", "send:result bob", "tab:3"}},
        ActionRow{Command::Result, "IGS", {""}, {"ask:result -", "send:result -", "tab:3"}},
        ActionRow{Command::Result, "IGS", {}, {"ask:result -"}},
        ActionRow{Command::Stored, "IGS", {"bob"}, {"ask:stored -", "send:stored -bob", "tab:4"}},
        ActionRow{Command::Stored, "NNGS", {"bob"}, {"ask:stored ", "send:stored bob", "tab:4"}},
        ActionRow{Command::Stored, "IGS", {""}, {"ask:stored -"}, {needs}},
        ActionRow{Command::Stats, "IGS", {}, {"send:stats ann"}},
        ActionRow{Command::MyStats, "NNGS", {}, {"send:stats ann"}},
        ActionRow{Command::MyResult, "IGS", {}, {"send:result -ann"}},
        ActionRow{Command::MyResult, "NNGS", {}, {"send:result ann"}},
        ActionRow{Command::MyStoredGames, "IGS", {}, {"send:stored -ann"}},
        ActionRow{Command::MyStoredGames, "NNGS", {}, {"send:stored ann", "tab:4"}},
        ActionRow{Command::MyMatchRecord, "IGS", {}, {"showMatchRecord"}},
        ActionRow{Command::Uptime, "IGS", {}, {"send:uptime"}},
        ActionRow{Command::Probability, "IGS", {"12"}, {"ask:probability", "echo:probability 12"}},
        ActionRow{Command::NotifyList, "IGS", {}, {"showNotify"}},
        ActionRow{Command::Observe, "IGS", {"12"}, {"ask:observe", "send:observe 12"}},
        ActionRow{Command::Observe, "IGS", {""}, {"ask:observe"}, {needs}},
        ActionRow{Command::Trail, "IGS", {"bob"}, {"ask:trail", "echo:trail bob"}},
        ActionRow{Command::SelectedPlayers, "IGS", {}, {"term:>> list selected players\r\n", "send:help contents"}},
        ActionRow{Command::IndexedGames, "IGS", {"bob"}, {"ask:index", "echo:index bob"}},
        ActionRow{Command::IndexedGames, "NNGS", {}, {"echo:help index"}},
        ActionRow{Command::Request, "IGS", {""}, {"ask:request", "echo:request"}},
        ActionRow{Command::Request, "IGS", {"bob-ann"}, {"ask:request", "echo:request bob-ann"}},
        ActionRow{Command::Request, "NNGS", {}, {"echo:help request"}},
        ActionRow{Command::Look, "IGS", {"ann-bob"}, {"ask:look", "echo:look ann-bob"}},
        ActionRow{Command::Delete, "IGS", {"ann-bob"}, {"ask:delete", "echo:delete ann-bob"}},
        ActionRow{Command::SgfFile, "IGS", {"ann-bob"}, {"ask:sgf", "echo:sgf ann-bob", "tab:4"}},
        ActionRow{Command::SgfFile, "IGS", {""}, {"ask:sgf"}, {needs}},
        ActionRow{Command::Match, "IGS", {}, {"match:? B 19 90 0 25:1"}},
        // Chat.
        ActionRow{Command::Shout, "IGS", {}, {"openChat:shout::hidden"}},
        ActionRow{Command::Yell, "IGS", {}, {"openChat:yell::shown"}},
        ActionRow{Command::Beep, "IGS", {"bob"}, {"ask:beep", "send:beep bob"}},
        ActionRow{Command::Message, "IGS", {}, {"clearMessages", "send:message", "pause:100", "showMessages"}},
        ActionRow{Command::ListChannels, "IGS", {}, {"echo:channel"}},
        ActionRow{Command::ChangeChannel, "IGS", {}, {"channelDialog"}},
        ActionRow{Command::LeaveChannel, "IGS", {}, {"send:yell \\-1", "term:>> Leave channel\r\n"}},
        // Server toggles.
        ActionRow{Command::ToggleBell, "IGS", {}, {"echo:toggle bell"}},
        ActionRow{Command::ToggleLooking, "NNGS", {}, {"echo:toggle looking"}},
        ActionRow{Command::ToggleOpen, "IGS", {}, {"echo:toggle open"}},
        ActionRow{Command::ToggleQuiet, "IGS", {}, {"echo:toggle quiet"}},
        ActionRow{Command::ToggleQuiet, "NNGS", {}, {"echo:set quiet on"}},
        ActionRow{Command::ToggleShout, "IGS", {}, {"echo:toggle shout"}},
        ActionRow{Command::ToggleAutomail, "IGS", {}, {"echo:toggle automail"}},
        ActionRow{Command::ToggleChatter, "IGS", {}, {"echo:toggle chatter"}},
        ActionRow{Command::ToggleKibitz, "IGS", {}, {"echo:toggle kibitz"}},
        // Client options that only say so.
        ActionRow{Command::AutoReplySetup, "IGS", {}, {}, {notYet}},
        ActionRow{Command::MainSetup, "IGS", {}, {}, {notYet}},
        ActionRow{Command::JosekiWizard, "NNGS", {}, {}, {notYet}},
        // The server's dictionary: an empty word sends nothing.
        ActionRow{Command::Translate, "IGS", {"go"}, {"ask:translate", "echo:translate go"}},
        ActionRow{Command::Translate, "NNGS", {""}, {"ask:translate"}, {needs}},
        ActionRow{Command::Translate, "IGS", {}, {"ask:translate"}},
        // Client option timers.
        ActionRow{Command::KeepAlive, "IGS", {}, {"arm:105:0"}},
        ActionRow{Command::AutoUpdateWho, "IGS", {}, {"arm:115:0"}},
        ActionRow{Command::AutoUpdateUser, "IGS", {}, {"arm:121:0"}},
        ActionRow{Command::AutoUpdateGames, "IGS", {}, {"arm:116:0"}}));

// One command serves both directions: it flips the flag in the record, then arms or stops the
// timer to match. The log must show one event per run, with the same id 105 in both.
TEST(Catalogue, SecondToggleOfAnOptionStopsItsTimer)
{
    CatalogueFixture f;
    f.catalogue.run(Command::KeepAlive);
    EXPECT_TRUE(f.record().m_bKeepAlive);
    f.catalogue.run(Command::KeepAlive);
    EXPECT_FALSE(f.record().m_bKeepAlive);
    EXPECT_EQ(f.log, (QStringList{"arm:105:0", "stop:105"}));

    // The two sounds start from opposite values in a new record, warning off and stone on, so a
    // single run of each leaves true and false.
    f.catalogue.run(Command::WarningSound);
    f.catalogue.run(Command::StoneSound);
    EXPECT_TRUE(f.record().m_bWarningSound);
    EXPECT_FALSE(f.record().m_bStoneSound);
}

TEST(Catalogue, NothingIsSentWhileNotConnected)
{
    // Walks the catalogue's own list, so a command added there is covered without a change here.
    for (const Command command : CommandCatalogue::commands()) {
        CatalogueFixture f;
        f.record().m_bConnected = false;
        // Gives commands that ask for an argument something to go on with. With a cancelled dialog
        // they would send nothing anyway, and the check would prove little about the connection.
        f.dialogs.arguments = {QStringLiteral("bob")};
        f.catalogue.run(command);
        // Only traffic is refused; opening a dialog, a tab or a window without a connection is
        // allowed here.
        for (const QString& event : f.log)
            EXPECT_FALSE(event.startsWith(u"send:") || event.startsWith(u"echo:"))
                << static_cast<int>(command) << " " << event.toStdString();
    }
}

// The chat's target comes from the record and not from a dialog: the dot target for Tell, the
// channel number as text for Yell. With no channel joined, the Yell row of the table expects an
// empty target.
TEST(Catalogue, TellOpensTheChatOnTheDotTargetAndYellOnTheJoinedChannel)
{
    CatalogueFixture f;
    f.record().m_strDotTarget = QStringLiteral("bob");
    f.record().m_nChannel = 12;
    f.catalogue.run(Command::Tell);
    f.catalogue.run(Command::Yell);
    EXPECT_EQ(f.log, (QStringList{"openChat:tell:bob:shown", "openChat:yell:12:shown"}));
}

// NNGS is told the wanted value instead of being asked to flip it, so the command depends on the
// state kept in the record. Quiet on gives "set quiet off"; the table covers the other direction.
// IGS gets a plain "toggle quiet".
TEST(Catalogue, QuietOnAnotherServerSetsTheOppositeOfTheKnownState)
{
    CatalogueFixture f;
    f.onServer("NNGS");
    f.record().m_bQuiet = true;
    f.catalogue.run(Command::ToggleQuiet);
    EXPECT_EQ(f.log, QStringList{"echo:set quiet off"});
}

// The counterpart of the Stats row in the table: with no player in the window the command sends
// "stats ann", with one it brings the window up and sends nothing.
TEST(Catalogue, StatsShowsTheWindowWhenItAlreadyNamesAPlayer)
{
    CatalogueFixture f;
    f.view.statsEmpty = false;
    f.catalogue.run(Command::Stats);
    EXPECT_EQ(f.log, QStringList{"showStats"});
}

// Load gives mode 1. Teach looks at its trimmed argument: "  19  " is a number and gives 1, "
// ann-bob " is not and gives 2. The padding must not reach the server either, hence "teach 19".
TEST(Catalogue, LoadAndTeachSetTheGameModeForTheNextGame)
{
    const struct
    {
        Command command;
        QString argument;
        int mode;
        QString sent;
    } rows[] = {
        {Command::Load, "ann-bob", 1, "echo:load ann-bob"},
        {Command::Teach, "  19  ", 1, "echo:teach 19"},
        {Command::Teach, " ann-bob ", 2, "echo:teach ann-bob"},
    };
    for (const auto& row : rows) {
        CatalogueFixture f;
        f.dialogs.arguments = {row.argument};
        f.catalogue.run(row.command);
        EXPECT_EQ(f.record().m_nGameMode, row.mode) << row.argument.toStdString();
        // The argument question is logged first, so the command sent is the last event.
        EXPECT_EQ(f.log.last(), row.sent);
    }
    // Spaces alone count as an empty argument. The refusal has to come before the mode is set,
    // otherwise the next game would start in a mode nobody asked for.
    CatalogueFixture blank;
    blank.dialogs.arguments = {QStringLiteral("   ")};
    blank.catalogue.run(Command::Teach);
    EXPECT_EQ(blank.record().m_nGameMode, 0);
    EXPECT_EQ(blank.prompter.asked, QStringList{"Needs argument"});
}

// Kind 1 needs both a definite colour and 25 stones. Changing either gives 3: "B" with 20 stones,
// or "auto" with 25. The comparison with "auto" ignores case, yet the colour goes into the terms
// as it was written, so "AUTO" stays in capitals.
TEST(Catalogue, MatchKindFollowsTheColourAndTheByoYomiStones)
{
    const struct
    {
        const char* color;
        int stones;
        int kind;
    } rows[] = {{"B", 25, 1}, {"B", 20, 3}, {"W", 25, 1}, {"auto", 25, 3}, {"AUTO", 25, 3}};
    for (const auto& row : rows) {
        CatalogueFixture f;
        f.record().m_strDefColor = QLatin1String(row.color);
        f.record().m_nDefByoStones = row.stones;
        f.catalogue.run(Command::Match);
        EXPECT_EQ(f.log, QStringList{QStringLiteral("match:? %1 19 90 0 %2:%3")
                                         .arg(QLatin1String(row.color))
                                         .arg(row.stones)
                                         .arg(row.kind)});
    }
}

// Trimming comes before both uses, so the server and the record hold the same text: "  from Seoul
// " becomes "from Seoul" in each. The dialog opens with the text kept so far.
TEST(Catalogue, InfoIsSentTrimmedAndKept)
{
    CatalogueFixture f;
    f.record().m_strInfo = QStringLiteral("old");
    f.dialogs.info = QStringLiteral("  from Seoul ");
    f.catalogue.run(Command::Info);
    EXPECT_EQ(f.log, (QStringList{"infoDialog:old", "echo:info from Seoul"}));
    EXPECT_EQ(f.record().m_strInfo, QStringLiteral("from Seoul"));

    // A text of spaces is empty after trimming, so nothing follows the dialog in the log.
    CatalogueFixture empty;
    empty.dialogs.info = QStringLiteral("   ");
    empty.catalogue.run(Command::Info);
    EXPECT_EQ(empty.log, QStringList{"infoDialog:"});
}

// Both languages are sent, but only "korean" is kept. That is why the second dialog opens on
// "korean", and why the record still holds it after "klingon" has gone out.
TEST(Catalogue, LanguageIsKeptOnlyWhenTheServerKnowsIt)
{
    CatalogueFixture f;
    f.record().m_strLanguage = QStringLiteral("english");
    f.dialogs.language = QStringLiteral(" korean ");
    f.catalogue.run(Command::Language);
    EXPECT_EQ(f.record().m_strLanguage, QStringLiteral("korean"));
    f.dialogs.language = QStringLiteral("klingon");
    f.catalogue.run(Command::Language);
    EXPECT_EQ(f.record().m_strLanguage, QStringLiteral("korean"));
    EXPECT_EQ(f.log, (QStringList{"languageDialog:english", "echo:language korean", "languageDialog:korean",
                                  "echo:language klingon"}));

    // On NNGS the command ends before its dialog: an answer is ready, but not even the question is
    // logged.
    CatalogueFixture other;
    other.onServer("NNGS");
    other.dialogs.language = QStringLiteral("korean");
    other.catalogue.run(Command::Language);
    EXPECT_TRUE(other.log.isEmpty());
}

// The box appears in all four combinations of server and answer. Of these only IGS with OK goes on
// to send "unalias"; a refusal there, or either answer on NNGS, leaves the log empty.
TEST(Catalogue, AliasesAreRefusedAndUnaliasedOnIgsAfterOk)
{
    for (const char* server : {"IGS", "NNGS"}) {
        for (const bool ok : {true, false}) {
            CatalogueFixture f;
            f.onServer(server);
            f.prompter.otherwise = ok;
            f.catalogue.run(Command::Alias);
            EXPECT_EQ(f.prompter.asked,
                      QStringList{"In this pre-release version of Kelvara, aliases are always disabled"});
            const bool sent = ok && QLatin1String(server) == QLatin1String("IGS");
            EXPECT_EQ(f.log, sent ? QStringList{"send:unalias"} : QStringList{}) << server << ok;
        }
    }
}

// --- defaults --------------------------------------------------------------------

TEST(CatalogueDefaults, OnlyTheChangedSizeSendsExactlyOneCommand)
{
    CatalogueFixture f;
    // Differs from the record's starting defaults (B, 19, 90, 0, 25) in the size alone, so one
    // command with its pause is expected. The dialog must have been shown the old 19, which proves
    // that the values were read before the new ones were stored.
    f.dialogs.defaults = MatchDefaults{"B", 13, 90, 0, 25};
    f.catalogue.run(Command::Defaults);
    EXPECT_EQ(f.log, (QStringList{"echo:defs size 13", "pause:500"}));
    EXPECT_EQ(f.record().m_nDefSize, 13);
    EXPECT_EQ(f.dialogs.shownDefaults.color, QStringLiteral("B"));
    EXPECT_EQ(f.dialogs.shownDefaults.size, 19);
}

TEST(CatalogueDefaults, EveryChangedNumberIsSentInOrderWithTheServersWords)
{
    // All five values differ, but only four commands result, because the colour has none. The flag
    // selects the wording: true gives the IGS form "defs byotime 30", false the form "set byo_time
    // 30" for other servers.
    const MatchDefaults before{"B", 19, 90, 0, 25};
    const MatchDefaults after{"W", 9, 10, 30, 5};
    EXPECT_EQ(CommandCatalogue::defaultsCommands(before, after, true),
              (QStringList{"defs size 9", "defs time 10", "defs byotime 30", "defs stones 5"}));
    EXPECT_EQ(CommandCatalogue::defaultsCommands(before, after, false),
              (QStringList{"set size 9", "set time 10", "set byo_time 30", "set byo_stones 5"}));

    CatalogueFixture f;
    f.onServer("NNGS");
    f.dialogs.defaults = after;
    f.catalogue.run(Command::Defaults);
    // A pause follows each command, the last one included, so four changes make eight events.
    EXPECT_EQ(f.log, (QStringList{"echo:set size 9", "pause:500", "echo:set time 10", "pause:500",
                                  "echo:set byo_time 30", "pause:500", "echo:set byo_stones 5", "pause:500"}));
    // The colour is not sent to the server, so the record is the only place where its change can
    // be seen.
    EXPECT_EQ(f.record().m_strDefColor, QStringLiteral("W"));
    EXPECT_EQ(f.record().m_nDefByoStones, 5);
}

// An accepted dialog with a new colour and a cancelled one leave the same empty log. The record
// tells them apart: "auto" is kept in the first case, the old "B" in the second.
TEST(CatalogueDefaults, ColourAloneOrCancelSendsNothing)
{
    CatalogueFixture f;
    f.dialogs.defaults = MatchDefaults{"auto", 19, 90, 0, 25};
    f.catalogue.run(Command::Defaults);
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(f.record().m_strDefColor, QStringLiteral("auto"));

    CatalogueFixture cancelled;
    cancelled.catalogue.run(Command::Defaults);
    EXPECT_TRUE(cancelled.log.isEmpty());
    EXPECT_EQ(cancelled.record().m_strDefColor, QStringLiteral("B"));
}

// --- auto command ----------------------------------------------------------------

TEST(CatalogueAutoCommand, IntervalIsMinutesTimes60000Plus2121)
{
    // Fractions of a minute count, but the product is cut to whole milliseconds: 2.5 gives 150000
    // + 2121 = 152121, while 0.00001 gives 0.6, which becomes 0. Even 600 minutes, 36002121, fits
    // into a 32-bit int.
    EXPECT_EQ(CommandCatalogue::autoCommandInterval(5), 5 * 60000 + 2121);
    EXPECT_EQ(CommandCatalogue::autoCommandInterval(0), 2121);
    EXPECT_EQ(CommandCatalogue::autoCommandInterval(2.5), 152121);
    EXPECT_EQ(CommandCatalogue::autoCommandInterval(0.00001), 2121); // fraction dropped
    EXPECT_EQ(CommandCatalogue::autoCommandInterval(600), 36002121);
    // The way back drops what is over a whole minute, so the added 2121 does not show: 302121
    // gives 5. Anything under a minute gives 0, and so does a negative interval.
    EXPECT_EQ(CommandCatalogue::autoCommandMinutes(302121), 5);
    EXPECT_EQ(CommandCatalogue::autoCommandMinutes(59999), 0);
    EXPECT_EQ(CommandCatalogue::autoCommandMinutes(-1), 0);
}

// The command goes out once at once instead of after the first five minutes, and the timer is
// armed last. The stop comes first even though no timer is running yet, so a changed setup starts
// from a stopped timer.
TEST(CatalogueAutoCommand, FiveMinutesSendsOnceAtOnceAndStartsTheTimer)
{
    CatalogueFixture f;
    f.dialogs.autoCommand = AutoCommandForm{true, 5, QStringLiteral("  who 5k-3k  ")};
    f.catalogue.run(Command::AutoCommand);
    EXPECT_EQ(f.dialogs.shownAutoCommand.minutes, 0.0);
    // The fixture reads the interval from the record at the moment of arming. The expected 302121
    // (5 * 60000 + 2121) therefore also checks that the record is written before the timer starts.
    EXPECT_EQ(f.log, (QStringList{"stop:117", "term:[Kelvara auto-command] who 5k-3k\r\n", "send:who 5k-3k",
                                  "arm:117:302121"}));
    EXPECT_TRUE(f.record().m_bAutoCommand);
    EXPECT_EQ(f.record().m_nAutoCommandInterval, 302121);
    EXPECT_EQ(f.record().m_strAutoCommand, QStringLiteral("who 5k-3k"));
    EXPECT_TRUE(f.catalogue.state(Command::AutoCommand).checked);

    // The dialog opens with the whole minutes; off stops the timer.
    f.log.clear();
    f.dialogs.autoCommand = AutoCommandForm{false, 5, QStringLiteral("who 5k-3k")};
    f.catalogue.run(Command::AutoCommand);
    // The 5.0 is worked out from the interval kept by the first run, 302121, and the command is
    // shown in its trimmed form.
    EXPECT_EQ(f.dialogs.shownAutoCommand.minutes, 5.0);
    EXPECT_EQ(f.dialogs.shownAutoCommand.command, QStringLiteral("who 5k-3k"));
    EXPECT_EQ(f.log, QStringList{"stop:117"});
    EXPECT_FALSE(f.record().m_bAutoCommand);
    EXPECT_FALSE(f.catalogue.state(Command::AutoCommand).checked);
}

// Ticking the switch is not enough: without a command, or without minutes, the setup counts as
// off. The timer is still stopped, as an earlier setup may have left it running, but nothing is
// shown or sent.
TEST(CatalogueAutoCommand, AnEmptyCommandOrNoMinutesTurnItOff)
{
    for (const AutoCommandForm& form :
         {AutoCommandForm{true, 3, QStringLiteral("   ")}, AutoCommandForm{true, 0, QStringLiteral("who")}}) {
        // Names the failing form by its minutes, 3 for the blank command and 0 for the missing
        // time.
        SCOPED_TRACE(form.minutes);
        CatalogueFixture f;
        f.dialogs.autoCommand = form;
        f.catalogue.run(Command::AutoCommand);
        EXPECT_EQ(f.log, QStringList{"stop:117"});
        EXPECT_FALSE(f.record().m_bAutoCommand);
    }
}

// --- auto alert ------------------------------------------------------------------

TEST(CatalogueAutoAlert, TheRulesOfTheFourValues)
{
    // The alert stays on only with a time above zero, and the sound only with a time of its own
    // and an alert that stayed on. So {true, 0, true, 10} loses both switches although the sound's
    // time is set. The times themselves are kept as entered, even when their switch is turned off.
    const struct
    {
        AlarmSettings form;
        AlarmSettings kept;
    } rows[] = {
        {{true, 30, true, 10}, {true, 30, true, 10}},
        {{false, 30, true, 10}, {false, 30, false, 10}}, // alert off: no sound either
        {{true, 0, true, 10}, {false, 0, false, 10}},    // alert without a time
        {{true, 30, true, 0}, {true, 30, false, 0}},     // sound without a time
    };
    for (const auto& row : rows) {
        CatalogueFixture f;
        f.dialogs.alarm = row.form;
        f.catalogue.run(Command::AutoAlert);
        const ConnectionRecord& r = f.record();
        EXPECT_EQ(r.m_bAutoAlert, row.kept.autoAlert);
        EXPECT_EQ(r.m_nAutoAlertTime, row.kept.autoAlertTime);
        EXPECT_EQ(r.m_bAlertSound, row.kept.alertSound);
        EXPECT_EQ(r.m_nAlertSoundTime, row.kept.alertSoundTime);
        // The check mark must follow the value kept, not the tick in the form: the third row ticks
        // the alert and still ends unchecked.
        EXPECT_EQ(f.catalogue.state(Command::AutoAlert).checked, row.kept.autoAlert);
    }
}

// --- states ----------------------------------------------------------------------

// Enabled on IGS, enabled on NNGS, visible; every catalogue command is
// disabled while not connected but the three "Not Implemented yet" entries.
struct StateRow
{
    Command command;
    bool onIgs;
    bool onOther;
    // Independent of being enabled: the four rows with false here are enabled on both servers and
    // yet hidden.
    bool visible = true;
};

TEST(CatalogueState, EnabledByServerKindAndConnection)
{
    // The fixture starts connected, with no rating and no game being played, so the server kind is
    // the only thing that varies between the two columns.
    const StateRow rows[] = {
        {Command::Who, true, true},
        {Command::Result, true, true},
        {Command::NotifyList, true, false},
        {Command::Trail, true, false},
        {Command::SelectedPlayers, true, false},
        {Command::Language, true, false},
        {Command::ToggleChatter, true, false},
        {Command::ToggleKibitz, true, true},
        {Command::IndexedGames, true, true},
        {Command::Request, true, true},
        {Command::Match, true, true},
        {Command::Shout, true, true},
        {Command::AutoUpdateUser, false, true}, // IGS without a rating
        {Command::ToggleQuiet, true, true, false},
        {Command::Probability, true, true, false},
        {Command::ComputerKibitz, true, true, false},
        {Command::AutomaticPilot, true, true, false},
    };
    for (const StateRow& row : rows) {
        for (const char* server : {"IGS", "NNGS"}) {
            CatalogueFixture f;
            f.onServer(server);
            const CommandState state = f.catalogue.state(row.command);
            const bool igs = QLatin1String(server) == QLatin1String("IGS");
            EXPECT_EQ(state.enabled, igs ? row.onIgs : row.onOther)
                << static_cast<int>(row.command) << " on " << server;
            EXPECT_EQ(state.visible, row.visible) << static_cast<int>(row.command);
        }
    }
    // The second pass covers the whole catalogue rather than the chosen rows, so a new command
    // that ignores the connection fails here.
    for (const Command command : CommandCatalogue::commands()) {
        CatalogueFixture f;
        f.record().m_bConnected = false;
        const bool always =
            command == Command::AutoReplySetup || command == Command::MainSetup || command == Command::JosekiWizard;
        EXPECT_EQ(f.catalogue.state(command).enabled, always) << static_cast<int>(command);
    }
}

// The catalogue learns about a game through the query that the fixture installs, which returns
// this flag. Who is checked as well, to show that playing blocks the commands that would start
// another game and not the whole menu.
TEST(CatalogueState, PlayingAGameDisablesMatchLoadAndTeach)
{
    CatalogueFixture f;
    f.playing = true;
    for (const Command command : {Command::Match, Command::Load, Command::Teach})
        EXPECT_FALSE(f.catalogue.state(command).enabled) << static_cast<int>(command);
    EXPECT_TRUE(f.catalogue.state(Command::Who).enabled);
}

// No command is run: the marks are read from the record each time, so changing a flag there is
// enough to change the mark.
TEST(CatalogueState, CheckMarksFollowTheToggles)
{
    CatalogueFixture f;
    ConnectionRecord& r = f.record();
    EXPECT_FALSE(f.catalogue.state(Command::ToggleOpen).checked);
    r.m_bOpen = r.m_bBell = r.m_bKibitz = true;
    r.m_bAutoWho = r.m_bAutoGames = true;
    // StoneSound is checked without being set above, because it is on in a new record.
    for (const Command command : {Command::ToggleOpen, Command::ToggleBell, Command::ToggleKibitz,
                                  Command::AutoUpdateWho, Command::AutoUpdateGames, Command::StoneSound})
        EXPECT_TRUE(f.catalogue.state(command).checked) << static_cast<int>(command);
    // None of these flags was touched, so a mark here would mean that a command reads its
    // neighbour's flag.
    for (const Command command : {Command::ToggleShout, Command::KeepAlive, Command::WarningSound,
                                  Command::AutoUpdateUser, Command::AutoCommand})
        EXPECT_FALSE(f.catalogue.state(command).checked) << static_cast<int>(command);
}

// The range appears in the texts only while connected to IGS with a real rating; "NR" and an empty
// one count as none. Enabling User follows a different rule: IGS needs the rating, whereas NNGS
// does without, so its row is enabled although the text shows no range.
TEST(CatalogueState, AutoUpdateTextsShowTheRatingRangeOnIgs)
{
    const struct
    {
        const char* server;
        const char* rating;
        bool connected;
        const char* who;
        const char* user;
        bool userEnabled;
    } rows[] = {
        {"IGS", "4k-6k", true, "&Who 4k-6k Open", "&User 4k-6k List", true},
        {"IGS", "NR", true, "&Who All Open", "&User List", false},
        {"IGS", "", true, "&Who All Open", "&User List", false},
        {"NNGS", "4k-6k", true, "&Who All Open", "&User List", true},
        {"IGS", "4k-6k", false, "&Who All Open", "&User List", false},
    };
    for (const auto& row : rows) {
        CatalogueFixture f;
        f.onServer(row.server);
        f.record().m_strRating = QLatin1String(row.rating);
        f.record().m_bConnected = row.connected;
        EXPECT_EQ(f.catalogue.state(Command::AutoUpdateWho).text, QLatin1String(row.who));
        const CommandState user = f.catalogue.state(Command::AutoUpdateUser);
        EXPECT_EQ(user.text, QLatin1String(row.user));
        EXPECT_EQ(user.enabled, row.userEnabled) << row.server << " " << row.rating;
        EXPECT_EQ(f.catalogue.state(Command::AutoUpdateGames).text, QStringLiteral("&Game List"));
    }
}

// The text names what choosing the entry would do, not the present state, so it reads "Enable"
// while the switch is off.
TEST(CatalogueState, AutoReplyTextFollowsTheSwitch)
{
    CatalogueFixture f;
    EXPECT_EQ(f.catalogue.state(Command::ToggleAutoReply).text, QStringLiteral("Enable &Auto-Reply"));
    f.catalogue.run(Command::ToggleAutoReply);
    EXPECT_TRUE(f.record().m_bAutoResponse);
    EXPECT_EQ(f.catalogue.state(Command::ToggleAutoReply).text, QStringLiteral("Disable &Auto-Reply"));
}

// --- closing the main window -------------------------------------------------------

TEST(CatalogueClose, DisconnectQuestionThenTheBoards)
{
    // The window closes when both steps agree, and the disconnect question comes first. In the
    // first row the boards would agree, but they are not asked once the disconnect is refused.
    // Without a connection the question is skipped, and the boards alone decide.
    const struct
    {
        bool connected;
        bool disconnect;
        bool boards;
        bool closes;
        QStringList events;
    } rows[] = {
        {true, false, true, false, {"Disconnect?"}},
        {true, true, true, true, {"Disconnect?", "boards"}},
        {true, true, false, false, {"Disconnect?", "boards"}},
        {false, true, true, true, {"boards"}},
        {false, true, false, false, {"boards"}},
    };
    for (const auto& row : rows) {
        CatalogueFixture f;
        f.record().m_bConnected = row.connected;
        f.disconnectAnswer = row.disconnect;
        // The callback logs before it answers, so the log shows whether the boards were consulted
        // at all, and when.
        const bool closes = f.catalogue.canCloseMainWindow([&] {
            f.log << QStringLiteral("boards");
            return row.boards;
        });
        EXPECT_EQ(closes, row.closes);
        EXPECT_EQ(f.log, row.events);
    }
}

} // namespace

namespace {

// Closing with a file board changed since it was saved: the boards, over
// the same link and message boxes, ask "Modified since saved. Proceed?"
// after the disconnect question.
TEST(CatalogueClose, AModifiedFileBoardAsksBeforeTheWindowCloses)
{
    // The disconnect question is agreed to in both rounds, as the fixture does by default, so the
    // result depends on the answer about the file alone.
    for (const bool proceed : {false, true}) {
        CatalogueFixture f;
        f.prompter.otherwise = proceed;
        // Shares the fixture's prompter, so the board's question is answered by the value set
        // above and recorded where the test looks for it.
        BoardRegistry registry(f.link, f.prompter);
        BoardModel& board = registry.addBoard();
        // Sets up the case that needs asking: a board tied to no server game, with a file name and
        // unsaved changes.
        board.takeGame(GameNumber::NoGame);
        board.setFileName(QStringLiteral("game.sgf"));
        board.record().setModified(true);

        const bool closes = f.catalogue.canCloseMainWindow([&] { return registry.clearFinishedBoards(); });
        EXPECT_EQ(closes, proceed);
        // The two questions are recorded in different places, so their order cannot be read here;
        // the table of the earlier closing test covers it.
        EXPECT_EQ(f.log, QStringList{"Disconnect?"});
        EXPECT_EQ(f.prompter.asked, QStringList{"Modified since saved. Proceed?"});
    }
}

} // namespace
