// The log-in dialogue over loopback TCP against real servers' transcripts.

#include "DocHarness.h"
#include "QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

// Captures and sessions come in two formats, one parser each, but both end as the same list of
// steps, which scriptFrom turns into the peer's script.
QList<TranscriptStep> capture(const char* name)
{
    return parseCaptureLog(readData(QStringLiteral("server/nngs/") + QLatin1String(name)));
}

QList<TranscriptStep> session(const char* name)
{
    return parseSession(readData(QStringLiteral("server/igs/") + QLatin1String(name)));
}

// The count goes down only on lines that match, because the comparison comes first: with
// occurrence 1 the first match is passed over and the second one returned. The result is in
// milliseconds, or -1 when there are too few matches.
qint64 arrivalOf(const ScriptedPeer& peer, const QByteArray& line, int occurrence = 0)
{
    for (const ScriptedPeer::Received& r : peer.received())
        if (r.line == line && occurrence-- == 0)
            return r.atMs;
    return -1;
}

// Looks inside each entry, unlike QStringList::contains with a string, which compares whole
// entries; a password in the middle of a longer event is found too.
bool anyEventContains(const EventLog& log, const QString& text)
{
    return std::any_of(log.begin(), log.end(), [&](const QString& e) { return e.contains(text); });
}

TEST(Login, NngsRegisteredAccount)
{
    DocHarness h;
    ScriptedPeer peer;
    scriptFrom(peer, capture("01-login-registered.log"), *h.doc, {"toggle quiet on", "who"}, "alicepw", "quit");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    // The peer being done says only that its script has run out. The client may still be handling
    // the last bytes, so the checks wait until the three list rows have been logged.
    ASSERT_TRUE(h.waitFor([&] { return h.log.filter(QStringLiteral("list:0:")).size() == 3; }));

    // Byte for byte and in order; "toggle client on" answers the "#> " that
    // ends the banner, which arrives without a line end.
    EXPECT_EQ(peer.receivedLines(),
              QList<QByteArray>({"alice", "alicepw", "toggle client on", "toggle quiet on", "who"}));
    EXPECT_EQ(h.prompter.asked, QStringList({QStringLiteral("Login succeeded")}));
    // The order matters here: the name is in the pane before loggedIn is signalled.
    EXPECT_EQ(h.signalsSeen.first(4), QStringList({"connecting", "connected", "pane1:ID: alice", "loggedIn"}));
    EXPECT_TRUE(h.doc->record().m_bConnected);
    // The state counts the log-in's progress: 1 once the name is sent, 2 once the password is
    // sent, 3 when logged in, and 0 again after the connection ends.
    EXPECT_EQ(h.doc->record().m_nLoginState, 3);
    EXPECT_TRUE(h.doc->record().m_bClientMode);
    EXPECT_EQ(h.log.first(2), QStringList({"clearTerminals", "showFirstBoard"}));
    EXPECT_TRUE(h.log.contains(QStringLiteral("windows:other")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("titles:19L|9L|Rank Info")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("infoOther:Set quiet to be True.")));

    // The password is never shown: the terminal gets one asterisk per character.
    const QString terminal = h.terminal();
    EXPECT_TRUE(terminal.contains(QStringLiteral("Login: alice\r\n")));
    EXPECT_TRUE(terminal.contains(QStringLiteral("Password: *******\r\n")));
    EXPECT_TRUE(terminal.contains(QStringLiteral(">> toggle quiet on\r\n")));
    EXPECT_FALSE(anyEventContains(h.log, QStringLiteral("alicepw")));
    EXPECT_FALSE(anyEventContains(h.signalsSeen, QStringLiteral("alicepw")));
    // The account settings were read from the account's section.
    EXPECT_TRUE(h.profile.accesses.contains(QStringLiteral("readInt:NNGS User alice/Toggle Client")));

    // Disconnect: asked, nothing sent, settings written back, boards released.
    h.prompter.answers = {true};
    h.doc->OnDisconnect();
    EXPECT_EQ(h.prompter.asked.last(), QStringLiteral("Disconnect?"));
    ASSERT_TRUE(peer.waitForClientClose());
    // Still the five lines from before: leaving closes the socket without sending a quit command.
    EXPECT_EQ(peer.receivedLines().size(), 5);
    EXPECT_FALSE(h.doc->record().m_bConnected);
    EXPECT_EQ(h.doc->record().m_nLoginState, 0);
    EXPECT_TRUE(h.doc->record().m_strPassword.isEmpty());
    EXPECT_TRUE(h.doc->canConnect());
    // The session ran in client mode, so the flag goes back as 1, under a section made of the
    // server kind and the account name.
    EXPECT_EQ(h.profile.values.value(QStringLiteral("NNGS User alice/Toggle Client")).toInt(), 1);
    EXPECT_EQ(h.profile.values.value(QStringLiteral("NNGS User alice/Toggle Quiet")).toInt(), 0)
        << "NNGS's quiet reply is an information line, interpreted elsewhere";
    EXPECT_TRUE(h.log.contains(QStringLiteral("releaseGames")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("windowsDestroyed")));
    // The name is cleared from the pane before disconnected is signalled, so these two come last
    // and in this order.
    EXPECT_EQ(h.signalsSeen.mid(h.signalsSeen.size() - 2), QStringList({"pane1:", "disconnected"}));
    // A close the user asked for must not be reported as a lost connection.
    EXPECT_FALSE(h.prompter.asked.contains(QStringLiteral("Connection lost")));
}

TEST(Login, NngsAccountWithSavedClientFlagPromptsWithOneOne)
{
    DocHarness h;
    ScriptedPeer peer;
    scriptFrom(peer, capture("02-login-registered-client-saved.log"), *h.doc,
               {"toggle client off", "who", "toggle client on"}, "alicepw", "quit");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    // Seven lines are two for the log-in, the three scripted commands and two "toggle client on"
    // the client adds by itself in answer to plain prompts.
    ASSERT_TRUE(peer.waitForLines(7));

    // The "1 1" prompt says the server is in client mode whatever the
    // profile says: the motd block and the version line are client-mode
    // lines. In plain mode every "#> " (here after the reply to "toggle
    // client off" and after the who list) is answered with client mode on.
    EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"alice", "alicepw", "toggle client off", "toggle client on",
                                                       "who", "toggle client on", "toggle client on"}));
    EXPECT_TRUE(
        h.log.contains(QStringLiteral("infoOther: For your own protection, please use a password here that you")));
    EXPECT_TRUE(h.terminal().contains(QStringLiteral("No Name Go Server (NNGS) version 1.1.22\r\n")));
    // The client-mode prompt line is taken in by the client and must not reach the terminal as
    // text.
    EXPECT_FALSE(h.terminal().contains(QStringLiteral("1 5")));
    EXPECT_EQ(h.doc->record().m_strServerKind, QStringLiteral("NNGS"));
}

TEST(Login, NngsGuestLearnsNothingButItsNameAndSwitchesClientModeOn)
{
    DocHarness h;
    ScriptedPeer peer;
    scriptFrom(peer, capture("03-login-unregistered.log"), *h.doc, {"toggle quiet on", "who", "stats visitor"}, "",
               "quit");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("visitor"), QString()));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    // Lines are handled in the order received, so once this one is in the log, everything sent
    // ahead of it has been handled as well.
    ASSERT_TRUE(h.waitFor([&] { return h.log.contains(QStringLiteral("infoOther:See also: \"variables visitor\"")); }));

    // No password line stands between the name and the first command: the server went straight on
    // to its banner.
    EXPECT_EQ(peer.receivedLines(),
              QList<QByteArray>({"visitor", "toggle client on", "toggle quiet on", "who", "stats visitor"}));
    EXPECT_EQ(h.prompter.asked, QStringList({QStringLiteral("Login succeeded")}));
    EXPECT_TRUE(h.doc->record().m_strPassword.isEmpty());
    EXPECT_TRUE(h.terminal().contains(QStringLiteral("Your account name is visitor.\r\n")));
    // A guest has no account settings.
    EXPECT_FALSE(anyEventContains(h.profile.accesses, QStringLiteral(" User ")));
    // Closing is what writes settings back for an account, as the first test shows, so the check
    // is made a second time after it.
    h.doc->CloseConnection();
    EXPECT_FALSE(anyEventContains(h.profile.accesses, QStringLiteral(" User ")));
}

TEST(Login, NngsWrongPasswordEndsTheConnection)
{
    DocHarness h;
    ScriptedPeer peer;
    scriptFrom(peer, capture("05-login-bad-password.log"), *h.doc, {}, "wrongpass", "x");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("bobby"), QStringLiteral("wrongpass")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    // The test calls neither OnDisconnect nor CloseConnection; the refused password alone has to
    // bring the document to disconnected.
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("disconnected")));
    ASSERT_TRUE(peer.waitForClientClose());

    EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"bobby", "wrongpass"}));
    EXPECT_EQ(h.prompter.asked, QStringList({QStringLiteral("Login failed")}));
    EXPECT_FALSE(h.signalsSeen.contains(QStringLiteral("loggedIn")));
    EXPECT_TRUE(h.terminal().contains(QStringLiteral("Invalid password!")));
    // Accesses are recorded with the kind of access in front, as in "readInt:...", so this rules
    // out writes while leaving reads open.
    EXPECT_FALSE(anyEventContains(h.profile.accesses, QStringLiteral("write")));
    EXPECT_TRUE(h.doc->canConnect());
}

TEST(Login, IgsRegisteredAccountBannerAndPromptWithoutLineEnd)
{
    // The harness stands for an NNGS connection unless told otherwise; the kind decides which
    // window set, titles and info events the checks below expect.
    DocHarness h(QStringLiteral("IGS"));
    ScriptedPeer peer;
    scriptFrom(peer, session("session-login.txt"), *h.doc, {"stats ashwood", "ayt"}, "secret1");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("ashwood"), QStringLiteral("secret1")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(peer.waitForLines(7));

    EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"ashwood", "secret1", "toggle client on", "toggle quiet on",
                                                       "toggle client on", "stats ashwood", "ayt"}));
    // The banner asks for client mode, then quiet at least 200 ms later: as
    // the client wrote them, and so as the peer received them (give or take
    // the time the shared event loop took to read the first).
    const QList<QByteArray> lines = peer.receivedLines();
    const qint64 clientAt = h.writtenAtNs(lines, 2);
    const qint64 quietAt = h.writtenAtNs(lines, 3);
    // A negative start time would enlarge the difference in the next check and let it pass for the
    // wrong reason.
    ASSERT_GE(clientAt, 0);
    // Times are in nanoseconds here, so 200'000'000 is 200 ms. The gap is measured where the
    // client writes, as the peer's arrival times also contain delays of the shared event loop.
    EXPECT_GE(quietAt - clientAt, 200'000'000);
    // On the peer's side only the order is checked. Both calls take the first occurrence, which
    // matters because "toggle client on" is received twice.
    EXPECT_GT(arrivalOf(peer, "toggle quiet on"), arrivalOf(peer, "toggle client on"));
    EXPECT_TRUE(h.doc->record().m_bClientMode);
    EXPECT_TRUE(h.log.contains(QStringLiteral("titles:Won|Lost|Information")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("windows:igs")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("infoIgs:Rating:      3k*   0")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("infoIgs:yes")));
    EXPECT_TRUE(h.terminal().contains(QStringLiteral("IGS entry on 03 - 02 - 2014\r\n")));
    EXPECT_TRUE(h.terminal().contains(QStringLiteral("Password: *******\r\n")));
}

TEST(Login, IgsGuestFromRealBytes)
{
    DocHarness h(QStringLiteral("IGS"));
    ScriptedPeer peer;
    // The recorded bytes are sent as they are, and each expect holds the next piece back until the
    // client has sent that line.
    peer.send(readData(QStringLiteral("server/igs/captured/01-login-banner.raw")))
        .expect("guest")
        .send(readData(QStringLiteral("server/igs/captured/02-guest-motd-and-prompt.raw")))
        .expect("toggle client on")
        .send(readData(QStringLiteral("server/igs/captured/03-toggle-client-reply.raw")));
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("guest"), QString()));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    // The script waits for two lines only. The quiet command and the second client command arrive
    // without a step that expects them, so the count is awaited separately.
    ASSERT_TRUE(peer.waitForLines(4));
    ASSERT_TRUE(h.waitFor([&] { return h.doc->record().m_bClientMode; }));

    EXPECT_EQ(peer.receivedLines(),
              QList<QByteArray>({"guest", "toggle client on", "toggle quiet on", "toggle client on"}));
    // The log-in was made as "guest", but the record and the pane take the name the server gave
    // out in its greeting.
    EXPECT_EQ(h.doc->record().m_strUserId, QStringLiteral("guest2592"));
    EXPECT_TRUE(h.signalsSeen.contains(QStringLiteral("pane1:ID: guest2592")));
    EXPECT_EQ(h.prompter.asked, QStringList({QStringLiteral("Login succeeded")}));
}

TEST(Login, ConnectsAgainAfterAClose)
{
    // One document serves both rounds while the peer is new in each, so anything left over from
    // the first connection would show in the second. The logs add up over the rounds, hence the
    // counts of two at the end.
    DocHarness h;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ScriptedPeer peer;
        peer.send("Login: ").expect("alice").send("Password: ").expect("alicepw").send("#> ");
        ASSERT_TRUE(h.doc->canConnect());
        ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
        ASSERT_TRUE(peer.waitForLines(3));
        EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"alice", "alicepw", "toggle client on"}));
        EXPECT_FALSE(h.doc->canConnect());
        h.doc->CloseConnection();
        // The peer goes out of scope at the end of the round, so the close has to reach it before
        // that.
        ASSERT_TRUE(peer.waitForClientClose());
    }
    EXPECT_EQ(h.log.count(QStringLiteral("clearTerminals")), 2);
    EXPECT_EQ(h.signalsSeen.count(QStringLiteral("loggedIn")), 2);
    // CloseConnection closes without asking, unlike OnDisconnect, so the only prompts are the two
    // about the log-ins.
    EXPECT_EQ(h.prompter.asked, QStringList(2, QStringLiteral("Login succeeded")));
}

// A server that takes the connection and never prompts can be left at once.
TEST(Login, DisconnectLeavesAServerThatNeverPrompts)
{
    // With true the log-in timer runs on h.manual, whose time moves only when a test advances it.
    DocHarness h(QStringLiteral("NNGS"), true);
    ScriptedPeer peer; // accepts and stays silent
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("connected")));
    // From the TCP connection on, before any log-in text, the document counts as in use: a second
    // connect is barred and leaving is allowed.
    EXPECT_FALSE(h.doc->canConnect());
    EXPECT_TRUE(h.doc->canDisconnect());

    h.prompter.answers = {true};
    h.doc->OnDisconnect();
    EXPECT_EQ(h.prompter.asked, QStringList({QStringLiteral("Disconnect?")}));
    ASSERT_TRUE(peer.waitForClientClose());
    EXPECT_TRUE(h.doc->canConnect());
    EXPECT_FALSE(h.doc->canDisconnect());
    // A timer left running would later give up a log-in that no longer exists.
    EXPECT_FALSE(h.manual.isRunning(timer::LoginSilence));
    EXPECT_EQ(h.signalsSeen.last(), QStringLiteral("disconnected"));
    // Nothing was read for the account, so nothing is written for it.
    EXPECT_FALSE(anyEventContains(h.profile.accesses, QStringLiteral(" User ")));
}

// A log-in that hears nothing for LoginSilenceMs is given up, whichever
// prompt it waits for; every text that arrives starts the wait again.
TEST(Login, SilenceDuringTheLogInGivesItUp)
{
    // The rows stop the dialogue one step later each time: before any text, before the name
    // prompt, before the password prompt and after the password.
    const struct
    {
        const char* name;
        std::function<void(ScriptedPeer&)> script; // after 20 s of silence
        QString marker;                            // in the terminal once the script was heard
        // 0 while no name has been sent, 1 while the password prompt is awaited, 2 once the
        // password is out.
        int loginState;
    } rows[] = {
        {"nothing at all", [](ScriptedPeer&) {}, QString(), 0},
        {"a banner without a prompt", [](ScriptedPeer& p) { p.send("Welcome\r\n"); }, QStringLiteral("Welcome"), 0},
        {"no password prompt", [](ScriptedPeer& p) { p.send("Login: ").expect("alice"); },
         QStringLiteral("Login: alice\r\n"), 1},
        {"nothing after the password",
         [](ScriptedPeer& p) { p.send("Login: ").expect("alice").send("Password: ").expect("alicepw"); },
         QStringLiteral("Password: *******\r\n"), 2},
    };
    // The text states 30 seconds outright, while the timing below is taken from
    // CKelDoc::LoginSilenceMs; a change of the limit touches both.
    const QString givenUp = QStringLiteral("The server has sent nothing for 30 seconds; the log-in is given up.");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new harness for each row starts the manual clock at 0 again, which the due times below
        // count on.
        DocHarness h(QStringLiteral("NNGS"), true);
        ScriptedPeer peer;
        ASSERT_TRUE(h.connectTo(peer, QStringLiteral("alice"), QStringLiteral("alicepw")));
        ASSERT_TRUE(h.waitForSignal(QStringLiteral("connected")));
        EXPECT_EQ(h.manual.dueAt(timer::LoginSilence), CKelDoc::LoginSilenceMs);

        // Shorter than the limit, so the log-in is still open when the script speaks and the wait
        // starts again from this moment.
        h.manual.advance(20000);
        row.script(peer);
        ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
        ASSERT_TRUE(h.waitFor([&] { return h.terminal().contains(row.marker); }));
        ASSERT_TRUE(h.waitFor([&] { return h.doc->record().m_nLoginState == row.loginState; }));
        // A silent row keeps its first deadline, while a row with text counts from 20000. With a
        // limit of 30000 ms these are 30000 and 50000.
        const qint64 lastHeard = row.marker.isEmpty() ? 0 : 20000;
        ASSERT_EQ(h.manual.dueAt(timer::LoginSilence), lastHeard + CKelDoc::LoginSilenceMs);

        // Moves to one millisecond before the deadline. With a limit of 30000 ms that is an
        // advance of 9999 for the silent row (29999 - 20000) and 29999 for the others (49999 -
        // 20000); the single millisecond after it must then end the log-in.
        h.manual.advance(lastHeard + CKelDoc::LoginSilenceMs - 1 - h.manual.nowMs());
        EXPECT_TRUE(h.doc->canDisconnect());
        EXPECT_FALSE(h.signalsSeen.contains(QStringLiteral("disconnected")));
        h.manual.advance(1);
        EXPECT_TRUE(h.signalsSeen.contains(QStringLiteral("disconnected")));
        // The notice is the only message: no question whether to disconnect, and no report of a
        // lost connection.
        EXPECT_EQ(h.prompter.asked, QStringList({givenUp}));
        EXPECT_TRUE(h.terminal().endsWith(givenUp + QLatin1String("\r\n")));
        EXPECT_TRUE(h.doc->canConnect());
        EXPECT_FALSE(h.signalsSeen.contains(QStringLiteral("loggedIn")));
        ASSERT_TRUE(peer.waitForClientClose());
    }
}

// The log-in prompt in its forms and pieces, and a password prompt that comes
// too late in the text to count.
TEST(Login, PromptForms)
{
    // Put together, the pieces read "Welcome", then "Login: " on a line of its own; "login: "; and
    // "Please login : ". Case, a space before the colon and text in front of the prompt must make
    // no difference.
    const struct
    {
        const char* name;
        QList<QByteArray> chunks; // sent 40 ms apart, so most arrive as reads of their own
    } rows[] = {
        {"split over reads", {"Welcome\r\nLog", "in", ": "}},
        {"lower case with a trailing blank", {"login: "}},
        {"ogin :", {"Please l", "ogin : "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocHarness h;
        ScriptedPeer peer;
        for (const QByteArray& chunk : row.chunks)
            peer.send(chunk).pause(40);
        // From here on the dialogue is the same for all rows, so a failure points to the form of
        // the name prompt.
        peer.expect("carol").send("Password: ").expect("carolpw").send("#> ");
        ASSERT_TRUE(h.connectTo(peer, QStringLiteral("carol"), QStringLiteral("carolpw")));
        ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
        ASSERT_TRUE(peer.waitForLines(3));
        EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"carol", "carolpw", "toggle client on"}));
    }
}

// One log-in, its server messages sent in turn, each but the last answered by
// the client; message `split` arrives in two reads, cut after `cut` bytes.
// The outcome: what the client sent, what it told the user, where the log-in
// ended and with which name and password.
struct SplitLogIn
{
    const char* name;
    const char* kind;
    const char* user;
    const char* password;
    QList<QByteArray> messages;
    QList<QByteArray> answers; // the client's line after each message
    const char* outcome;       // when every message arrives whole

    // Plays the whole dialogue with a new harness and peer, so that no run affects the next. A
    // split of -1 matches no index and leaves every message whole. The result is one string, so a
    // single comparison covers the lines sent, the prompts, the state and the account.
    QString run(qsizetype split, qsizetype cut) const
    {
        DocHarness h{QString::fromLatin1(kind)};
        ScriptedPeer peer;
        // Stays true while each step succeeds. Once it is false the loop ends, the later waits are
        // skipped and the result starts with "stalled: ", which matches no expected outcome.
        bool finished = h.connectTo(peer, QLatin1String(user), QLatin1String(password));
        for (qsizetype i = 0; finished && i < messages.size(); ++i) {
            const QByteArray& message = messages[i];
            if (i == split) {
                peer.send(message.first(cut));
                // The client must have read the first part before the second is sent; otherwise
                // both could arrive in one read and the cut would test nothing.
                finished = peer.waitUntilDone() && h.waitUntilRead(peer);
                peer.send(message.sliced(cut));
            } else {
                peer.send(message);
            }
            // There may be fewer answers than messages: in client mode the closing "1 5" gets no
            // reply, and neither does a refusal.
            if (i < answers.size())
                peer.expect(answers[i]);
            finished = finished && peer.waitUntilDone();
        }
        // A log-in ends in one of two ways, and a refused one never signals loggedIn, so either
        // signal ends the wait.
        finished = finished && h.waitUntilRead(peer) && h.waitFor([&] {
            return h.signalsSeen.contains(QStringLiteral("loggedIn")) ||
                   h.signalsSeen.contains(QStringLiteral("disconnected"));
        });
        const ConnectionRecord& record = h.doc->record();
        QStringList sent;
        for (const QByteArray& line : peer.receivedLines())
            sent << QString::fromLatin1(line);
        // The first arg call fills %1 to %3 together, the next the lowest marker left, %4, and the
        // last %5 and %6; the calls have to follow the numbering. Of the password only its
        // presence is reported.
        return QStringLiteral("%1sent %2; told %3; state %4 as %5%6")
            .arg(finished ? QString() : QStringLiteral("stalled: "), sent.join(u'|'), h.prompter.asked.join(u'|'))
            .arg(record.m_nLoginState)
            .arg(record.m_strUserId, record.m_strPassword.isEmpty() ? QString() : QStringLiteral(" with password"));
    }
};

// The log-in decides on all the text the server has sent, not on where its
// reads end: every message of each log-in is cut at every point in turn.
TEST(Login, SameOutcomeWhereverTheServersBytesAreSplit)
{
    // Holds the notice, the assigned name and the plain prompt in one message, so the cuts also
    // fall inside the name and inside "#> ".
    const QByteArray igsGuest = "This is a guest account.  Please see 'help register' to register.\r\n"
                                "Your account name is guest2592.\r\n#> ";
    // clang-format off
    const SplitLogIn rows[] = {
        {"IGS, password prompt", "IGS", "ashwood", "secret1",
         {"Login: ", "Password: ", "#> "}, {"ashwood", "secret1", "toggle client on"},
         "sent ashwood|secret1|toggle client on; told Login succeeded; state 3 as ashwood with password"},
        {"IGS in client mode", "IGS", "ashwood", "secret1",
         {"Login: ", "1 1\r\n", "1 5\r\n"}, {"ashwood", "secret1"},
         "sent ashwood|secret1; told Login succeeded; state 3 as ashwood with password"},
        {"NNGS, a blank line before 1 1", "NNGS", "alice", "alicepw",
         {"Login: ", "\r\n1 1\r\n", "1 5\r\n"}, {"alice", "alicepw"},
         "sent alice|alicepw; told Login succeeded; state 3 as alice with password"},
        {"NNGS, a notice before the password prompt", "NNGS", "carol", "carolpw",
         {"Login: ", "Last on Sunday.\r\nPassword: ", "#> "}, {"carol", "carolpw", "toggle client on"},
         "sent carol|carolpw|toggle client on; told Login succeeded; state 3 as carol with password"},
        {"IGS guest", "IGS", "guest", "",
         {"Login: ", igsGuest}, {"guest", "toggle client on"},
         "sent guest|toggle client on; told Login succeeded; state 3 as guest2592"},
        {"NNGS password refused", "NNGS", "bobby", "wrongpw",
         {"Login: ", "Password: ", "\r\nInvalid password!\r\n\r\nLogin: "}, {"bobby", "wrongpw"},
         "sent bobby|wrongpw; told Login failed; state 0 as bobby"},
        {"NNGS, a blank line before the banner", "NNGS", "carol", "carolpw",
         {"Login: ", "Password: ", "\r\nWelcome to NNGS\r\n#> "}, {"carol", "carolpw", "toggle client on"},
         "sent carol|carolpw|toggle client on; told Login succeeded; state 3 as carol with password"},
        {"IGS, a bare line end after the password", "IGS", "ashwood", "secret1",
         {"Login: ", "Password: ", "\r\n"}, {"ashwood", "secret1"},
         "sent ashwood|secret1; told Login succeeded; state 3 as ashwood with password"},
        {"NNGS name refused", "NNGS", "bobby", "bobbypw",
         {"Login: ", "Names are letters only.\r\nLogin: "}, {"bobby"},
         "sent bobby; told Login failed; state 0 as bobby"},
    };
    // clang-format on
    for (const SplitLogIn& row : rows) {
        SCOPED_TRACE(row.name);
        const QString outcome = QString::fromLatin1(row.outcome);
        // The uncut run comes first and shows that the expected outcome holds before any cut is
        // compared with it.
        EXPECT_EQ(row.run(-1, 0), outcome);
        // Cuts run from 1 to one less than the length, so both parts always hold at least one
        // byte: "Login: " with its 7 bytes gives 6 runs.
        for (qsizetype split = 0; split < row.messages.size(); ++split)
            for (qsizetype cut = 1; cut < row.messages[split].size(); ++cut)
                EXPECT_EQ(row.run(split, cut), outcome) << "message " << split << " cut after " << cut << " bytes";
    }
}

TEST(Login, PasswordPromptBeyondPositionHundredIsAGuestLogIn)
{
    DocHarness h;
    ScriptedPeer peer;
    // "Notice: " has 8 characters and the dashes 100, so after one more blank the word Password
    // starts at position 109, past the hundred.
    const QByteArray notice = "Notice: " + QByteArray(100, '-');
    peer.send("Login: ").expect("dave").send(notice + " Password: ").pause(40).send("\r\n#> ");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("dave"), QStringLiteral("davepw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    ASSERT_TRUE(peer.waitForLines(2));

    // The password given by the user is not sent, and the checks below expect it gone from the
    // record and no account settings touched.
    EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"dave", "toggle client on"}));
    EXPECT_TRUE(h.doc->record().m_strPassword.isEmpty());
    // The late prompt is shown as an ordinary line. It was sent with a blank after the colon,
    // which is missing here, before the line end.
    EXPECT_TRUE(h.terminal().contains(QString::fromLatin1(notice + " Password:\r\n")));
    EXPECT_FALSE(anyEventContains(h.profile.accesses, QStringLiteral(" User ")));
}

TEST(Login, QuitAndExitAskInsteadOfBeingSent)
{
    DocHarness h;
    ScriptedPeer peer;
    // "1 1" takes the place of the password prompt in client mode, and "1 5" then completes the
    // log-in without a command from the client.
    peer.send("Login: ").expect("erin").send("\r\n1 1\r\n").expect("erinpw").send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("erin"), QStringLiteral("erinpw")));
    ASSERT_TRUE(peer.waitUntilDone());
    ASSERT_TRUE(h.waitForSignal(QStringLiteral("loggedIn")));

    // Every question is declined for now, so the connection survives "exit" and "quit" and the
    // later commands can be checked on it.
    h.prompter.otherwise = false;
    h.doc->SendCommand(QStringLiteral("exit"), true);
    h.doc->SendCommand(QStringLiteral("  quit "), true); // trimmed first
    // Only the whole word counts, so a command that merely begins with "quit" goes to the server.
    h.doc->SendCommand(QStringLiteral("quitter"), true);
    h.doc->SendCommand(QStringLiteral("who"), true);
    h.doc->SendCommand(QStringLiteral("   "), true);
    // Two log-in lines plus "quitter" and "who" make four; the command of blanks adds none.
    ASSERT_TRUE(peer.waitForLines(4));
    // The first prompt, about the log-in, is skipped; the other two belong to "exit" and "quit".
    EXPECT_EQ(h.prompter.asked.mid(1), QStringList({"Disconnect?", "Disconnect?"}));
    EXPECT_EQ(peer.receivedLines().mid(2), QList<QByteArray>({"quitter", "who"}));
    EXPECT_TRUE(h.terminal().endsWith(QStringLiteral(">> quitter\r\n>> who\r\n")));

    h.prompter.answers = {true};
    h.doc->SendCommand(QStringLiteral("quit"), false);
    ASSERT_TRUE(peer.waitForClientClose());
    // The count has not moved: even when the user agrees, "quit" itself is not sent.
    EXPECT_EQ(peer.receivedLines().size(), 4);
    // Not connected: dropped without a word.
    h.doc->SendCommand(QStringLiteral("who"), true);
    // The terminal already ends with one ">> who"; a second echo would show that the command was
    // accepted after the close.
    EXPECT_FALSE(h.terminal().endsWith(QStringLiteral(">> who\r\n>> who\r\n")));
}

// A message box open while a line is handled holds the lines behind it; they
// are handled afterwards, in order, never inside the handler.
TEST(Login, LinesWaitWhileAPromptIsOpen)
{
    DocHarness h;
    ScriptedPeer peer;
    peer.send("Login: ").expect("fay").send("\r\n1 1\r\n").expect("faypw").send("\r\n9 first\r\n1 5\r\n");
    // While a box is open the server sends more; once those bytes wait in the
    // client's socket (the nested loop of the box has taken them in), none of
    // them may have been handled.
    int held = 0;
    // Turns false for good as soon as one of the two batches is followed by a new log entry while
    // its box is open.
    bool quietWhileOpen = true;
    const auto sendWhileOpen = [&](const QByteArray& bytes) {
        QTcpSocket* socket = h.doc->findChild<QTcpSocket*>();
        const qsizetype before = h.log.size();
        peer.send(bytes);
        // waitFor runs the event loop, as a message box would, so the document has the chance to
        // handle the new bytes too early. They count as held when at least as many bytes as were
        // sent lie unread in the socket.
        const bool waiting = socket && h.waitFor([&] { return socket->bytesAvailable() >= bytes.size(); });
        held += waiting ? 1 : 0;
        quietWhileOpen = quietWhileOpen && before == h.log.size();
    };
    h.prompter.whileOpen = [&](const QString&) { sendWhileOpen("9 second\r\n9 ask\r\n"); };
    // The "ask" line plays a handler that opens a box: the third line is sent from inside it,
    // while that handler is still on the stack.
    h.consumers.onLine = [&](const QString& event) {
        if (event == QLatin1String("infoOther:ask"))
            sendWhileOpen("9 third\r\n");
    };
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("fay"), QStringLiteral("faypw")));
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();
    // "third" is sent last, so its event means that all lines before it have been handled.
    ASSERT_TRUE(h.waitFor([&] { return h.log.contains(QStringLiteral("infoOther:third")); }))
        << h.log.join(QLatin1Char('\n')).toStdString();

    // One batch was held during the log-in message and one during the "ask" line. A lower count
    // would mean that the check for quiet had nothing waiting to prove.
    EXPECT_EQ(held, 2);
    EXPECT_TRUE(quietWhileOpen);
    // A depth of 2 would mean that a line was handled inside the handler of another.
    EXPECT_EQ(h.consumers.maxDepth, 1);
    EXPECT_EQ(h.log.filter(QStringLiteral("infoOther:")),
              QStringList({"infoOther:first", "infoOther:second", "infoOther:ask", "infoOther:third"}));
}

} // namespace
} // namespace kel::test
