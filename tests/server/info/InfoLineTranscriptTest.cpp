// Whole server transcripts through the document's dispatcher with the
// information-line interpreter installed: every code-9 line of a real session
// lands where it should, in the order the server sent it.

#include "InfoLineSession.h"
#include "common/BoardKind.h"
#include "server/QtPrinters.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <gtest/gtest.h>

#include <functional>

namespace kel {
namespace {

using test::EventLog;

// The document's line consumers: information lines to the interpreter, the
// rest recorded.
class InterpreterConsumers : public test::RecordingConsumers
{
public:
    // Passes the log to the base class and keeps only a reference to the interpreter, which
    // therefore has to outlive this object.
    InterpreterConsumers(EventLog& log, InfoLineInterpreter& interpreter)
        : RecordingConsumers(log), m_interpreter(interpreter)
    {
    }

    // Neither information-line override calls the base class, so what the log shows for such a
    // line is what the interpreter did with it.
    void HandleInfoLineIgs(QStringView text) override { m_interpreter.HandleInfoLineIgs(text); }
    void HandleInfoLineOther(QStringView text) override { m_interpreter.HandleInfoLineOther(text); }

private:
    InfoLineInterpreter& m_interpreter;
};

struct Session : test::InfoLineSession
{
    // The hooks go in before any line is played; a question put earlier would leave no "ask:"
    // entry for the expected lists to match.
    Session()
    {
        test::logQuestions(prompter, log);
        test::logTraffic(link, log);
        // The document is handed the address of a member, which is already built when this
        // constructor body runs.
        doc.setLineConsumers(&consumers);
    }

    // Built from the log and the interpreter, both members of the base class, so they exist before
    // it and are destroyed after it.
    InterpreterConsumers consumers{log, interpreter};
};

// Passes when `expected` occurs in `log` in this order, with anything between.
testing::AssertionResult containsInOrder(const EventLog& log, const EventLog& expected)
{
    // Index where the next search starts. Each expected event takes the earliest match at or after
    // it, which leaves the most log for the events that follow. An empty expected list passes.
    qsizetype at = 0;
    for (const QString& event : expected) {
        const qsizetype found = log.indexOf(event, at);
        // Stops at the first event that cannot be placed. It may still be in the log, but ahead of
        // the event matched before it, so the whole log is printed.
        if (found < 0)
            return testing::AssertionFailure() << "missing (in order) " << event.toStdString() << "\nlog:\n"
                                               << log.join(u'\n').toStdString();
        // Stepping past the match makes a repeated event need its own entry. With the log a, b, a,
        // expecting a, a matches at 0 and 2; expecting b, b matches at 1 and then fails from 2.
        at = found + 1;
    }
    return testing::AssertionSuccess();
}

// Log entries are compared whole, so the line ending belongs to the expected text: term("yes")
// gives "term:yes\r\n". Without it a neverSeen entry could not match and its check would pass for
// nothing.
QString term(const QString& text)
{
    return QStringLiteral("term:") + text + QLatin1String("\r\n");
}
QString chat(int game, const QString& text)
{
    // Only the game number goes through arg(); the text is appended afterwards, so a percent sign
    // in it stays as it is. The leading blank in the callers' texts is part of the entry, as in
    // "chat:1: Game 1: ...".
    return QStringLiteral("chat:%1:").arg(game) + text + QLatin1String("\r\n");
}
QString closed(int game)
{
    // closed(1) gives "close:1:0". The resignation scenario also lists the form ending in 1 under
    // neverSeen.
    return QStringLiteral("close:%1:0").arg(game);
}

struct Scenario
{
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Path below server/; its ending also picks the parser.
    const char* file;
    const char* serverKind;
    const char* user;
    const char* opponent;
    bool clientMode; // the transcript starts in client mode (no log-in in it)
    // The answer to the prompter's questions: with yes the komi request leads to "send:komi 6.5",
    // with no the adjourn request must not lead to "send:adjourn".
    bool answerYes;
    EventLog expectedInOrder;
    EventLog neverSeen;
    // Called for every scenario, and calling an empty std::function throws, so a row with nothing
    // to check supplies a lambda that does nothing.
    std::function<void(const ConnectionRecord&)> checkRecord;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scenario.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

std::vector<Scenario> scenarios()
{
    return {
        {"IgsLogin",
         "igs/session-login.txt",
         "IGS",
         "ashwood",
         "",
         false,
         false,
         {"stats:Player:      ashwood", "stats:Rating:      3k*   0", "stats:Rank:  3k* 22", term("Country:  UK"),
          "stats:Reg date: Sun Mar  2 09:14:27 2014", "stats:Info:  weekends, 1/10"},
         {term("yes"), term("Verbose  Bell  Quiet  Shout  Automail  Open  Looking  Client  Kibitz  Chatter"),
          term("Defaults (help defs):  time 10, size 19, byo-yomi time 10, byo-yomi stones 25")},
         [](const ConnectionRecord& r) {
             EXPECT_EQ(r.m_strRank, QStringLiteral("3k*"));
             EXPECT_EQ(r.m_strRating, QStringLiteral("2k-4k"));
             EXPECT_EQ(r.m_strInfo, QStringLiteral("weekends, 1/10"));
             // Same order as the header row in neverSeen, without its first name, Verbose. The
             // column number in the failure message therefore counts Bell as 1.
             const bool toggles[] = {r.m_bBell,    r.m_bQuiet,      r.m_bShout,  r.m_bAutomail, r.m_bOpen,
                                     r.m_bLooking, r.m_bClientMode, r.m_bKibitz, r.m_bChatter};
             // Client mode is expected on although this scenario starts with it off, so the value
             // must come from the transcript.
             const bool row[] = {false, true, true, false, true, false, true, true, true};
             for (int i = 0; i < 9; ++i)
                 EXPECT_EQ(toggles[i], row[i]) << "toggle column " << i + 1;
         }},
        {"IgsPlay",
         "igs/session-play.txt",
         "IGS",
         "ashwood",
         "kestrel",
         true,
         true,
         {"match:0:kestrel W 9 10 10", "ask:kestrel wants the komi to be  6.5", "send:komi 6.5",
          term("Set the komi to 6.5"), "komi:Set the komi to 6.5", "game:-10:Removing @ B6\r\n: ",
          "game:-10:Removing @ D8\r\n: ", term("Board is restored to what it was when you started scoring"),
          "game:-10:Board is restored to what it was when you started scoring\r\n: ", "game:-10:Removing @ B6\r\n: ",
          term("game completed."), closed(GameNumber::OwnGame),
          term("Removed game file ashwood-kestrel from database.")},
         {term("Use <match kestrel W 9 10 10> or <decline kestrel> to respond.")},
         [](const ConnectionRecord&) {}},
        {"NngsOpponentResigns",
         "nngs/08-game-resign.B-bobby.log",
         "NNGS",
         "bobby",
         "alice",
         false,
         false,
         {"match:0:alice W 19 5 5", term("You decline the match offer from alice."), "match:0:alice W 19 5 5",
          term("alice withdraws the match offer."), "match:0:alice B 19 1 10", "record:alice:2",
          chat(GameNumber::OwnGame, " alice has resigned the game."), closed(GameNumber::OwnGame),
          term(":alice has resigned the game."), chat(1, " Game 1: alice vs bobby : White resigns."), closed(1),
          term(":Game 1: alice vs bobby : White resigns.")},
         {"close:-10:1", "close:1:1"},
         [](const ConnectionRecord& r) { EXPECT_TRUE(r.m_bQuiet); }},
        {"NngsWonOnTime",
         "nngs/09-game-timeloss.A-alice.log",
         "NNGS",
         "alice",
         "bobby",
         false,
         false,
         {term("The player bobby is now in byo-yomi.9 He has 25 stones and 0 minutes."), "record:bobby:4",
          chat(1, " Game 1: bobby vs alice : White forfeits on time."), closed(1),
          term(":Game 1: bobby vs alice : White forfeits on time.")},
         {"record:bobby:5"},
         [](const ConnectionRecord&) {}},
        {"NngsAdjourned",
         "nngs/11-game-adjourn.A-alice.log",
         "NNGS",
         "alice",
         "bobby",
         false,
         false,
         {term("bobby would like to adjourn the game."), term("Use adjourn to adjourn the game."),
          "ask:Adjourn this game?", chat(GameNumber::OwnGame, " Game has been adjourned."), closed(GameNumber::OwnGame),
          chat(1, " Game 1: bobby vs alice : has adjourned."), closed(1),
          chat(1, " {Game 1: bobby vs alice : has adjourned.}"), closed(1), term("Stored games for alice:"),
          "list:4:Found 0 stored games."},
         {"send:adjourn"},
         [](const ConnectionRecord&) {}},
        {"NngsAfterGames",
         "nngs/12-after-games.log",
         "NNGS",
         "alice",
         "",
         false,
         false,
         {"list:4:Found 0 stored games.", "list:4:Found 1 stored games.", "stats:Player:      alice",
          "stats:Rank Info: NR", "stats:Games as B:  2     Games as W : 1", "stats:Full Name:   Alice Tester",
          term("See also: \"variables alice\""), "stats:Player:      bobby",
          "stats:Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026", term("Completed games for alice:"),
          "list:4:      bobby-alice-202612181444      alice-bobby-202612181443 (sgf)",
          "list:4:      bobby-alice-202612181442 (sgf)", term("Found 3 completed games.")},
         {},
         [](const ConnectionRecord& r) {
             EXPECT_EQ(r.m_strRank, QStringLiteral("NR"));
             EXPECT_EQ(r.m_strRating, QStringLiteral("NR"));
             EXPECT_FALSE(r.m_bOwnInfoPending); // bobby's stats ended alice's
         }},
    };
}

class InfoLineTranscript : public testing::TestWithParam<Scenario>
{};

TEST_P(InfoLineTranscript, LinesLandWhereTheyBelong)
{
    const Scenario& scenario = GetParam();
    Session session;
    // The interpreter's link was built on this same record, so what is set here is what the
    // interpreter reads, and it must be set before the lines are played.
    ConnectionRecord& record = session.doc.record();
    record.m_strServerKind = QString::fromLatin1(scenario.serverKind);
    record.m_strUserId = QString::fromLatin1(scenario.user);
    record.m_strOpponent = QString::fromLatin1(scenario.opponent);
    record.m_bClientMode = scenario.clientMode;
    // Set for every scenario; the NNGS transcripts name these two as the players of game 1.
    session.views.players[1] = {QStringLiteral("bobby"), QStringLiteral("alice")};
    session.prompter.otherwise = scenario.answerYes;

    const QString file = QStringLiteral("server/") + QString::fromLatin1(scenario.file);
    const QByteArray data = test::readData(file);
    // A ".log" file is read as a capture log, anything else, such as "igs/session-play.txt", as a
    // session.
    const QList<test::TranscriptStep> steps =
        file.endsWith(QLatin1String(".log")) ? test::parseCaptureLog(data) : test::parseSession(data);
    // The whole transcript goes in one call, because play() makes a new filter and assembler each
    // time and would not join a line split over two calls.
    session.play(test::serverBytes(steps));

    // These checks do not end the test on failure, so one run reports order, unwanted events and
    // record together.
    EXPECT_TRUE(containsInOrder(session.log, scenario.expectedInOrder));
    for (const QString& event : scenario.neverSeen)
        EXPECT_FALSE(session.log.contains(event)) << event.toStdString();
    scenario.checkRecord(record);
}

INSTANTIATE_TEST_SUITE_P(Sessions, InfoLineTranscript, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& param) { return param.param.name; });

} // namespace
} // namespace kel
