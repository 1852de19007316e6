// The incoming chat lines, each table row a series of server lines through
// the dispatcher and the consumer set into the chat line handler.

#include "../QtPrinters.h"
#include "ChatFakes.h"

#include "server/AutoReply.h"
#include "server/ChatLineHandler.h"
#include "server/ServerDispatcher.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

// Wires the real dispatcher, consumer set and chat line handler to fakes that share one log.
// Members are built in the order declared and destroyed in reverse, so log has to stay first: the
// fakes keep a reference to it, and later objects are made from ones above them. Moving chat above
// link or sound, say, would hand it objects not yet built.
struct Session
{
    explicit Session(const QString& kind)
    {
        record().m_strServerKind = kind;
        record().m_bClientMode = true;
        record().m_bConnected = true;
        // The own name for rows without a User flag. Score rows depend on it: with ashwood at 31.5
        // and kestrel at 28.0 the expected event is record:kestrel:0, which names the other
        // player.
        record().m_strUserId = QStringLiteral("ashwood");
        logTraffic(link, log, Sending::AsTheDocument);
        chat.setChatWindow(&window);
    }

    ConnectionRecord& record() { return link.record(); }
    // Passes the lines one by one to the same dispatcher, so state left by one line is there for
    // the next. The kibitz rows need this: the header line gives the board number, 131, under
    // which the text lines after it are expected.
    void feed(const QStringList& lines)
    {
        for (const QString& line : lines)
            dispatcher.HandleServerLine(line);
    }

    EventLog log;
    FakeServerLink link;
    RecordingViews views{log, link.views()};
    RecordingWindows windows{log, link.views()};
    LoggingSound sound{log};
    FakeInfoLines info{log};
    FakeChatWindow window{log};
    ChatLineHandler chat{link, sound};
    LineConsumerSet consumers{info, chat};
    ServerDispatcher dispatcher{link, sound, consumers};
};

// Each value is a separate bit, so a row can combine them with |: BellOn | FullScreen is 4 + 8 =
// 12. A new flag needs the next free power of two, 256, and a line in the test body that applies
// it. With flags 0 a row runs as ashwood on IGS, with no opponent set by the test.
enum Flag {
    Nngs = 1,
    AutoReplyOn = 2,
    BellOn = 4,
    FullScreen = 8,
    WindowBusy = 16, // the user is writing in the chat window
    PlayingKestrel = 32,
    UserKestrel = 64,
    UserBrisket = 128,
};

// One case of the table: the settings, the lines fed in and the complete log they must leave. The
// lines of a row share one Session; nothing carries over from row to row.
struct Row
{
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    int flags;
    QStringList lines;
    // Compared with the entire log, order included, so an extra event fails the row, and an empty
    // list means that the lines must leave no trace, as for a match request from oneself. The
    // number after chat: is the board: 131 for game 131, -10 for the own game. In record: events 0
    // marks a win and 1 a loss. A match text regroups the request: 19x19, 10 minutes, 10 byo-yomi
    // and 25 byo-stones give Auto 19 10 10 25.
    QStringList expected;
};

// Used in two roles: as the answer expected after a say or tell, and as the incoming text of the
// row where fenwick's message is itself such a reply. That row expects no answer, since two
// clients replying to each other's replies would never stop. It has to be defined above Rows,
// whose initialisers concatenate it at start-up; objects in one source file are initialised in
// order.
const QString TalkReply = QStringLiteral("[Kelvara auto-reply] Sorry. I cannot talk to you right now.");
// The reply to a match request differs from the one to talk, and it follows a decline command, so
// the row expects echo:decline brisket before send:tell brisket.
const QString MatchReply = QStringLiteral("[Kelvara auto-reply] Sorry. I cannot play a match right now.");

// clang-format off
const Row Rows[] = {
    // Kibitzes: a header, then its text lines on the board of its game.
    {"KibitzHeaderAndTwoLines", 0,
     {"11 Kibitz lindqvist [ 2d*]: Game sorano vs mabuchi [131]", "11    the corner is seki?",
      "11    no, white has one eye"},
     {"chat:131: lindqvist [ 2d*]: the corner is seki?\r\n",
      "chat:131: lindqvist [ 2d*]: no, white has one eye\r\n"}},
    {"KibitzKoreanHeader", 0,
     {QStringLiteral("11 \uD6C8\uC218 hakusan [ 3k*]: \uB300\uAD6D sorano vs mabuchi [131]"),
      QStringLiteral("11    \uC88B\uC740 \uC218")},
     {QStringLiteral("chat:131: hakusan [ 3k*]: \uC88B\uC740 \uC218\r\n")}},
    {"KibitzNngsTextWithoutBlanks", Nngs,
     {"11 Kibitz carol [ NR ]: Game bobby vs alice [1]", "11 nice capture (7)"},
     {"chat:1: carol [ NR ]: nice capture (7)\r\n"}},
    {"KibitzBeforeAnyHeaderStaysOffTheBoards", 0, {"11    lonely words"}, {"term:lonely words\r\n"}},
    {"KibitzHeaderWithoutGame", 0, {"11 Kibitz zed [ 1k ]: no game here", "11 hello"}, {"term:hello\r\n"}},
    {"Look", 0, {"13 The date on the game is Wed Dec 14 15:31:14 2011"},
     {"chat:-11:The date on the game is Wed Dec 14 15:31:14 2011\r\n"}},

    // Says: from the opponent to the own board; the window opens for a say.
    {"SayRingsAndOpensTheWindow", BellOn, {"19 *kestrel*: Hi!"},
     {"chat:-10:*kestrel*: Hi!\r\n", "bell", "open:say||hidden"}},
    {"SayWhileWritingLeavesTheWindowAlone", WindowBusy, {"19 *kestrel*: have a nice game"},
     {"chat:-10:*kestrel*: have a nice game\r\n"}},
    {"SayFullScreenNeitherRingsNorOpens", BellOn | FullScreen, {"19 *kestrel*: Hi!"},
     {"chat:-10:*kestrel*: Hi!\r\n"}},
    {"SayAnsweredAutomatically", AutoReplyOn | BellOn, {"19 *kestrel*: Hi!"},
     {"chat:-10:*kestrel*: Hi!\r\n", "send:tell kestrel " + TalkReply, "term:" + TalkReply + "\r\n"}},
    {"SayNngsForm", Nngs, {"19 bobby well played"}, {"term:SAY: bobby well played\r\n"}},

    // Tells.
    {"TellShownRingsAndOpensWithTheSender", BellOn, {"24 *fenwick*: hi, would you like a 19x19 game?"},
     {"term:*fenwick*: hi, would you like a 19x19 game?\r\n", "bell", "open:tell|fenwick|shown"}},
    {"TellFromTheOpponentGoesToTheBoard", PlayingKestrel | BellOn, {"24 *kestrel*: gg, thanks"},
     {"chat:-10:*kestrel*: gg, thanks\r\n"}},
    {"TellAnsweredAutomaticallyWithoutWindow", AutoReplyOn, {"24 *fenwick*: are you there?"},
     {"term:*fenwick*: are you there?\r\n", "send:tell fenwick " + TalkReply,
      "term:" + TalkReply + "\r\n"}},
    {"TellFromTheOpponentAnsweredAutomatically", AutoReplyOn | PlayingKestrel, {"24 *kestrel*: hurry"},
     {"chat:-10:*kestrel*: hurry\r\n", "send:tell kestrel " + TalkReply, "term:" + TalkReply + "\r\n"}},
    {"AnAutomaticReplyIsNotAnswered", AutoReplyOn, {"24 *fenwick*: " + TalkReply},
     {"term:*fenwick*: " + TalkReply + "\r\n"}},
    {"TellFullScreen", FullScreen | BellOn, {"24 *fenwick*: hi"}, {"term:*fenwick*: hi\r\n"}},
    {"TellOtherForm", Nngs, {"24 --> frosla  Hallo"}, {"term:TELL: --> frosla  Hallo\r\n"}},
    {"TellFromSystem", 0, {"24 *SYSTEM*: kestrel requests undo."},
     {"term:*SYSTEM*: kestrel requests undo.\r\n", "open:tell|SYSTEM|shown"}},

    // Score results: shown, on the own board, and recorded on every server.
    {"ScoreWon", 0, {"20 ashwood (W:O): 31.5 to kestrel (B:#): 28.0"},
     {"term:RESULT:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0\r\n",
      "chat:-10:RESULT:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0\r\n", "record:kestrel:0"}},
    {"ScoreLostAsSecondPlayer", UserKestrel, {"20 ashwood (W:O): 31.5 to kestrel (B:#): 28.0"},
     {"term:RESULT:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0\r\n",
      "chat:-10:RESULT:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0\r\n", "record:ashwood:1"}},
    {"ScoreWonAsSecondPlayerWithTwoBlanks", UserKestrel,
     {"20 ashwood (W:O):  0.5 to kestrel (B:g): 81.0"},
     {"term:RESULT:  ashwood (W:O):  0.5 to kestrel (B:g): 81.0\r\n",
      "chat:-10:RESULT:  ashwood (W:O):  0.5 to kestrel (B:g): 81.0\r\n", "record:ashwood:0"}},
    {"ScoreEqualRecordsNothing", 0, {"20 ashwood (W:O): 1.0 to kestrel (B:#): 1.0"},
     {"term:RESULT:  ashwood (W:O): 1.0 to kestrel (B:#): 1.0\r\n",
      "chat:-10:RESULT:  ashwood (W:O): 1.0 to kestrel (B:#): 1.0\r\n"}},
    {"ScoreOfOthersRecordsNothing", 0, {"20 jl (W:O):  1.5 to jloup (B:#):  1.0"},
     {"term:RESULT:  jl (W:O):  1.5 to jloup (B:#):  1.0\r\n",
      "chat:-10:RESULT:  jl (W:O):  1.5 to jloup (B:#):  1.0\r\n"}},
    {"ScoreOnNngsIsRecorded", Nngs, {"20 ashwood (W:O): 6.5 to alice (B:#): 3.0"},
     {"term:RESULT:  ashwood (W:O): 6.5 to alice (B:#): 3.0\r\n",
      "chat:-10:RESULT:  ashwood (W:O): 6.5 to alice (B:#): 3.0\r\n", "record:alice:0"}},
    {"ScoreMalformed", 0, {"20 ashwood"}, {"term:RESULT:  ashwood\r\n", "chat:-10:RESULT:  ashwood\r\n"}},

    // Shouts and announcements.
    {"Shout", 0, {"21 !oyamada!: anyone 12k for a teaching game?"},
     {"term:!oyamada!: anyone 12k for a teaching game?\r\n"}},
    {"ShoutNngsForm", Nngs, {"21 alice -->> hello everybody"}, {"term:alice -->> hello everybody\r\n"}},
    {"GameEndForfeit", 0, {"21 {Game 44: brisket vs hirame5 : White forfeits on time.}"},
     {"chat:44: Game 44: brisket vs hirame5 : White forfeits on time.\r\n", "close:44:0",
      "term::Game 44: brisket vs hirame5 : White forfeits on time.\r\n"}},
    {"GameEndFinalScore", 0, {"21 {Game 203: rivulet vs Tadokoro : W 71.5 B 83.0}"},
     {"chat:203: Game 203: rivulet vs Tadokoro : W 71.5 B 83.0\r\n", "close:203:0",
      "term::Game 203: rivulet vs Tadokoro : W 71.5 B 83.0\r\n"}},
    {"GameEndOlderIgs", 0, {"21 {Game 124: Redmond* vs NaiWei* : Black lost by Resign}"},
     {"chat:124: Game 124: Redmond* vs NaiWei* : Black lost by Resign\r\n", "close:124:0",
      "term::Game 124: Redmond* vs NaiWei* : Black lost by Resign\r\n"}},
    {"GameEndAdjourned", Nngs, {"21 {Game 1: bobby vs alice : has adjourned.}"},
     {"chat:1: Game 1: bobby vs alice : has adjourned.\r\n", "close:1:0",
      "term::Game 1: bobby vs alice : has adjourned.\r\n"}},
    {"GameEndKorean", 0, {QStringLiteral("21 {\uB300\uAD6D 55: a vs b : \uAE30\uAD8C\uD558\uC600\uC2B5\uB2C8\uB2E4}")},
     {QStringLiteral("chat:55: \uB300\uAD6D 55: a vs b : \uAE30\uAD8C\uD558\uC600\uC2B5\uB2C8\uB2E4\r\n"),
      "close:55:0", QStringLiteral("term::\uB300\uAD6D 55: a vs b : \uAE30\uAD8C\uD558\uC600\uC2B5\uB2C8\uB2E4\r\n")}},
    {"GameEndNngsBoardLine", Nngs, {"22 {Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0}"},
     {"chat:1: Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0\r\n", "close:1:0",
      "term::Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0\r\n"}},
    {"GameEndWithoutGameNumberReleasesNoBoard", 0, {"21 {Somebody resigns from the club}"},
     {"term::Somebody resigns from the club\r\n"}},
    {"MatchAnnouncementShownUnchanged", 0, {"21 {Match 311: pelerin [20k ] vs. oyamada [12k*] }"},
     {"term:{Match 311: pelerin [20k ] vs. oyamada [12k*] }\r\n"}},
    {"ConnectionNoticeShownUnchanged", 0, {"21 {guest5530 [NR ] has connected.}"},
     {"term:{guest5530 [NR ] has connected.}\r\n"}},

    // Undo.
    {"UndoInGame", 0, {"28 Undo in game 131: sorano vs mabuchi:  E15"},
     {"chat:131: Undo in game 131: sorano vs mabuchi:  E15\r\n"}},
    {"UndoOwnGame", Nngs, {"28 alice undid the last move (R3)."},
     {"chat:-10: UNDO: alice undid the last move (R3).\r\n"}},
    {"UndoInGameWithoutNumber", 0, {"28 Undo in game x"}, {"term:Undo in game x\r\n"}},

    // Channel yells.
    {"Yells", 0,
     {"32 Changing into channel 20.", "32 Welcome to cyberspace.",
      "32 20:hakusan: anyone reviewing game 131?", "32 20: only one colon"},
     {"term:Changing into channel 20.\r\n", "term:20:hakusan: anyone reviewing game 131?\r\n"}},

    // Automatch requests: handed to the match request window.
    {"AutomatchRequest", 0,
     {"36 brisket wants a match with you:",
      "36 brisket wants 19x19 in 10 minutes with 10 byo-yomi and 25 byo-stones",
      "36 To accept match type 'automatch brisket'"},
     {"match:2:brisket Auto 19 10 10 25"}},
    {"AutomatchDeclinedAutomatically", AutoReplyOn,
     {"36 brisket wants 19x19 in 10 minutes with 10 byo-yomi and 25 byo-stones"},
     {"term:<match brisket Auto 19 10 10 25>\r\n", "echo:decline brisket",
      "send:tell brisket " + MatchReply, "term:" + MatchReply + "\r\n"}},
    {"AutomatchFromOneself", UserBrisket,
     {"36 brisket wants 19x19 in 10 minutes with 10 byo-yomi and 25 byo-stones"}, {}},
    {"AutomatchMalformedIsShown", 0, {"36 brisket wants byo-yomi"}, {"term:brisket wants byo-yomi\r\n"}},

    // What is not chat passes by: times, information lines.
    {"TimeAndInformation", 0, {"26 White(bobby) : 9:02", "9 Set quiet to be True."},
     {"term:TIME: White(bobby) : 9:02\r\n", "infoIgs:Set quiet to be True."}},
    {"InformationOnOtherServers", Nngs, {"9 Set quiet to be True."}, {"infoOther:Set quiet to be True."}},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class IncomingChat : public testing::TestWithParam<Row>
{};

// Turns the flags into record and window settings, feeds the lines and compares the whole log. The
// settings have to be complete before feed, since the handler acts on each line as it arrives.
TEST_P(IncomingChat, LandsWhereItBelongs)
{
    const Row& row = GetParam();
    Session s(row.flags & Nngs ? QStringLiteral("NNGS") : QStringLiteral("IGS"));
    s.record().m_bAutoResponse = row.flags & AutoReplyOn;
    s.record().m_bBell = row.flags & BellOn;
    s.record().m_bFullScreen = row.flags & FullScreen;
    s.window.messageEmpty = !(row.flags & WindowBusy);
    if (row.flags & PlayingKestrel)
        s.record().m_strOpponent = QStringLiteral("kestrel");
    // Overwrites the ashwood set by the constructor, which turns the same score line around: 31.5
    // against 28.0 is a win for ashwood and a loss for kestrel, expected as record:ashwood:1.
    if (row.flags & UserKestrel)
        s.record().m_strUserId = QStringLiteral("kestrel");
    if (row.flags & UserBrisket)
        s.record().m_strUserId = QStringLiteral("brisket");
    s.feed(row.lines);
    EXPECT_EQ(s.log, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, IncomingChat, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

TEST(IncomingChat, KibitzHeaderLastsAcrossPromptsAndOtherLines)
{
    Session s(QStringLiteral("IGS"));
    // The prompt and the move line of the same game come between header and text. If either
    // cleared the stored header, the text would lose its speaker and its board and end up on the
    // terminal, as in the row that has no header.
    s.feed({"11 Kibitz hakusan [ 3k*]: Game sorano vs mabuchi [131]", "1 8",
            "15 Game 131 I: sorano (0 608 -1) vs mabuchi (0 477 -1)", "11    B is behind now"});
    // The stored header keeps its leading blank; the expected chat text is this header, a colon, a
    // blank and the trimmed line.
    EXPECT_EQ(s.chat.kibitzHeader(), QStringLiteral(" hakusan [ 3k*]"));
    EXPECT_EQ(s.chat.kibitzGame(), 131);
    EXPECT_EQ(s.log.last(), QStringLiteral("chat:131: hakusan [ 3k*]: B is behind now\r\n"));
}

// Covers the null window: a tell and a say that would otherwise request a chat window must still
// be displayed, with no open: event and no crash.
TEST(IncomingChat, WithoutAChatWindowNothingOpens)
{
    Session s(QStringLiteral("IGS"));
    s.chat.setChatWindow(nullptr);
    s.feed({"24 *fenwick*: hi", "19 *kestrel*: Hi!"});
    EXPECT_EQ(s.log, QStringList({"term:*fenwick*: hi\r\n", "chat:-10:*kestrel*: Hi!\r\n"}));
}

TEST(IncomingChat, ServerTextIsNeverACommand)
{
    // Whatever another player writes is shown or handed on as text; nothing
    // of it is ever sent back, unless as the fixed automatic reply.
    Session s(QStringLiteral("IGS"));
    // Tells, a say, a shout and a channel yell, with texts that read like commands. Automatic
    // replies are not switched on here, so not even a fixed reply may appear in the log.
    s.feed({"24 *evil*: quit", "24 *evil*: exit", "19 *evil*: toggle client off", "21 !evil!: ; shutdown",
            "32 1:evil: yell \\-1"});
    // Outgoing commands are logged under these two prefixes, as the declined automatch row shows,
    // so both have to be absent.
    for (const QString& event : s.log)
        EXPECT_FALSE(event.startsWith(QLatin1String("send:")) || event.startsWith(QLatin1String("echo:")))
            << event.toStdString();
    // Catches a text that is acted on locally without being sent: quit or exit could drop the
    // connection, toggle client off could end client mode.
    EXPECT_TRUE(s.record().m_bConnected);
    EXPECT_TRUE(s.record().m_bClientMode);
}

} // namespace
} // namespace kel::test
