// Real server lines end to end: through the document's line assembly and
// dispatcher into the chat line handler, and an IGS chat session over
// loopback TCP with commands sent from the chat window's code.

#include "../DocHarness.h"
#include "../QtPrinters.h"
#include "ChatFakes.h"

#include "server/ChannelCommands.h"
#include "server/ChatCommands.h"
#include "server/ChatLineHandler.h"
#include "server/MessagesCommands.h"
#include "server/TelnetFilter.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

const QString MatchReply = QStringLiteral("[Kelvara auto-reply] Sorry. I cannot play a match right now.");

// A document with the chat line handler installed, its views and windows
// faked. The chat code reaches the document through a link that sends with
// the document's SendCommand and shows in the document's views; its pauses
// are logged, not waited for.
struct ChatDoc
{
    // Hooks the chat code to a real document in both directions: the document hands its lines to
    // consumers, and the link hands text and commands back to the document. The echo flag is
    // passed on unchanged, which is how a command such as >> channel becomes visible on the
    // terminal.
    explicit ChatDoc(const QString& kind) : h(kind)
    {
        link.views().addView(h.doc->views());
        link.onSend = [this](const QString& text, bool echo) { h.doc->SendCommand(text, echo); };
        link.onPause = [this](int ms) { h.log << QStringLiteral("pause:%1").arg(ms); };
        h.doc->setLineConsumers(&consumers);
        chat.setChatWindow(&window);
    }
    // The document gets a bare pointer to consumers, and consumers is destroyed before h because
    // it is declared after it. Clearing the pointer here, before the members go, keeps the
    // document from reaching a dead object while it shuts down.
    ~ChatDoc() { h.doc->setLineConsumers(nullptr); }

    ConnectionRecord& record() { return h.doc->record(); }
    // The events the chat lines caused, in order.
    QStringList chatEvents() const { return eventsOf(h.log, {"chat:", "close:", "record:", "match:", "open:"}); }

    // Must stay first: the link is built on the record of this document, and the fakes write to
    // this harness's log.
    DocHarness h;
    // Shares the document's record instead of having one of its own, so a user name or mode set on
    // either side holds for both.
    FakeServerLink link{h.doc->record()};
    FakeInfoLines info{h.log};
    FakeChatWindow window{h.log};
    ChatLineHandler chat{link, h.sound};
    LineConsumerSet consumers{info, chat};
};

// Reduces both kinds of test data to what the server sent. The file name's ending picks the
// parser: .log is read as a capture, anything else as a written session.
QByteArray transcriptBytes(const QString& file)
{
    const QByteArray data = readData(QStringLiteral("server/") + file);
    return serverBytes(file.endsWith(QLatin1String(".log")) ? parseCaptureLog(data) : parseSession(data));
}

struct TranscriptRow
{
    const char* file;
    const char* kind;
    const char* user;
    QStringList chatEvents;
    QStringList shown; // texts the terminal must hold
};

// The same game can appear from two seats. In 07-game-scored the observer carol gets the closing
// line twice, so the chat: and close: pair is expected twice, while the player alice has a result
// recorded: 6.5 for bobby against her 3.0 gives record:bobby:1, a loss.
const TranscriptRow TranscriptRows[] = {
    {"nngs/07-game-scored.C-carol.log",
     "NNGS",
     "carol",
     {"chat:1: alice [ NR ]: a player kibitzes (7)\r\n", "chat:1: Undo in game 1: bobby vs alice:  R3\r\n",
      "chat:1: Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0\r\n", "close:1:0",
      "chat:1: Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0\r\n", "close:1:0"},
     {"{Match 1: bobby [ NR ] vs. alice [ NR ] }\r\n", ":Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0\r\n"}},
    {"nngs/08-game-resign.D-watcher.log",
     "NNGS",
     "watcher",
     {"chat:1: carol [ NR ]: white is resigning soon (5)\r\n", "chat:1: Game 1: alice vs bobby : White resigns.\r\n",
      "close:1:0"},
     {":Game 1: alice vs bobby : White resigns.\r\n"}},
    {"nngs/09-game-timeloss.C-carol.log",
     "NNGS",
     "carol",
     {"chat:1: Game 1: bobby vs alice : White forfeits on time.\r\n", "close:1:0"},
     {"{watcher [ NR ] has connected.}\r\n", "{watcher has disconnected}\r\n"}},
    {"nngs/11-game-adjourn.C-carol.log",
     "NNGS",
     "carol",
     {"chat:1: Game 1: bobby vs alice : has adjourned.\r\n", "close:1:0"},
     {":Game 1: bobby vs alice : has adjourned.\r\n"}},
    {"nngs/06-commands.A-alice.log",
     "NNGS",
     "alice",
     {"open:tell|bobby|shown"},
     {"*bobby*: hi back\r\n", "1:bobby: yell \\1 hi channel\r\n"}},
    {"nngs/07-game-scored.A-alice.log",
     "NNGS",
     "alice",
     {"chat:-10: UNDO: alice undid the last move (R3).\r\n",
      "chat:-10:RESULT:  bobby (W:O): 6.5 to alice (B:#): 3.0\r\n", "record:bobby:1"},
     {"SAY: bobby well played\r\n", "TIME: White(bobby) : 9:02\r\n",
      "RESULT:  bobby (W:O): 6.5 to alice (B:#): 3.0\r\n"}},
    {"igs/session-observe.txt",
     "IGS",
     "ashwood",
     {"chat:131: hakusan [ 3k*]: black should tenuki here\r\n", "chat:131: lindqvist [ 2d*]: the corner is seki?\r\n",
      "chat:131: lindqvist [ 2d*]: no, white has one eye\r\n",
      "chat:131: Undo in game 131: sorano vs mabuchi:  E15\r\n", "chat:131: hakusan [ 3k*]: B is behind now\r\n"},
     {}},
    {"igs/session-play.txt",
     "IGS",
     "ashwood",
     {"chat:-10:*kestrel*: Hi!\r\n", "open:say||hidden", "chat:-10:*kestrel*: have a nice game\r\n", "open:say||hidden",
      "chat:-10:RESULT:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0\r\n", "record:kestrel:0",
      "open:tell|kestrel|shown"},
     {"RESULT:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0\r\n", "*kestrel*: gg, thanks\r\n"}},
};

// GoogleTest finds this through the namespace of TranscriptRow, so it has to stay beside the
// struct; a failure then names the file instead of dumping the row's bytes.
void PrintTo(const TranscriptRow& row, std::ostream* out)
{
    *out << row.file;
}

class ChatTranscripts : public testing::TestWithParam<TranscriptRow>
{};

// Runs a whole transcript through the telnet filter, line assembly, dispatcher and handler in one
// direct call. No socket is involved, so the log can be checked as soon as AssembleLines returns.
TEST_P(ChatTranscripts, EveryChatLineLandsWhereItBelongs)
{
    const TranscriptRow& row = GetParam();
    ChatDoc c{QLatin1String(row.kind)};
    c.record().m_strServerKind = QLatin1String(row.kind);
    c.record().m_strUserId = QLatin1String(row.user);
    // The assembled IGS sessions begin after the log-in, in client mode; the
    // NNGS captures switch it on themselves.
    c.record().m_bClientMode = QLatin1String(row.file).endsWith(QLatin1String(".txt"));
    TelnetFilter filter;
    c.h.doc->AssembleLines(filter.filter(transcriptBytes(QLatin1String(row.file))));

    EXPECT_EQ(c.chatEvents(), row.chatEvents);
    const QString terminal = c.h.terminal();
    for (const QString& text : row.shown)
        EXPECT_TRUE(terminal.contains(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Real, ChatTranscripts, testing::ValuesIn(TranscriptRows),
                         [](const testing::TestParamInfo<TranscriptRow>& row) {
                             QString name = QLatin1String(row.param.file);
                             // Test names may not hold slashes, dots or hyphens, so
                             // igs/session-play.txt becomes igssessionplaytxt. Two files that
                             // differ only in such characters would clash.
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString());
                             return name.toStdString();
                         });

// The IGS chat session over loopback: the client's own answers and the
// chat window's commands reach the peer in order.
TEST(ChatSession, IgsTellsChannelsShoutsAutomatchAndMessages)
{
    // First builds the peer's whole script, then connects and lets it run, then checks what each
    // side received. The command objects send through the same link as the handler, so user
    // commands and automatic answers share one connection.
    ChatDoc c{QStringLiteral("IGS")};
    ChatCommands chat(c.link);
    ChannelCommands channels(c.link);
    MessagesCommands messages(c.link);

    ScriptedPeer peer;
    peer.send("Login: ").expect("ashwood").send("Password: ").expect("secret").send("\r\n");
    peer.pause(100).call([&] { c.record().m_bClientMode = true; });
    // Returns an action to run later, when the script reaches it. The two pointers are copied and
    // point to string literals, so they are still valid then; capturing them by reference would
    // leave them dangling.
    const auto chatSend = [&](const char* target, const char* words) {
        return [&chat, target, words] {
            chat.ChatSend(QStringLiteral("tell"), QLatin1String(target), {QLatin1String(words)});
        };
    };
    // The loop only queues steps; the connection is made further down. The queued actions
    // therefore must not capture step by reference, as it is gone by the time they run.
    for (const TranscriptStep& step : parseSession(readData(QStringLiteral("server/igs/session-chat.txt")))) {
        if (step.kind == TranscriptStep::ServerBytes) {
            // Automatic replies go on just before brisket's request arrives. Switched on at the
            // start, they would also have answered fenwick's tell and kept the chat window from
            // opening.
            if (step.bytes.contains("36 brisket"))
                peer.call([&] { c.record().m_bAutoResponse = true; });
            peer.send(step.bytes);
            continue;
        }
        // Stays empty for a line the client must send by itself. That is the case for decline
        // brisket: no action is queued, the script just waits for it.
        std::function<void()> user;
        if (step.bytes == "tell fenwick maybe later, playing now")
            user = chatSend("fenwick", "maybe later, playing now");
        else if (step.bytes == "tell nobody99 hello")
            user = chatSend("nobody99", "hello");
        else if (step.bytes == "yell \\20")
            user = [&] { channels.changeChannel(20, false); };
        else if (step.bytes == "channel")
            user = [&] { channels.OnListChannels(); };
        else if (step.bytes == "message")
            user = [&] { messages.read(); };
        else if (step.bytes == "toggle quiet off")
            user = [&] { c.h.doc->SendCommand(QStringLiteral("toggle quiet off"), true); };
        if (user)
            peer.pause(100).call(user); // the user reads the lines before
        peer.expect(step.bytes);
        if (step.bytes == "decline brisket")
            peer.expect("tell brisket ");
    }
    ASSERT_TRUE(c.h.connectTo(peer, QStringLiteral("ashwood"), QStringLiteral("secret")));
    ASSERT_TRUE(peer.waitUntilDone(20000)) << peer.error().toStdString();
    // The peer being done means its bytes were sent, not that the client has processed them, so
    // the test waits for the last chat event it expects.
    ASSERT_TRUE(c.h.waitFor([&] { return c.h.log.contains(QStringLiteral("close:44:0")); }));

    // An exact list, so a command sent twice, out of order or without cause fails here.
    EXPECT_EQ(peer.receivedLines(),
              QList<QByteArray>({"ashwood", "secret", "tell fenwick maybe later, playing now", "tell nobody99 hello",
                                 "yell \\20", "channel", "decline brisket", "tell brisket " + MatchReply.toUtf8(),
                                 "message", "toggle quiet off"}));
    // No match: event for brisket may appear, because the request was declined automatically
    // instead of being handed to the match request window.
    EXPECT_EQ(c.chatEvents(),
              QStringList({"open:tell|fenwick|shown", "chat:203: Game 203: rivulet vs Tadokoro : W 71.5 B 83.0\r\n",
                           "close:203:0", "chat:44: Game 44: brisket vs hirame5 : White forfeits on time.\r\n",
                           "close:44:0"}));
    const QString terminal = c.h.terminal();
    for (const char* text :
         {"*fenwick*: hi, would you like a 19x19 game?\r\n", ">> tell fenwick maybe later, playing now\r\n",
          "ERROR: Cannot find recipient.\r\n", "Changing into channel 20.\r\n",
          "20:hakusan: anyone reviewing game 131?\r\n", "20:fenwick: Person joining channel\r\n", ">> channel\r\n",
          "!oyamada!: anyone 12k for a teaching game?\r\n",
          "!!*Pandanet*!!: The server will restart at 05:00 JST for maintenance.\r\n",
          "<match brisket Auto 19 10 10 25>\r\n", ">> decline brisket\r\n", "{guest5530 [NR ] has connected.}\r\n",
          "{Match 311: pelerin [20k ] vs. oyamada [12k*] }\r\n", ":Game 203: rivulet vs Tadokoro : W 71.5 B 83.0\r\n",
          "{tobermory has disconnected}\r\n"})
        EXPECT_TRUE(terminal.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(terminal.contains(MatchReply + QLatin1String("\r\n")));
    EXPECT_FALSE(terminal.contains(QLatin1String("Welcome to cyberspace")));
    EXPECT_TRUE(c.h.log.contains(QStringLiteral("messages:kestrel 03/02/14 21:40: rematch tomorrow?\r\n")));
    EXPECT_EQ(c.record().m_nChannel, 20);
    // The tell to nobody99 went out after the one to fenwick and its recipient was not found; the
    // target expected at the end is still fenwick.
    EXPECT_EQ(c.record().m_strDotTarget, QStringLiteral("fenwick"));
    // Two one-line tells: each line and the extra pass were followed by a pause.
    EXPECT_EQ(c.h.log.count(QStringLiteral("pause:500")), 4);
}

} // namespace
} // namespace kel::test
