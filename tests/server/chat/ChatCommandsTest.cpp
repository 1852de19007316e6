// What the chat window, the channel commands, the messages window and the
// automatic reply send and show.

#include "../QtPrinters.h"
#include "ChatFakes.h"

#include "server/AutoReply.h"
#include "server/ChannelCommands.h"
#include "server/ChatCommands.h"
#include "server/MessagesCommands.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

// A connected session in which the link's commands and pauses and the views' output go to one log,
// so a test can compare their exact order. The log, record and link are declared first because the
// members after them are built on them.
struct Commands
{
    Commands()
    {
        rec.m_bConnected = true;
        rec.m_strUserId = QStringLiteral("ashwood");
        rec.m_strOpponent = QStringLiteral("kestrel");
        // In this mode the link trims the ends of a command and drops it while not connected.
        // Inner spaces stay, which is why an empty target shows up as two spaces in "say  good
        // luck".
        logTraffic(link, log, Sending::AsTheDocument);
    }

    EventLog log;
    ConnectionRecord rec;
    FakeServerLink link{rec};
    RecordingViews views{log, link.views()};
    ChatCommands chat{link};
    ChannelCommands channels{link};
    MessagesCommands messages{link};
    FakePrompter prompter;
};

// One call of ChatSend and the complete log it must leave. The name becomes part of the test's
// name, so it has to be unique and free of spaces.
struct SendRow
{
    const char* name;
    const char* verb;
    const char* target;
    QStringList lines;
    QStringList expected;
};

// Defined above the table because both are initialized at run time, in the order they stand in
// this file.
const QString P = QStringLiteral("pause:500");

// Each line is followed by a pause, and one extra pass after the last line adds another, so three
// tells give four pauses. An empty line sends nothing but still pauses, except with yell, where an
// empty line and the extra pass both send the bare channel command. Commands that also concern a
// board go out as "send:", without the echo, and their text is shown in that board's chat instead.
const SendRow SendRows[] = {
    {"ThreeTells",
     "tell",
     "fenwick",
     {"one", "two", "three"},
     {"echo:tell fenwick one", P, "echo:tell fenwick two", P, "echo:tell fenwick three", P, P}},
    {"YellToChannelJoinsItOnTheExtraPass",
     "yell",
     "12",
     {"hello", "all"},
     {"echo:yell \\12 hello", P, "echo:yell \\12 all", P, "send:yell \\12", P}},
    {"YellWithoutChannel", "yell", "", {"hello"}, {"echo:yell hello", P, "send:yell \\", P}},
    {"EmptyYellJoinsTwice", "yell", "12", {""}, {"send:yell \\12", P, "send:yell \\12", P}},
    {"Kibitz",
     "kibitz",
     "131",
     {"black should tenuki"},
     {"send:kibitz 131 black should tenuki", "chat:131:**ashwood**: black should tenuki\r\n", P, P}},
    {"KibitzToNoGameStaysOffTheBoards", "kibitz", "x", {"hi"}, {"send:kibitz x hi", P, P}},
    {"Chatter", "chatter", "87", {"hi"}, {"send:chatter 87 hi", "chat:87:**ashwood**: hi\r\n", P, P}},
    {"Say", "say", "", {"good luck"}, {"send:say  good luck", "chat:-10:**ashwood**: good luck\r\n", P, P}},
    {"TellToTheOpponent",
     "tell",
     "kestrel",
     {"thanks"},
     {"send:tell kestrel thanks", "chat:-10:**ashwood**: thanks\r\n", P, P}},
    {"Shout", "shout", "", {"hello everybody"}, {"echo:shout  hello everybody", P, P}},
    {"EmptyLinesAreSkipped",
     "tell",
     "fenwick",
     {"one", "", "two"},
     {"echo:tell fenwick one", P, P, "echo:tell fenwick two", P, P}},
    {"EmptyMessage", "tell", "fenwick", {""}, {P, P}},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SendRow;
// without it a failure would print the row as raw bytes.
void PrintTo(const SendRow& row, std::ostream* out)
{
    *out << row.name;
}

class ChatSendTable : public testing::TestWithParam<SendRow>
{};

TEST_P(ChatSendTable, SendsEachLineThenPauses)
{
    const SendRow& row = GetParam();
    Commands c;
    c.chat.ChatSend(QLatin1String(row.verb), QLatin1String(row.target), row.lines);
    EXPECT_EQ(c.log, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Verbs, ChatSendTable, testing::ValuesIn(SendRows),
                         [](const testing::TestParamInfo<SendRow>& row) { return row.param.name; });

// Target and opponent are both empty here and therefore equal. A bare comparison of the two would
// take this for a tell to the opponent, drop the echo and write to a board.
TEST(ChatSend, TellWithoutAGameIsAnOrdinaryTell)
{
    Commands c;
    c.rec.m_strOpponent.clear();
    c.chat.ChatSend(QStringLiteral("tell"), QString(), {QStringLiteral("hi")});
    EXPECT_EQ(c.log, QStringList({"echo:tell  hi", P, P}));
}

// The limit of 2000 applies to the message alone: the 13 characters of "tell fenwick " come on top
// of it.
TEST(ChatSend, LongLinesAreCut)
{
    Commands c;
    c.chat.ChatSend(QStringLiteral("tell"), QStringLiteral("fenwick"), {QString(2500, u'x')});
    EXPECT_EQ(c.log.first(), QStringLiteral("echo:tell fenwick ") + QString(2000, u'x'));
}

// ChatSend pauses whether or not there is a connection; it is the link that drops the command. One
// line and the extra pass make the two pauses.
TEST(ChatSend, WhileNotConnectedNothingIsSent)
{
    Commands c;
    c.rec.m_bConnected = false;
    c.chat.ChatSend(QStringLiteral("tell"), QStringLiteral("fenwick"), {QStringLiteral("hi")});
    EXPECT_EQ(c.log, QStringList({P, P}));
}

// The same call as the first row of the table, but on a link that really spaces its commands by a
// clock, so the times between them can be measured.
TEST(ChatSend, ThreeLinesLeaveHalfASecondApartThroughThePacedQueue)
{
    PacedLink host;
    ChatCommands chat(host.link);
    chat.ChatSend(QStringLiteral("tell"), QStringLiteral("fenwick"),
                  {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    // Nothing waits on the spot: the first line is out, the others queued,
    // and a command given meanwhile waits behind them.
    ASSERT_EQ(host.sent.size(), 1);
    host.link.SendCommand(QStringLiteral("who"), false);
    host.timers.advance(10000);
    // Three lines and "who": the extra pass of a tell adds no command of its own.
    ASSERT_EQ(host.sent.size(), 4);
    EXPECT_EQ(host.sent[0].bytes, QByteArray("tell fenwick one\r\n"));
    EXPECT_EQ(host.sent[1].bytes, QByteArray("tell fenwick two\r\n"));
    EXPECT_EQ(host.sent[2].bytes, QByteArray("tell fenwick three\r\n"));
    EXPECT_EQ(host.sent[3].bytes, QByteArray("who\r\n"));
    EXPECT_GE(host.sent[1].atMs - host.sent[0].atMs, 500);
    EXPECT_GE(host.sent[2].atMs - host.sent[1].atMs, 500);
    // Two pauses put the third line at about 1000 ms. A doubled pause between two lines would
    // bring it to 1500 and fail here.
    EXPECT_LT(host.sent[2].atMs - host.sent[0].atMs, 1100);
    // The pauses after the last line and after the extra pass both count
    // from the last command sent.
    EXPECT_GE(host.sent[3].atMs - host.sent[2].atMs, 500);
}

TEST(ChatMessageLines, EveryLineBreakCounts)
{
    // Empty text is one empty line, not an empty list, so ChatSend still makes a pass for it; an
    // empty yell joins its channel through that.
    EXPECT_EQ(chatMessageLines(QString()), QStringList({""}));
    // The pair "\r\n" is a single break; taken as two it would put an empty line between "a" and
    // "b".
    EXPECT_EQ(chatMessageLines(QStringLiteral("a\r\nb\rc\nd") + QChar(QChar::LineSeparator) + u'e'),
              QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(chatMessageLines(QStringLiteral("a\n")), QStringList({"a", ""}));
}

// A verb chosen in the chat window, the board selected at that moment, and the fields that must
// result.
struct VerbRow
{
    const char* verb;
    ChatBoard board;
    const char* target;
    bool showTarget;
    bool showMessage;
};

// The first number is the kind of board, the second its game number, which kibitz and chatter
// offer as the target.
const ChatBoard Playing{1, 87};
const ChatBoard Observing{-1, 131};
const ChatBoard Loaded{6, 0};

// In these rows say needs the board being played on, kibitz an observed one, and chatter either of
// them. Where the verb does not fit the board, both fields are hidden and the target is empty.
const VerbRow VerbRows[] = {
    {"tell", Observing, "", true, true},    {"yell", Playing, "", true, true},
    {"shout", Observing, "", false, true},  {"say", Playing, "", false, true},
    {"say", Observing, "", false, false},   {"kibitz", Observing, "131", true, true},
    {"kibitz", Playing, "", false, false},  {"kibitz", Loaded, "", false, false},
    {"chatter", Playing, "87", true, true}, {"chatter", Observing, "131", true, true},
    {"chatter", Loaded, "", false, false},
};

TEST(ChatVerbChanged, FieldsFollowTheSelectedBoard)
{
    for (const VerbRow& row : VerbRows) {
        const ChatFields fields = ChatVerbChanged(QString::fromLatin1(row.verb), row.board);
        // All rows run in one test, so a failure has to name its verb and board kind.
        const std::string where = std::string(row.verb) + " on kind " + std::to_string(row.board.kind);
        EXPECT_EQ(fields.target, QLatin1String(row.target)) << where;
        EXPECT_EQ(fields.showTarget, row.showTarget) << where;
        EXPECT_EQ(fields.showMessage, row.showMessage) << where;
    }
}

TEST(ChatWindowLists, VerbsAndStockPhrasesInOrder)
{
    EXPECT_EQ(chatVerbs(), QStringList({"tell", "yell", "shout", "say", "kibitz", "chatter"}));
    EXPECT_EQ(chatStockPhrases(), QStringList({"Anyone 1/10?", "Would you like to play a game?", "Sorry, watching now.",
                                               "Thanks, but gotta go soon.", "I think b's leading.",
                                               "I think w's leading.", "Nice to meet you.", "Thanks for the game.",
                                               "Care for one more game?", "See you later.", "Bye."}));
}

TEST(Channels, JoinLeaveListAndTheYellWindow)
{
    Commands c;
    c.rec.m_nDefaultChannel = 33;
    EXPECT_EQ(c.channels.channelDialogValue(), 33); // none joined: the default
    // With false the channel is joined for this session only: the default stays 33.
    c.channels.changeChannel(12, false);
    EXPECT_EQ(c.rec.m_nChannel, 12);
    EXPECT_EQ(c.rec.m_nDefaultChannel, 33);
    EXPECT_EQ(c.channels.channelDialogValue(), 12);
    EXPECT_EQ(c.channels.yellOpening(), (ChatOpening{"yell", "12", true, {}, false}));

    c.channels.OnListChannels();
    c.channels.OnLeaveChannel();
    EXPECT_EQ(c.rec.m_nChannel, -1);
    // Unlike the dialog value, the yell window does not fall back to the default channel; with
    // none joined its target is empty.
    EXPECT_EQ(c.channels.yellOpening(), (ChatOpening{"yell", {}, true, {}, false}));
    EXPECT_EQ(c.log, QStringList({"send:yell \\12", "echo:channel", "send:yell \\-1", "term:>> Leave channel\r\n"}));
}

TEST(Channels, ZeroLeavesAndAsDefaultJoinsNothingAtTheNextLogIn)
{
    Commands c;
    c.rec.m_nChannel = 12;
    // Channel 0 is turned into -1, both in the command and in the record, and true stores it as
    // the default too. The terminal line that OnLeaveChannel writes does not appear on this path.
    c.channels.changeChannel(0, true);
    EXPECT_EQ(c.log, QStringList({"send:yell \\-1"}));
    EXPECT_EQ(c.rec.m_nChannel, -1);
    EXPECT_EQ(c.rec.m_nDefaultChannel, -1);
}

TEST(Messages, SendReadErase)
{
    Commands c;
    const QString pause = QStringLiteral("pause:200");
    // The recipient is trimmed. The pauses follow the pattern of ChatSend at 200 ms each: three
    // lines, the empty one included, and an extra pass give four.
    EXPECT_TRUE(c.messages.send(QStringLiteral("  bobby "), {"rematch tomorrow?", "", "bye"}));
    EXPECT_EQ(c.log, QStringList({"echo:message bobby rematch tomorrow?", pause, pause, "echo:message bobby bye", pause,
                                  pause}));
    c.log.clear();
    c.messages.read();
    c.messages.erase();
    EXPECT_EQ(c.log, QStringList({"send:message", "send:erase"}));
}

TEST(Messages, EmptyRecipientSendsNothing)
{
    Commands c;
    // Blanks trim to an empty name, which is refused before the first pause is logged.
    EXPECT_FALSE(c.messages.send(QStringLiteral("   "), {"hello"}));
    EXPECT_TRUE(c.log.isEmpty());
}

TEST(AutoReply, ReplyTextsAndTheirAddressees)
{
    EXPECT_EQ(matchAutoReplyText(), QStringLiteral("[Kelvara auto-reply] Sorry. I cannot play a match right now."));
    EXPECT_EQ(talkAutoReplyText(), QStringLiteral("[Kelvara auto-reply] Sorry. I cannot talk to you right now."));

    // A match offer tag as the information lines hand it over.
    Commands c;
    // One offer has three effects in a fixed order: the decline, echoed; the tell to the same
    // player, not echoed; and the reply text on the user's own terminal.
    AutoReply(u"<match alice W 19 10 10>", c.link);
    EXPECT_EQ(c.log, QStringList({"echo:decline alice", "send:tell alice " + matchAutoReplyText(),
                                  "term:" + matchAutoReplyText() + "\r\n"}));

    // Text without a tag or without a name after it gets no reply. Neither does a message that
    // carries an automatic reply itself, or two clients with the feature on could answer each
    // other without end.
    EXPECT_FALSE(autoReplyFor(u"hello"));
    EXPECT_FALSE(autoReplyFor(u"*"));
    EXPECT_FALSE(autoReplyFor(u"<match"));
    EXPECT_FALSE(autoReplyFor(u"*bob*: [Kelvara auto-reply] anything"));
    // The closing bracket directly after the name is not taken as part of it.
    EXPECT_EQ(autoReplyFor(u"<match bob>")->decline, QStringLiteral("decline bob"));
}

TEST(AutoReply, ToggleAndMenuTexts)
{
    ConnectionRecord record;
    FakePrompter prompter;
    // A fresh record is not connected: the entry is disabled and its text neutral. Once connected,
    // the text names what the next click will do, not the present state.
    EXPECT_EQ(autoReplyMenuText(record), QStringLiteral("Toggle &Auto-Reply"));
    EXPECT_FALSE(autoReplyEnabled(record));
    record.m_bConnected = true;
    EXPECT_TRUE(autoReplyEnabled(record));
    EXPECT_EQ(autoReplyMenuText(record), QStringLiteral("Enable &Auto-Reply"));
    OnToggleAutoReply(record, prompter);
    EXPECT_TRUE(record.m_bAutoResponse);
    EXPECT_EQ(autoReplyMenuText(record), QStringLiteral("Disable &Auto-Reply"));
    OnToggleAutoReply(record, prompter);
    EXPECT_FALSE(record.m_bAutoResponse);
    // Each toggle shows exactly one box, worded for the state just entered.
    EXPECT_EQ(prompter.asked,
              QStringList({"Now incoming calls and match requests will be automatically answered by Kelvara.",
                           "Now Auto-Reply feature of Kelvara has been disabled."}));
}

} // namespace
} // namespace kel::test
