/*
 * Feeds server lines, and recorded server bytes, to a ServerDispatcher wired to fakes and compares
 * what comes out. Views, windows, consumers and the fake link write into one shared log as
 * prefixed strings such as "term:" or "send:", so a test checks both the destination and the order
 * of events. A table covers single lines, each with the lines that must come before it. The tests
 * after it look at what a log cannot show by itself: changes to the connection record, sounds,
 * lines that depend on one another, and whole transcripts.
 */
#include "server/LineAssembler.h"
#include "server/ServerDispatcher.h"
#include "server/TelnetFilter.h"

#include "QtPrinters.h"
#include "ServerFakes.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::EventLog;

// One dispatcher with everything it talks to. Only the log is emptied between calls of feed and
// feedBytes. Open blocks, the current game and the record carry over, so a test can set up a
// situation with one call and check the next line with another.
struct Dispatch
{
    // The members, the dispatcher among them, are already built when this body runs. Kind and mode
    // therefore reach the dispatcher through the link's record, and a test may still change the
    // record between two lines.
    explicit Dispatch(const QString& kind, bool clientMode)
    {
        link.record().m_strServerKind = kind;
        link.record().m_bClientMode = clientMode;
        // Puts the link's traffic into the same log as the views' events, so that a row can
        // require "send:toggle client on" to come before the "term:" entry of the line that caused
        // it.
        test::logTraffic(link, log);
    }

    // Returns the events of these lines alone, in the order they happened. An empty result means
    // that the lines were taken without anything being recorded.
    EventLog feed(const QStringList& lines)
    {
        log.clear();
        for (const QString& line : lines)
            dispatcher.HandleServerLine(line);
        // Returned by value, so a result a test has kept is not touched when the next call clears
        // the member.
        return log;
    }

    // Server bytes through the telnet filter and the assembler, as received.
    EventLog feedBytes(const QByteArray& bytes)
    {
        log.clear();
        // Filter and assembler are members and not locals: whatever state they hold after one
        // chunk is still there when the next chunk of a capture arrives.
        assembler.append(filter.filter(bytes));
        // One chunk may hold many lines or none. The loop takes lines until the assembler has no
        // more to give, and the log then covers all of them.
        while (const auto line = assembler.takeLine())
            dispatcher.HandleServerLine(line->text);
        return log;
    }

    // The order of these members matters, because they are initialised as declared. The log and
    // the link must exist before the recorders that bind to them, and sound and consumers before
    // the dispatcher. Destruction runs the other way round, so the dispatcher goes before the
    // objects it was given.
    EventLog log;
    test::FakeServerLink link;
    test::RecordingViews views{log, link.views()};
    test::RecordingWindows windows{log, link.views()};
    test::RecordingConsumers consumers{log};
    // Sounds are kept in the fake's own `played` list and not in the log, so the rows of the table
    // say nothing about them.
    test::FakeSound sound;
    ServerDispatcher dispatcher{link, sound, consumers};
    TelnetFilter filter;
    LineAssembler assembler;
};

// A case of the table. With {"IGS", true, {"8 File", "1 5"}, "8 after", {"term:after\r\n"}}, the
// first two lines open a block and end it by a prompt, and only the events of "8 after" are
// compared.
struct Row
{
    const char* kind;
    bool clientMode;
    QStringList before; // lines handled first, their events not compared
    QString line;
    // The complete list, in order: one event too many fails the row as much as a missing one. {}
    // means that the line must leave no trace in the log.
    EventLog expected;
};

const QString Igs = QStringLiteral("IGS");

// One row per line variant: which hand-over, with which game number or list index.
// clang-format off
const Row Rows[] = {
    // Prompts: nothing shown, a running block ends.
    {"IGS", true, {}, "1 5", {}},
    {"IGS", true, {"8 File"}, "1 5", {}},
    {"IGS", true, {"8 File", "1 5"}, "8 after", {"term:after\r\n"}},
    {"NNGS", false, {}, "1 1", {}},
    {"NNGS", true, {"8 File"}, "9 1 7", {}},
    {"NNGS", true, {"8 File", "9 1 7"}, "8 after", {"term:after\r\n"}},
    {"NNGS", true, {}, "9 1 players in 19x19 ladder.", {"infoOther:1 players in 19x19 ladder."}},
    // Default handling.
    {"IGS", true, {}, "3 three", {"term:3 three\r\n"}},
    {"IGS", true, {}, "47 forty-seven", {"term:47 forty-seven\r\n"}},
    {"IGS", true, {}, "plain text", {"term:plain text\r\n"}},
    {"IGS", true, {}, "ab", {}},
    {"IGS", true, {}, "9 waiting 1 1", {"infoIgs:waiting 1 1"}},
    {"IGS", true, {}, "77 ends in 1 1", {}},
    {"IGS", true, {}, "#> x", {"send:toggle client on", "term:#> x\r\n"}},
    {"IGS", true, {}, "2 \a", {}},
    {"IGS", true, {}, "49 Removing", {}},
    // Codes.
    {"IGS", true, {}, "4 Game 5 is now in byo-yomi", {"term:WARNING: Game 5 is now in byo-yomi\r\n"}},
    {"IGS", true, {}, "5 Cannot find recipient.", {"term:ERROR: Cannot find recipient.\r\n"}},
    {"IGS", true, {}, "5 There are no more moves.", {"autoForwardOff", "term:ERROR: There are no more moves.\r\n"}},
    {"IGS", true, {}, "5 Setting you open for matches.", {"term:Setting you open for matches.\r\n"}},
    {"IGS", true, {}, "5 Player is on line", {"notifyOnLine"}},
    {"IGS", true, {}, "5 You do not appear to have messages", {"messages:You do not appear to have messages\r\n"}},
    {"IGS", true, {}, "7 [203]     rivulet [ 1k*] vs.    Tadokoro [ 1d*]", {"list:2:[203]     rivulet [ 1k*] vs.    Tadokoro [ 1d*]"}},
    {"IGS", true, {}, "8 File", {}},
    {"IGS", true, {"8 File"}, "Usage: who", {"term:Usage: who\r\n"}},
    {"IGS", true, {"8 File"}, "8 File", {}},
    {"IGS", true, {}, "9 Set quiet to be True.", {"infoIgs:Set quiet to be True."}},
    {"IGS", true, {"9 File"}, "9 Player:      ashwood", {"infoIgs:9 Player:      ashwood"}},
    {"WING", true, {}, "9 Set quiet to be True.", {"infoOther:Set quiet to be True."}},
    {"WING", true, {}, "9 Messages:", {}},
    {"NNGS", true, {}, "9 Messages:", {}},
    {"NNGS", true, {"9 Messages:", "8 File"}, "alice at Fri Dec 18: hello", {"messages:alice at Fri Dec 18: hello\r\n"}},
    {"NNGS", true, {"9 Messages:", "8 File", "8 File"}, "8 after the messages", {"term:after the messages\r\n"}},
    {"IGS", true, {"9 Messages:", "8 File"}, "stays text", {"term:stays text\r\n"}},
    {"example.org", true, {}, "9 Messages:", {"infoOther:Messages:"}},
    {"NNGS", true, {}, "9  Info     Name       Rank  19  9  Idle Rank Info", {}},
    {"NNGS", true, {"9  Info     Name       Rank  19  9  Idle Rank Info"}, "9  Q  alice  NR", {"list:9: Q  alice  NR"}},
    {"NNGS", true, {"9  Info     Name       Rank  19  9  Idle Rank Info", "1 5"}, "9 done", {"infoOther:done"}},
    {"IGS", true, {}, "11 Kibitz carol [ NR ]: Game bobby vs alice [1]", {"kibitz:Kibitz carol [ NR ]: Game bobby vs alice [1]"}},
    {"IGS", true, {}, "13 look output", {"look:look output"}},
    {"IGS", true, {}, "14 File", {}},
    {"IGS", true, {"14 File"}, "kestrel 03/02/14 21:40: rematch?", {"messages:kestrel 03/02/14 21:40: rematch?\r\n"}},
    {"IGS", true, {}, "14 one message", {"messages:one message\r\n"}},
    {"IGS", true, {}, "15 Game 104 I: SNOB (0 589 21) vs Neu (0 591 18)", {"game:104:I: SNOB (0 589 21) vs Neu (0 591 18)"}},
    {"IGS", true, {"15 Game 104 I: SNOB (0 589 21) vs Neu (0 591 18)", "1 8"}, "15  83(W): R10", {"game:104:83(W): R10"}},
    {"IGS", true, {"15 Game 7 I: a (0 1 -1) vs b (0 1 -1)"}, "15 Game x I: c", {"game:0:I: c"}},
    {"IGS", true, {"15 Game 7 I: a (0 1 -1) vs b (0 1 -1)"}, "15 Game 1234567890 I: c", {"game:0:I: c"}},
    {"IGS", true, {}, "18 Found 3 stored games.", {"tab:4", "list:4:Found 3 stored games."}},
    {"IGS", true, {}, "23 ashwood-kestrel      torvald-ashwood", {"list:4:ashwood-kestrel      torvald-ashwood"}},
    {"IGS", true, {}, "19 *bobby*: well played", {"say:*bobby*: well played"}},
    {"IGS", true, {}, "20 bobby (W:O): 6.5 to alice (B:#): 3.0", {"score:bobby (W:O): 6.5 to alice (B:#): 3.0"}},
    {"IGS", true, {}, "21 {Game 44: brisket vs hirame5 : White forfeits on time.}", {"shout:{Game 44: brisket vs hirame5 : White forfeits on time.}"}},
    {"IGS", true, {}, "24 *fenwick*: hi", {"tell:*fenwick*: hi"}},
    {"IGS", true, {}, "25 File", {"clearResults", "tab:3"}},
    {"IGS", true, {"25 File"}, "kestrel    [ 4k*](W) : hirame5    [ 7k ](B) H 3", {"list:3:kestrel    [ 4k*](W) : hirame5    [ 7k ](B) H 3"}},
    {"IGS", true, {"25 File"}, "25 File", {}},
    {"IGS", true, {}, "25 row outside a block", {"list:3:row outside a block"}},
    {"IGS", true, {}, "26 White(bobby): 9:56", {"term:TIME: White(bobby): 9:56\r\n"}},
    {"IGS", true, {}, "27  Q  --   -- alice       0s     NR  |", {"list:0: Q  --   -- alice       0s     NR  |"}},
    {"IGS", true, {}, "28 Undo in game 1: bobby vs alice:  R3", {"undo:Undo in game 1: bobby vs alice:  R3"}},
    {"IGS", true, {}, "30 thirty", {"term:thirty\r\n"}},
    {"IGS", true, {}, "32 20:hakusan: anyone?", {"yell:20:hakusan: anyone?"}},
    {"IGS", true, {}, "35 automatch on", {"term:AMatch: automatch on\r\n"}},
    {"IGS", true, {}, "36 brisket wants a match with you:", {"automatch:brisket wants a match with you:"}},
    {"IGS", true, {}, "40 fenwick", {}},
    {"IGS", true, {}, "42    ashwood  weekends", {"list:1:   ashwood  weekends"}},
    {"WING", true, {}, "42    ashwood  weekends", {"list:1:   ashwood  weekends"}},
    {"NNGS", true, {}, "42    ashwood  weekends", {"list:9:   ashwood  weekends"}},
    {"IGS", true, {}, "43 kestrel-hirame5-02-11-07", {"list:4:kestrel-hirame5-02-11-07 (sgf)"}},
    {"IGS", true, {}, "45 forty-five", {"term:forty-five\r\n"}},
    // Text of a server that is not in client mode.
    {"NNGS", false, {}, "Your account name is visitor.", {"term:Your account name is visitor.\r\n"}},
    {"NNGS", false, {}, "#>", {"send:toggle client on", "term:#>\r\n"}},
    {"NNGS", false, {}, "", {"term:\r\n"}},
    {"NNGS", false, {}, "27 not a who row", {"term:27 not a who row\r\n"}},
    // Entry banners, in and out of client mode.
    {"IGS", false, {}, "IGS entry on 08 - 14 - 2012",
     {"send:toggle client on", "pause:200", "send:toggle quiet on", "term:IGS entry on 08 - 14 - 2012\r\n"}},
    {"WING", false, {}, "WING entry on 2003", {"send:toggle client on", "pause:200", "send:toggle quiet on", "term:WING entry on 2003\r\n"}},
    {"IGS", true, {}, "39 IGS entry on 08 - 14 - 2012", {"send:toggle quiet on", "term:IGS entry on 08 - 14 - 2012\r\n", "send:yell \\98", "pause:300", "send:yell \\98"}},
    {"NNGS", false, {}, "Welcome, NNGS entry on", {"send:toggle quiet on", "term:Welcome, NNGS entry on\r\n"}},
    {"NNGS", false, {}, "No Name Go Server (NNGS) version 1.1.22", {"term:No Name Go Server (NNGS) version 1.1.22\r\n"}},
    // Version lines.
    {"NNGS", true, {}, "39 No Name Go Server (NNGS) version 1.1.22", {"term:No Name Go Server (NNGS) version 1.1.22\r\n"}},
};
// clang-format on

TEST(Dispatcher, EachLineVariantGoesToItsConsumer)
{
    // Each row gets a dispatcher of its own. A row such as "8 File" leaves a block open, which
    // would otherwise change how the next row's line is read.
    for (const Row& row : Rows) {
        Dispatch d(QLatin1String(row.kind), row.clientMode);
        // The result is dropped on purpose. The lines matter for the state they leave behind, and
        // the next feed clears their events from the log.
        d.feed(row.before);
        // An EXPECT, so that one failing row does not hide the rest. The message names kind, mode
        // and line, since the loop gives the rows no names of their own.
        EXPECT_EQ(d.feed({row.line}), row.expected)
            << row.kind << (row.clientMode ? " client: " : " plain: ") << row.line.toStdString();
    }
}

// Checks the effects of lines on the connection record, many of which never appear in the log.
TEST(Dispatcher, LinesChangeTheRecord)
{
    // Starts outside client mode, where the account name arrives as plain text. The name given at
    // first, "guest", must be replaced by the one the server assigned, without the full stop that
    // ends the sentence.
    Dispatch plain(QStringLiteral("NNGS"), false);
    plain.link.record().m_strUserId = QStringLiteral("guest");
    plain.feed({QStringLiteral("Your account name is guest2592.")});
    EXPECT_EQ(plain.link.record().m_strUserId, QStringLiteral("guest2592"));
    plain.feed({QStringLiteral("Your account name is")}); // no full stop: the name stays
    EXPECT_EQ(plain.link.record().m_strUserId, QStringLiteral("guest2592"));
    // The confirmation has to be understood in the mode it is about to end: with its code 9 while
    // the record still says plain text, and below without a code while the record says client
    // mode.
    plain.feed({QStringLiteral("9 Set client to be True.")});
    EXPECT_TRUE(plain.link.record().m_bClientMode);
    plain.feed({QStringLiteral("Set client to be False.")});
    EXPECT_FALSE(plain.link.record().m_bClientMode);

    Dispatch igs(Igs, true);
    // Set to a value other than 0, so that the 0 expected at the end can only come from the "1 5"
    // prompt.
    igs.link.record().m_nCurrentGame = 104;
    igs.feed({QStringLiteral("40 fenwick"), QStringLiteral("5 Setting you open for matches.")});
    EXPECT_EQ(igs.link.record().m_strDotTarget, QStringLiteral("fenwick"));
    EXPECT_TRUE(igs.link.record().m_bOpen);
    // The prompt's number matters. "1 5" resets the current game, while in the table a "1 8"
    // between two lines of code 15 leaves the game at 104 for the move that follows.
    igs.feed({QStringLiteral("1 5")});
    EXPECT_EQ(igs.link.record().m_nCurrentGame, 0);
}

// The kind starts as a bare address, as for a server not known by name, and must be taken from the
// text of the version line.
TEST(Dispatcher, VersionLineSetsKindLanguageAndChannel)
{
    Dispatch d(QStringLiteral("127.0.0.1"), true);
    // The value "default" is what makes the version line choose a language: "english" is both sent
    // to the server and written back to the record.
    d.link.record().m_strLanguage = QStringLiteral("default");
    d.link.record().m_nDefaultChannel = 12;
    // The order is part of the check: the line is shown first, then the language is sent, and
    // after a pause the channel. The 12 in the yell commands is the default channel set above.
    EXPECT_EQ(d.feed({QStringLiteral("39 IGS 9.0 on igs.joyjoy.net")}),
              EventLog({"term:IGS 9.0 on igs.joyjoy.net\r\n", "send:language english", "pause:500", "send:yell \\12",
                        "pause:300", "send:yell \\12"}));
    EXPECT_EQ(d.link.record().m_strServerKind, Igs);
    EXPECT_EQ(d.link.record().m_strLanguage, QStringLiteral("english"));
    EXPECT_EQ(d.link.record().m_nChannel, 12);

    // The same dispatcher gets a second version line. The language now reads "english", so no
    // language command is expected. The channel 0 is turned into -1 in both fields, and nothing is
    // sent for it.
    d.link.record().m_nDefaultChannel = 0; // "none"
    EXPECT_EQ(d.feed({QStringLiteral("39 IGS 9.0")}), EventLog({"term:IGS 9.0\r\n"}));
    EXPECT_EQ(d.link.record().m_nDefaultChannel, -1);
    EXPECT_EQ(d.link.record().m_nChannel, -1);

    // The same code 39 with another text gives another kind, so the kind follows the words of the
    // line and not its code.
    Dispatch nngs(QStringLiteral("127.0.0.1"), true);
    nngs.feed({QStringLiteral("39 No Name Go Server (NNGS) version 1.1.22")});
    EXPECT_EQ(nngs.link.record().m_strServerKind, QStringLiteral("NNGS"));
}

// The same two lines are fed twice to one dispatcher, first with the toggle untouched and then
// with it on, which shows that the toggle is looked up for each line.
TEST(Dispatcher, WarningAndErrorSoundsFollowTheToggle)
{
    Dispatch d(Igs, true);
    d.feed({QStringLiteral("4 warned"), QStringLiteral("5 failed")});
    EXPECT_TRUE(d.sound.played.isEmpty());
    d.link.record().m_bWarningSound = true;
    d.feed({QStringLiteral("4 warned"), QStringLiteral("5 failed")});
    // The list is never cleared. Exactly two entries therefore also confirm that the first round
    // added none, and that code 4 gives the alarm and code 5 the error sound.
    EXPECT_EQ(d.sound.played, QList<Sound>({Sound::Alarm, Sound::Error}));
}

// A status listing names its players on two lines of their own, and the board rows after them
// carry no names. The dispatcher has to remember the pair and hand it over with each row.
TEST(Dispatcher, StatusListingPairsPlayerLinesAndHandsEachRowWithTheNames)
{
    Dispatch d(QStringLiteral("NNGS"), true);
    const EventLog log = d.feed({
        QStringLiteral("22 bobby  NR  0 596 -1 T 6.5 0"),
        QStringLiteral("22 alice  NR  2 595 -1 T 6.5 0"),
        QStringLiteral("22  0: 3333333333333333333"),
        QStringLiteral("1 8"), // prompts do not reset the pairing
        QStringLiteral("22 18: 3333333333333333333"),
        QStringLiteral("22 {Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0}"),
        QStringLiteral("22 mienai 5d* 17 483 7 T -5.5 0"),
        QStringLiteral("22 Teana0409 4d* 29 458 7 T -5.5 0"),
        QStringLiteral("22 10: 1100500100100031050"),
    });
    // Nine lines give six events. The first player line of each pair only waits for its partner,
    // and the prompt is not shown. The second pair replaces the first, so row 10 comes with mienai
    // and Teana0409.
    EXPECT_EQ(log, EventLog({
                       "statusPlayers:bobby|alice|NR|NR|alice  NR  2 595 -1 T 6.5 0",
                       "statusRow:bobby|alice| 0: 3333333333333333333",
                       "statusRow:bobby|alice|18: 3333333333333333333",
                       "shout:{Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0}",
                       "statusPlayers:mienai|Teana0409|5d*|4d*|Teana0409 4d* 29 458 7 T -5.5 0",
                       "statusRow:mienai|Teana0409|10: 1100500100100031050",
                   }));
}

// Counts the events that start with the prefix. The closing colon in a prefix matters: "game:1:"
// does not count "game:104:", which "game:1" would. The cast keeps comparisons with plain int
// numbers free of mixed types.
int countPrefix(const EventLog& log, const QString& prefix)
{
    return int(std::count_if(log.begin(), log.end(), [&](const QString& e) { return e.startsWith(prefix); }));
}

// Runs a whole session of listings through filter and assembler. The counts show that no row is
// lost, doubled or put into another list.
TEST(Dispatcher, IgsListsTranscript)
{
    Dispatch d(Igs, true);
    const EventLog log = d.feedBytes(
        test::serverBytes(test::parseSession(test::readData(QStringLiteral("server/igs/session-lists.txt")))));
    EXPECT_EQ(countPrefix(log, QStringLiteral("list:0:")), 14);
    EXPECT_EQ(countPrefix(log, QStringLiteral("list:2:")), 11);
    EXPECT_EQ(countPrefix(log, QStringLiteral("list:1:")), 13);
    EXPECT_EQ(countPrefix(log, QStringLiteral("list:3:kestrel    [ 4k*]")), 4);
    // The results block is opened and closed by the same marker, "25 File". Only the opening one
    // may clear the list, or the rows just added would be gone.
    EXPECT_EQ(countPrefix(log, QStringLiteral("clearResults")), 1);
    EXPECT_EQ(countPrefix(log, QStringLiteral("list:4:")), 6);
    EXPECT_EQ(countPrefix(log, QStringLiteral("tab:4")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("list:4:kestrel-gunkan-28-19-02 (sgf)")));
    EXPECT_EQ(countPrefix(log, QStringLiteral("infoIgs:")), 17);
    // Nothing may fall through to the terminal: a line of the session that was not recognised as
    // part of a listing would show up here.
    EXPECT_EQ(countPrefix(log, QStringLiteral("term:")), 0);
    // The EUC-KR info text of a user row arrives decoded.
    EXPECT_TRUE(log.contains(
        QStringLiteral(u"list:1:   oyamada  바둑 두실어요   Korea    12k*  88/  91  -   -   50s    -! default")));
}

TEST(Dispatcher, IgsObservedGameSwitchesTheMoveLineGame)
{
    Dispatch d(Igs, true);
    // The observe capture must come first. It holds the heading that names game 104, and the move
    // lines after it have no game number of their own.
    const EventLog log = d.feedBytes(test::readData(QStringLiteral("server/igs/captured/07-observe-game104.raw")) +
                                     test::readData(QStringLiteral("server/igs/captured/06-moves-game104.raw")));
    const int moves = countPrefix(log, QStringLiteral("game:104:"));
    // Equal counts mean that no line was handed over under another game number. The next check
    // keeps this from passing with 0 on both sides.
    EXPECT_EQ(moves, countPrefix(log, QStringLiteral("game:")));
    EXPECT_GT(moves, 10);
    EXPECT_EQ(log.first(), QStringLiteral("infoIgs:Adding game to observation list."));
    EXPECT_EQ(log[1], QStringLiteral("game:104:I: SNOB (0 589 21) vs Neu (0 591 18)"));
    EXPECT_EQ(log[2], QStringLiteral("game:104:83(W): R10"));
    EXPECT_EQ(countPrefix(log, QStringLiteral("term:")), 0); // bells and prompts are not shown
}

TEST(Dispatcher, NngsObserverSeesTheGameAndItsEnd)
{
    // From the log-in on, as the watcher received it; the client's own
    // commands are what it would have sent.
    Dispatch d(QStringLiteral("NNGS"), false);
    const QList<test::TranscriptStep> steps =
        test::parseCaptureLog(test::readData(QStringLiteral("server/nngs/07-game-scored.D-watcher.log")));
    EventLog all;
    // The steps are fed one by one, as they were received, and client steps are skipped. Each call
    // clears the log, so the events have to be gathered in `all`.
    for (const test::TranscriptStep& step : steps)
        if (step.kind == test::TranscriptStep::ServerBytes)
            all += d.feedBytes(step.bytes);
    // The test sets no user name and starts with client mode off, so both values must have come
    // from the server's own lines.
    EXPECT_EQ(d.link.record().m_strUserId, QStringLiteral("watcher"));
    EXPECT_TRUE(d.link.record().m_bClientMode);
    // The count covers everything sent, so together with the next check it says that switching on
    // client mode is the dispatcher's only command in the whole session.
    EXPECT_EQ(countPrefix(all, QStringLiteral("send:")), 1);
    EXPECT_TRUE(all.contains(QStringLiteral("send:toggle client on")));
    EXPECT_EQ(countPrefix(all, QStringLiteral("game:1:")), countPrefix(all, QStringLiteral("game:")));
    EXPECT_TRUE(all.contains(QStringLiteral("game:1:I: bobby (0 600 -1) vs alice (0 599 -1)")));
    EXPECT_TRUE(all.contains(QStringLiteral("game:1:6(B): D3")));
    EXPECT_EQ(countPrefix(all, QStringLiteral("statusPlayers:bobby|alice|NR|NR|")), 1);
    // One row for each line of a 19x19 board, all under the names taken from a single pair of
    // player lines.
    EXPECT_EQ(countPrefix(all, QStringLiteral("statusRow:bobby|alice|")), 19);
    EXPECT_EQ(countPrefix(all, QStringLiteral("shout:{Game 1: bobby vs alice : Black resigns.")), 1);
    EXPECT_EQ(countPrefix(all, QStringLiteral("undo:Undo in game 1")), 1);
    // The logout text is an 8 block: shown whole, markers not.
    EXPECT_TRUE(all.contains(QStringLiteral("term:>>messages/logout\r\n")));
    EXPECT_FALSE(all.contains(QStringLiteral("term:8 File\r\n")));
}

// The opponent's "done" reaches a player as "9 1 7", a prompt in an
// information line's form; it is a prompt and shown nowhere.
TEST(Dispatcher, NngsPlayerScoringSeesNoPromptWhenTheOpponentIsDone)
{
    Dispatch d(QStringLiteral("NNGS"), true);
    const EventLog log = d.feedBytes(test::serverBytes(
        test::parseCaptureLog(test::readData(QStringLiteral("server/nngs/07-game-scored.B-bobby.log")))));
    // These three lines show that the capture really reaches the scoring phase. Without them the
    // check for prompts below could pass on a log that has nothing to do with it.
    EXPECT_TRUE(log.contains(QStringLiteral("infoOther:You can check your score with the score command, type 'done' "
                                            "when finished.")));
    EXPECT_TRUE(log.contains(QStringLiteral("infoOther:Removing @ C3")));
    EXPECT_TRUE(log.contains(QStringLiteral("score:bobby (W:O): 6.5 to alice (B:#): 3.0")));
    // Matches an event whose whole text is a prompt, under any one-word label: "infoOther:1 7" or
    // "term:1 7\r\n". The anchors keep out longer texts that merely begin alike, such as
    // "infoOther:1 players in 19x19 ladder."
    const QRegularExpression prompt(QStringLiteral("^\\w+:1 [125678](\r\n)?$"));
    EXPECT_EQ(log.filter(prompt), QStringList());
}

// Stored messages arrive as an 8 block after "9 Messages:" and must go to the messages, not to the
// terminal like the text of other 8 blocks.
TEST(Dispatcher, NngsClientSavedLogInBlockAndStoredMessages)
{
    Dispatch d(QStringLiteral("NNGS"), true);
    const EventLog log = d.feedBytes(test::serverBytes(
        test::parseCaptureLog(test::readData(QStringLiteral("server/nngs/06-commands.B-bobby.log")))));
    EXPECT_TRUE(
        log.contains(QStringLiteral("messages:alice at Fri Dec 18 14:42:30 2026 UTC: a stored message for you\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("messages:alice at Fri Dec 18 14:42:30 2026 UTC: second message\r\n")));
    // This line belongs to the server's information, not to the messages, so it must not be taken
    // for one more stored message.
    EXPECT_TRUE(log.contains(QStringLiteral("infoOther:Please type \"erase\" to erase your messages after reading")));
    EXPECT_TRUE(log.contains(QStringLiteral("tell:*alice*: hello bobby")));
}

// The views hear of every prompt line, whatever its form, and of nothing else.
TEST(Dispatcher, EveryPromptLineTellsTheViewsTheServerHasPrompted)
{
    // Overrides just the one notification it counts.
    struct PromptCounter : DocumentView
    {
        int prompts = 0;
        void serverPrompted() override { ++prompts; }
    };
    // Besides real prompts, the lines include near misses: "7 [131]" starts with a digit that also
    // occurs in prompts, and "77 ends in 1 1" ends like one.
    const struct
    {
        const char* kind;
        const char* line;
        int prompts;
    } lines[] = {
        {"IGS", "1 5", 1},
        {"IGS", "1 8", 1},
        {"NNGS", "9 1 7", 1},
        {"IGS", "7 [131]      sorano [ 4d*] vs.     mabuchi [ 4d*]", 0},
        {"IGS", "9 Set client to be True.", 0},
        {"IGS", "77 ends in 1 1", 0},
    };
    for (const auto& row : lines) {
        Dispatch d(QLatin1String(row.kind), true);
        PromptCounter counter;
        d.link.views().addView(counter);
        d.feed({QLatin1String(row.line)});
        // The counter is new for each row and sees a single line, so a prompt that was reported
        // twice would fail as well as one not reported.
        EXPECT_EQ(counter.prompts, row.prompts) << row.line;
    }
}

} // namespace
} // namespace kel
