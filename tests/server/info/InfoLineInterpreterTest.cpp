/*
 * Feeds server information lines to the interpreter and checks two results: the ordered log of
 * what reached the fakes, and the record members that changed. Most cases are rows of a table. For
 * each row the test builds a new interpreter, applies the row's conditions, copies the record,
 * feeds the lines and compares both results with the row. The copy must come after the conditions,
 * or they would count as changes. Separate tests cover state that lasts beyond a single line or
 * connection, and texts that are too short or malformed.
 */
#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "server/InfoLineInterpreter.h"

#include "InfoLineFakes.h"
#include "server/QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kel {
namespace {

using test::EventLog;

// Decides which of the interpreter's two entry points a line goes through and which players the
// fixture sets up. The same text can have different results on the two, so many rows come in
// pairs.
enum class Kind { Igs, Other };

// The interpreter with recording fakes around it. The user plays a game on
// each kind of server: on IGS ashwood (White) against kestrel in game 87, on
// the other servers alice (Black) against bobby (White) in game 1.
struct Interpreter
{
    // Sets up the user, the opponent and the players at the boards, but no current game. Rows that
    // depend on one, such as those for titles, have to name it with "game=".
    explicit Interpreter(Kind serverKind) : kind(serverKind)
    {
        // Questions and traffic are written to the same log as views and sounds. That is what lets
        // a row check order across them, for example that "ask:" comes before the "send:komi 6.5"
        // it leads to.
        test::logQuestions(prompter, log);
        test::logTraffic(link, log);
        if (kind == Kind::Igs) {
            record.m_strUserId = QStringLiteral("ashwood");
            record.m_strOpponent = QStringLiteral("kestrel");
            // Each pair holds White first and Black second. The interpreter needs it on the other
            // servers, where a forfeit line names a colour and not the player who lost.
            views.players[87] = {QStringLiteral("ashwood"), QStringLiteral("kestrel")};
        } else {
            record.m_strUserId = QStringLiteral("alice");
            record.m_strOpponent = QStringLiteral("bobby");
            // The user is Black here, so "White forfeits on time" in game 1 is a win against
            // bobby. With "user=bobby" the same line becomes a loss against alice.
            views.players[1] = {QStringLiteral("bobby"), QStringLiteral("alice")};
            // A second game whose Black player has "White" in the name. In "alice vs Whitebeard :
            // Black forfeits on time." a search of the whole line for "White" would pick the wrong
            // loser. The expected entry, "record:Whitebeard:4", has the opponent losing on time.
            views.players[3] = {QStringLiteral("alice"), QStringLiteral("Whitebeard")};
        }
    }

    // The conditions a row names, as blank-separated words.
    void given(const QString& words)
    {
        // Skipping empty parts makes an empty string mean no conditions at all, which leaves the
        // record as the constructor set it. An unknown word is reported as a failure, so a
        // misspelt condition cannot pass unnoticed.
        for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
            // Everything after the first equals sign, so "dot=old" gives "old". For words without
            // one it is empty and is not used.
            const QString value = word.section(u'=', 1);
            if (word == u"full")
                record.m_bFullScreen = true;
            else if (word == u"auto")
                record.m_bAutoResponse = true;
            else if (word == u"bell")
                record.m_bBell = true;
            else if (word == u"warn")
                record.m_bWarningSound = true;
            else if (word == u"yes")
                prompter.otherwise = true;
            else if (word == u"own")
                record.m_bOwnRatingPending = record.m_bOwnInfoPending = true;
            else if (word == u"toggles")
                for (bool ConnectionRecord::*toggle : toggles())
                    record.*toggle = true;
            else if (word.startsWith(u"game="))
                record.m_nCurrentGame = value.toInt();
            else if (word.startsWith(u"user="))
                record.m_strUserId = value;
            else if (word.startsWith(u"opp="))
                record.m_strOpponent = value;
            else if (word.startsWith(u"dot="))
                record.m_strDotTarget = value;
            else
                ADD_FAILURE() << "unknown condition " << word.toStdString();
        }
    }

    // All lines of a row go through the same interpreter, so what one line leaves behind is there
    // for the next. The statistics rows depend on this: the "Player:" line decides whether the
    // rating and info lines after it are stored as the user's own.
    void feed(const QStringList& lines)
    {
        for (const QString& line : lines) {
            if (kind == Kind::Igs)
                interpreter.HandleInfoLineIgs(line);
            else
                interpreter.HandleInfoLineOther(line);
        }
    }

    // Turned on together by the word "toggles", so that a row can show which of them a line turns
    // off. A toggle that already has the announced value would not appear among the changes.
    static std::vector<bool ConnectionRecord::*> toggles()
    {
        // The server's toggle table has ten columns, and Verbose has no member here. From all off,
        // the first table row turns on six; from all on, the same row turns off the other three.
        // Together they account for the nine.
        return {&ConnectionRecord::m_bClientMode, &ConnectionRecord::m_bBell,    &ConnectionRecord::m_bAutomail,
                &ConnectionRecord::m_bOpen,       &ConnectionRecord::m_bLooking, &ConnectionRecord::m_bQuiet,
                &ConnectionRecord::m_bShout,      &ConnectionRecord::m_bChatter, &ConnectionRecord::m_bKibitz};
    }

    // Members are initialised in the order they are declared, and the later ones are given
    // references to the earlier ones. The log and the record must therefore stay above the fakes,
    // and the interpreter below them all.
    Kind kind;
    EventLog log;
    ConnectionRecord record;
    test::FakeServerLink link{record};
    test::RecordingViews views{log, link.views()};
    test::RecordingWindows windows{log, link.views()};
    test::FakePrompter prompter;
    test::LoggingSound sound{log};
    // Lives as long as the fixture. It holds the remembered titles and the state of an open game
    // listing, neither of which is part of the record.
    InfoLineInterpreter interpreter{link, prompter, sound};
};

// The record members the interpreter may change, as "name=value" for each
// that differs.
QStringList changedFields(const ConnectionRecord& before, const ConnectionRecord& after)
{
    // The order of these tables is the order in which a row must list its changes: flags first,
    // then texts, then the current game. A record member that is in none of them can change
    // without any row failing, so a new one that the interpreter sets has to be added here.
    static const std::pair<const char*, bool ConnectionRecord::*> flags[] = {
        {"m_bClientMode", &ConnectionRecord::m_bClientMode},
        {"m_bBell", &ConnectionRecord::m_bBell},
        {"m_bQuiet", &ConnectionRecord::m_bQuiet},
        {"m_bShout", &ConnectionRecord::m_bShout},
        {"m_bAutomail", &ConnectionRecord::m_bAutomail},
        {"m_bOpen", &ConnectionRecord::m_bOpen},
        {"m_bLooking", &ConnectionRecord::m_bLooking},
        {"m_bKibitz", &ConnectionRecord::m_bKibitz},
        {"m_bChatter", &ConnectionRecord::m_bChatter},
        {"m_bOwnRatingPending", &ConnectionRecord::m_bOwnRatingPending},
        {"m_bOwnInfoPending", &ConnectionRecord::m_bOwnInfoPending},
        {"m_bFullScreen", &ConnectionRecord::m_bFullScreen},
        {"m_bAutoResponse", &ConnectionRecord::m_bAutoResponse},
    };
    // Within the texts, m_strInfo comes before m_strRank and m_strRating, although the server
    // sends the info line last. Rows follow this order, not the order of the lines.
    static const std::pair<const char*, QString ConnectionRecord::*> texts[] = {
        {"m_strDotTarget", &ConnectionRecord::m_strDotTarget}, {"m_strInfo", &ConnectionRecord::m_strInfo},
        {"m_strRank", &ConnectionRecord::m_strRank},           {"m_strRating", &ConnectionRecord::m_strRating},
        {"m_strUserId", &ConnectionRecord::m_strUserId},       {"m_strOpponent", &ConnectionRecord::m_strOpponent},
    };
    // Stays empty when nothing differs, which is what a row with an empty last column demands.
    QStringList changes;
    // The flag is printed as a number, so a change reads "m_bQuiet=1" when it was turned on and
    // "m_bOpen=0" when it was turned off.
    for (const auto& [name, member] : flags)
        if (before.*member != after.*member)
            changes << QString::fromLatin1(name) + u'=' + QString::number(after.*member);
    // A text that was emptied shows as its name with nothing after the equals sign. Qt treats a
    // null and an empty string as equal, so the row for an empty "." target starts from "dot=old";
    // without an old value there would be no difference to see.
    for (const auto& [name, member] : texts)
        if (before.*member != after.*member)
            changes << QString::fromLatin1(name) + u'=' + after.*member;
    // A row that lets the interpreter switch the current game would have to list this entry last.
    if (before.m_nCurrentGame != after.m_nCurrentGame)
        changes << QStringLiteral("m_nCurrentGame=%1").arg(after.m_nCurrentGame);
    return changes;
}

// Expected events, spelt short.
QString term(const QString& text)
{
    // Adds the line end, so rows can give the text as the server sent it. Some terminal texts
    // start with a colon that the interpreter puts there, and rows have to write it out.
    return QStringLiteral("term:") + text + QLatin1String("\r\n");
}
QString chat(int game, const QString& text)
{
    // The text is taken as it stands. The blank at the start of the expected chat lines is part of
    // what the interpreter hands over, so it must be kept in the rows.
    return QStringLiteral("chat:%1:").arg(game) + text + QLatin1String("\r\n");
}
QString closed(int game, bool clear)
{
    // The flag comes out as 1 or 0. Leaving an observed game clears its board, "close:30:1"; an
    // adjourned or finished game closes with "close:22:0", which leaves the position standing.
    return QStringLiteral("close:%1:%2").arg(game).arg(clear);
}

// Taken from the fake's own helper instead of being written as a number, so a change in the order
// of the sounds does not break the rows.
const QString Bell = test::bellSound();
// Appears twice in the automatic-reply row: once in the tell to the player who offered the match,
// and once in the user's terminal.
const QString MatchReply = QStringLiteral("[Kelvara auto-reply] Sorry. I cannot play a match right now.");
// The same question is expected for both wordings of the adjourn request. In full-screen mode
// neither wording may ask it, and the line goes to the terminal instead.
const QString AdjournQuestion = QStringLiteral("ask:Adjourn this game?");

// Describes one case completely: the starting point, the input and everything that may happen.
// Both expectations are compared in full, so a row also fails on an event or a change that it does
// not list.
struct Row
{
    // Becomes part of the test's name in the test runner. Names must therefore be unique in the
    // table and consist of letters, digits and underscores, since GoogleTest rejects others.
    const char* name;
    Kind kind;
    // Words understood by Interpreter::given(). "yes" makes the user agree to every question;
    // without it questions are refused, as the two komi rows show. "user=" and "opp=" replace the
    // players in the record but leave the players at the boards as they are.
    const char* given;
    // More than one line is needed where an earlier line changes the meaning of a later one, as in
    // the statistics, repeated titles and game listings.
    QStringList lines;
    // In the exact order in which they happen. A found friend, for instance, is announced first,
    // then the bell rings, and the terminal line comes last.
    EventLog events;
    // Must follow the order used by changedFields(). An empty list is a demand too: the lines may
    // not touch any of the members compared there.
    QStringList changes;
};

// GoogleTest finds this through the namespace of Row and prints the row's name in its messages.
// Without it a failing row would be shown as a dump of its bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// One row per information line (or short run of lines). Lines come from the
// transcripts in tests/data/server (nngs/ and igs/) and the IGS samples; "made up" marks
// lines that are not server output.
std::vector<Row> rows()
{
    // In the "record:" entries the number tells how the user's game ended, seen from the user's
    // side. With ashwood as the user, "kestrel has resigned" gives 2 and "ashwood has resigned"
    // gives 3; kestrel running out of time gives 4 and ashwood doing so gives 5. The name in the
    // entry is that of the opponent in all four cases. An end by a third player closes the board
    // but records nothing.
    const Kind I = Kind::Igs;
    // Paired rows pin down where the servers differ. A rating of 5k* is stored as the range
    // "4k-6k" on IGS, one rank to either side, but as plain "5k" elsewhere, while NR has no range
    // and stays "NR" on both. A beep rings without the bell setting on the other servers but needs
    // it on IGS. A forfeit announced in braces is recorded on the other servers, if the user plays
    // in that game, and is not recorded on IGS, where the "has run out of time" line does it.
    const Kind O = Kind::Other;
    // clang-format off
    return {
        // 1. keep-alive answer
        {"Yes", I, "", {"yes"}, {}, {}},
        {"YesOther", O, "", {"yes"}, {}, {}},
        // 2. messages waiting
        {"MessagesWaiting", I, "", {"You have a message. To read your messages, type:  message"},
         {term("You have a message. To read your messages, type:  message"), "clearMessages",
          "send:message", "pause:100"},
         {}},
        // 3. "Set " answers
        {"SetQuietTrue", I, "", {"Set quiet to be True."}, {}, {"m_bQuiet=1"}},
        {"SetClientTrue", I, "", {"Set client to be True."}, {}, {"m_bClientMode=1"}},
        {"SetOpenFalse", O, "toggles", {"Set open to be False."}, {}, {"m_bOpen=0"}},
        {"SetOpenTrueNngs", O, "", {"Set open to be True."}, {}, {"m_bOpen=1"}},
        {"SetNamesNoToggle", I, "", {"Set nothing to be True."}, {}, {}}, // made up
        {"SetKomi", I, "", {"Set the komi to 6.5"},
         {term("Set the komi to 6.5"), "komi:Set the komi to 6.5"}, {}},
        // 4. titles
        {"Title", I, "game=87", {"Game is titled: cafard-freeheart-27-20-34"},
         {"caption:87:cafard-freeheart-27-20-34"}, {}},
        {"TitleRepeated", I, "game=87",
         {"Game is titled: cafard-freeheart-27-20-34", "Game is titled: cafard-freeheart-27-20-34"},
         {"caption:87:cafard-freeheart-27-20-34"}, {}},
        {"TitleWithoutGame", I, "", {"Game is titled: cafard-freeheart-27-20-34"}, {}, {}},
        {"TitleOther", O, "game=1", {"Game is titled: cafard-freeheart-27-20-34"},
         {term("Game is titled: cafard-freeheart-27-20-34")}, {}},
        // 5. komi requests
        {"KomiAgreed", I, "yes", {"kestrel wants the komi to be  6.5"},
         {"ask:kestrel wants the komi to be  6.5", "send:komi 6.5"}, {}},
        {"KomiRefused", I, "", {"kestrel wants the komi to be  6.5"},
         {"ask:kestrel wants the komi to be  6.5"}, {}},
        {"KomiFullScreen", I, "full yes", {"kestrel wants the komi to be  6.5"},
         {term("kestrel wants the komi to be  6.5")}, {}},
        {"KomiOwnRequest", I, "yes", {"ashwood wants the komi to be  6.5"}, {}, {}},
        {"KomiNotANumber", I, "yes", {"kestrel wants the komi to be 6.5; quit"}, // made up
         {term("kestrel wants the komi to be 6.5; quit")}, {}},
        {"KomiOther", O, "yes", {"bobby wants the komi to be  0.5"}, // made up (NNGS form unseen)
         {"ask:bobby wants the komi to be  0.5", "send:komi 0.5"}, {}},
        // 6. shown notices
        {"AddingGame", I, "", {"Adding game to observation list."},
         {term("Adding game to observation list.")}, {}},
        {"RestoredOldGame", O, "", {"alice has restored your old game."},
         {term("alice has restored your old game.")}, {}},
        // 7. leaving an observed game clears its board
        {"RemovingGame", I, "", {"Removing game 30 from observation list."},
         {chat(30, " Removing game 30 from observation list."), closed(30, true),
          term("Removing game 30 from observation list.")},
         {}},
        // 8. "Use ..." lines
        {"MatchOffer", I, "", {"Use <match kestrel W 9 10 10> or <decline kestrel> to respond."},
         {"match:0:kestrel W 9 10 10"}, {}},
        {"MatchOfferNngs", O, "", {"Use <match alice B 19 1 10> or <decline alice> to respond."},
         {"match:0:alice B 19 1 10"}, {}},
        {"MatchOfferAutoReply", I, "auto",
         {"Use <match kestrel W 9 10 10> or <decline kestrel> to respond."},
         {"echo:decline kestrel", "send:tell kestrel " + MatchReply, term(MatchReply)}, {}},
        {"MatchOfferFullScreen", I, "full", {"Use <match kestrel W 9 10 10> or <decline kestrel> to respond."},
         {}, {}},
        {"NmatchOfferShown", I, "", {"Use <nmatch yfh2test B 3 19 60 600 25 0 0 0> or <decline yfh2test> to respond."},
         {term("Use <nmatch yfh2test B 3 19 60 600 25 0 0 0> or <decline yfh2test> to respond.")}, {}},
        {"AdjournAgreed", I, "yes", {"Use <adjourn> to adjourn, or <decline adjourn> to decline."},
         {AdjournQuestion, "send:adjourn"}, {}},
        {"AdjournRefused", I, "", {"Use <adjourn> to adjourn, or <decline adjourn> to decline."},
         {AdjournQuestion}, {}},
        {"AdjournFullScreen", I, "full yes", {"Use <adjourn> to adjourn, or <decline adjourn> to decline."},
         {term("Use <adjourn> to adjourn, or <decline adjourn> to decline.")}, {}},
        {"AdjournNngs", O, "yes", {"Use adjourn to adjourn the game."},
         {term("Use adjourn to adjourn the game."), AdjournQuestion, "send:adjourn"}, {}},
        {"AdjournNngsFullScreen", O, "full yes", {"Use adjourn to adjourn the game."},
         {term("Use adjourn to adjourn the game.")}, {}},
        {"AdjournNngsFormOnIgs", I, "yes", {"Use adjourn to adjourn the game."},
         {term("Use adjourn to adjourn the game.")}, {}},
        // 9. adjourned games
        {"GameAdjourned", I, "", {"Game 22: frosla vs frosla has adjourned."},
         {chat(22, " Game 22: frosla vs frosla has adjourned."), closed(22, false),
          term(":Game 22: frosla vs frosla has adjourned.")},
         {}},
        {"GameAdjournedNngs", O, "", {"Game 1: bobby vs alice : has adjourned."},
         {chat(1, " Game 1: bobby vs alice : has adjourned."), closed(1, false),
          term(":Game 1: bobby vs alice : has adjourned.")},
         {}},
        {"GameAdjournedNngsBraced", O, "", {"{Game 1: bobby vs alice : has adjourned.}"},
         {chat(1, " {Game 1: bobby vs alice : has adjourned.}"), closed(1, false),
          term(":{Game 1: bobby vs alice : has adjourned.}")},
         {}},
        // 10. done
        {"TypedDone", I, "", {"OmegaGo1 has typed done."},
         {chat(GameNumber::OwnGame, " OmegaGo1 has typed done."), term("OmegaGo1 has typed done.")}, {}},
        // 11. player events of the user's own game
        {"OwnResignation", I, "", {"ashwood has resigned the game."},
         {"record:kestrel:3", chat(GameNumber::OwnGame, " ashwood has resigned the game."), closed(GameNumber::OwnGame, false),
          term(":ashwood has resigned the game.")},
         {}},
        {"OpponentResigns", I, "", {"kestrel has resigned the game."},
         {"record:kestrel:2", chat(GameNumber::OwnGame, " kestrel has resigned the game."), closed(GameNumber::OwnGame, false),
          term(":kestrel has resigned the game.")},
         {}},
        {"OpponentOutOfTime", I, "", {"kestrel has run out of time."},
         {"record:kestrel:4", chat(GameNumber::OwnGame, " kestrel has run out of time."), closed(GameNumber::OwnGame, false),
          term(":kestrel has run out of time.")},
         {}},
        {"OwnTimeOut", I, "", {"ashwood has run out of time."},
         {"record:kestrel:5", chat(GameNumber::OwnGame, " ashwood has run out of time."), closed(GameNumber::OwnGame, false),
          term(":ashwood has run out of time.")},
         {}},
        {"ThirdPlayerResigns", I, "", {"Soothie has resigned the game."},
         {chat(GameNumber::OwnGame, " Soothie has resigned the game."), closed(GameNumber::OwnGame, false),
          term(":Soothie has resigned the game.")},
         {}},
        {"BeenAdjourned", I, "", {"Game has been adjourned."},
         {chat(GameNumber::OwnGame, " Game has been adjourned."), closed(GameNumber::OwnGame, false), term(":Game has been adjourned.")},
         {}},
        {"OwnResignationNngs", O, "", {"alice has resigned the game."},
         {"record:bobby:3", chat(GameNumber::OwnGame, " alice has resigned the game."), closed(GameNumber::OwnGame, false),
          term(":alice has resigned the game.")},
         {}},
        {"OpponentResignsNngs", O, "user=bobby opp=alice", {"alice has resigned the game."},
         {"record:alice:2", chat(GameNumber::OwnGame, " alice has resigned the game."), closed(GameNumber::OwnGame, false),
          term(":alice has resigned the game.")},
         {}},
        {"OutOfTimeOtherRecordsNothing", O, "", {"bobby has run out of time."}, // made up
         {chat(GameNumber::OwnGame, " bobby has run out of time."), closed(GameNumber::OwnGame, false),
          term(":bobby has run out of time.")},
         {}},
        // 12.-14. scoring
        {"RemovingStone", I, "", {"Removing @ B6"}, {"game:-10:Removing @ B6\r\n: "}, {}},
        {"RemovingStoneNngs", O, "", {"Removing @ C3"}, {"game:-10:Removing @ C3\r\n: "}, {}},
        {"BoardRestored", I, "", {"Board is restored to what it was when you started scoring"},
         {term("Board is restored to what it was when you started scoring"),
          "game:-10:Board is restored to what it was when you started scoring\r\n: "},
         {}},
        {"RemovedGameFile", I, "", {"Removed game file ashwood-kestrel from database."},
         {closed(GameNumber::OwnGame, false), term("Removed game file ashwood-kestrel from database.")}, {}},
        // 15.-18. statistics
        {"OwnStatsIgs", I, "",
         {"Player:      ashwood", "Game:        go (1)", "Language:    default", "Rating:      3k*   0",
          "Rated Games:     211", "Rank:  3k* 22", "Wins:        118", "Losses:       93",
          "Idle Time:  (On server) 0s", "Address:  ash@.uk", "Reg date: Sun Mar  2 09:14:27 2014",
          "Info:  weekends, 1/10"},
         {"stats:Player:      ashwood", "stats:Game:        go (1)", "stats:Language:    default",
          "stats:Rating:      3k*   0", "stats:Rated Games:     211", "stats:Rank:  3k* 22",
          "stats:Wins:        118", "stats:Losses:       93", "stats:Idle Time:  (On server) 0s",
          "stats:Address:  ash@.uk", "stats:Reg date: Sun Mar  2 09:14:27 2014",
          "stats:Info:  weekends, 1/10"},
         {"m_strInfo=weekends, 1/10", "m_strRank=3k*", "m_strRating=2k-4k"}},
        {"OwnRating5kStar", I, "", {"Player:      ashwood", "Rating:      5k*   0"},
         {"stats:Player:      ashwood", "stats:Rating:      5k*   0"},
         {"m_bOwnInfoPending=1", "m_strRank=5k*", "m_strRating=4k-6k"}},
        {"OwnRatingNotRated", I, "", {"Player:      ashwood", "Rating:      NR    0", "Info:  x"},
         {"stats:Player:      ashwood", "stats:Rating:      NR    0", "stats:Info:  x"},
         {"m_strInfo=x", "m_strRank=NR", "m_strRating=NR"}},
        {"OtherPlayersStats", I, "own",
         {"Player:      lindqvist", "Rating:      2d*  14", "Info:  Sweden Go Club"},
         {"stats:Player:      lindqvist", "stats:Rating:      2d*  14", "stats:Info:  Sweden Go Club"},
         {"m_bOwnRatingPending=0", "m_bOwnInfoPending=0"}},
        {"OwnStatsNngs", O, "",
         {"Player:      alice", "Rating:      NR    0", "Rank Info: NR",
          "Games as B:  2     Games as W : 1", "Full Name:   Alice Tester"},
         {"stats:Player:      alice", "stats:Rating:      NR    0", "stats:Rank Info: NR",
          "stats:Games as B:  2     Games as W : 1", "stats:Full Name:   Alice Tester"},
         {"m_bOwnInfoPending=1", "m_strRank=NR", "m_strRating=NR"}},
        {"OwnRatingOtherNoRange", O, "own", {"Rating:      5k*   0"}, {"stats:Rating:      5k*   0"},
         {"m_bOwnRatingPending=0", "m_strRank=5k*", "m_strRating=5k"}},
        {"IpAddrIgs", I, "", {"IP addr: 192.0.2.7"}, {"stats:IP addr: 192.0.2.7"}, {}}, // made up
        {"IpAddrOther", O, "", {"IP addr: 192.0.2.7"}, {term("IP addr: 192.0.2.7")}, {}},
        {"RankInfoOnIgs", I, "", {"Rank Info: NR"}, {term("Rank Info: NR")}, {}},
        {"CountryShown", I, "", {"Country:  UK"}, {term("Country:  UK")}, {}},
        {"LastAccessNngs", O, "", {"Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026"},
         {"stats:Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026"}, {}},
        // 19. defaults
        {"Defaults", I, "", {"Defaults (help defs):  time 10, size 19, byo-yomi time 10, byo-yomi stones 25"},
         {}, {}},
        // 20. toggle table: two rows between them set each of the nine toggles
        {"ToggleTableFromOff", I, "",
         {"Verbose  Bell  Quiet  Shout  Automail  Open  Looking  Client  Kibitz  Chatter",
          "    Off   Off     On     On       Off    On      Off      On      On   On"},
         {},
         {"m_bClientMode=1", "m_bQuiet=1", "m_bShout=1", "m_bOpen=1", "m_bKibitz=1", "m_bChatter=1"}},
        {"ToggleTableFromOn", I, "toggles",
         {"    Off   Off     On     On       Off    On      Off      On      On   On"}, {},
         {"m_bBell=0", "m_bAutomail=0", "m_bLooking=0"}},
        {"ToggleTableSecondRow", O, "toggles",
         {"    Off    On     On     On        On   Off      Off      On      On   On"}, {},
         {"m_bOpen=0", "m_bLooking=0"}},
        {"ChannelTitleIsNoToggleRow", I, "toggles", {"#5 Title: Offline Only -- Open"}, // made up
         {term("#5 Title: Offline Only -- Open")}, {}},
        // 21. open
        {"SettingYouOpen", I, "", {"Setting you open for matches."},
         {term("Setting you open for matches.")}, {"m_bOpen=1"}},
        // 22.-24. notify
        {"NowOnWithBell", I, "bell", {"kestrel is now on."},
         {"notifyOn:kestrel", Bell, term("kestrel is now on.")}, {}},
        {"NowOn", I, "", {"kestrel is now on."}, {"notifyOn:kestrel", term("kestrel is now on.")}, {}},
        {"NowOnOther", O, "bell", {"bobby is now on"}, {term("bobby is now on")}, {}},
        {"LookingForYou", I, "bell", {"kestrel is looking for you."},
         {term("kestrel is looking for you."), Bell}, {}},
        {"LookingForYouOther", O, "bell", {"bobby is looking for you"},
         {term("bobby is looking for you")}, {}},
        {"LookingFor", I, "", {"notify: kestrel is looking for  lindqvist"}, // made up
         {"notifyOff:lindqvist"}, {}},
        {"LookingForOtherUntrimmed", O, "", {"notify: bobby is looking for  carol"}, // made up
         {"notifyOff: carol"}, {}},
        // 25. user listing counts
        {"UserCounts", I, "", {"                ******** 1188 Players 342 Total Games ********"},
         {term("USER: 1188 Players 342 Total Games ")}, {}},
        // 26. braced announcements
        {"ResignsAnnounced", I, "", {"{Game 131: sorano vs mabuchi : Black resigns.}"},
         {chat(131, " Game 131: sorano vs mabuchi : Black resigns."), closed(131, false),
          term(":Game 131: sorano vs mabuchi : Black resigns.")},
         {}},
        {"FinalScoreIgs", I, "", {"{Game 68: mienai vs Teana0409 : W 55.5 B 73.0}"},
         {chat(68, " Game 68: mienai vs Teana0409 : W 55.5 B 73.0"), closed(68, false),
          term(":Game 68: mienai vs Teana0409 : W 55.5 B 73.0")},
         {}},
        {"KoreanResignation", I, "", {"{Game 77: park vs kim : 기권하였습니다}"}, // made up
         {chat(77, " Game 77: park vs kim : 기권하였습니다"), closed(77, false),
          term(":Game 77: park vs kim : 기권하였습니다")},
         {}},
        {"KoreanTimeLoss", I, "", {"{Game 78: park vs kim : 시간 제한 초과로 졌습니다}"}, // made up
         {chat(78, " Game 78: park vs kim : 시간 제한 초과로 졌습니다"), closed(78, false),
          term(":Game 78: park vs kim : 시간 제한 초과로 졌습니다")},
         {}},
        {"ForfeitOnIgsRecordsNothing", I, "", {"{Game 87: ashwood vs kestrel : White forfeits on time.}"},
         {chat(87, " Game 87: ashwood vs kestrel : White forfeits on time."), closed(87, false),
          term(":Game 87: ashwood vs kestrel : White forfeits on time.")},
         {}},
        {"ResignsAnnouncedNngs", O, "", {"{Game 1: alice vs bobby : White resigns.}"},
         {chat(1, " Game 1: alice vs bobby : White resigns."), closed(1, false),
          term(":Game 1: alice vs bobby : White resigns.")},
         {}},
        {"FinalScoreNngsKeepsBoard", O, "", {"{Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0}"},
         {chat(1, " Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0"),
          term(":Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0")},
         {}},
        {"WhiteForfeitsUserBlack", O, "", {"{Game 1: bobby vs alice : White forfeits on time.}"},
         {"record:bobby:4", chat(1, " Game 1: bobby vs alice : White forfeits on time."),
          closed(1, false), term(":Game 1: bobby vs alice : White forfeits on time.")},
         {}},
        {"WhiteForfeitsUserWhite", O, "user=bobby", {"{Game 1: bobby vs alice : White forfeits on time.}"},
         {"record:alice:5", chat(1, " Game 1: bobby vs alice : White forfeits on time."),
          closed(1, false), term(":Game 1: bobby vs alice : White forfeits on time.")},
         {}},
        {"BlackForfeitsUserBlack", O, "", {"{Game 1: bobby vs alice : Black forfeits on time.}"},
         {"record:bobby:5", chat(1, " Game 1: bobby vs alice : Black forfeits on time."),
          closed(1, false), term(":Game 1: bobby vs alice : Black forfeits on time.")},
         {}},
        {"BlackForfeitsUserWhite", O, "user=bobby", {"{Game 1: bobby vs alice : Black forfeits on time.}"},
         {"record:alice:4", chat(1, " Game 1: bobby vs alice : Black forfeits on time."),
          closed(1, false), term(":Game 1: bobby vs alice : Black forfeits on time.")},
         {}},
        {"ForfeitSeenByObserver", O, "user=carol", {"{Game 1: bobby vs alice : White forfeits on time.}"},
         {chat(1, " Game 1: bobby vs alice : White forfeits on time."), closed(1, false),
          term(":Game 1: bobby vs alice : White forfeits on time.")},
         {}},
        {"ForfeitColourInName", O, "", {"{Game 3: alice vs Whitebeard : Black forfeits on time.}"},
         {"record:Whitebeard:4", chat(3, " Game 3: alice vs Whitebeard : Black forfeits on time."),
          closed(3, false), term(":Game 3: alice vs Whitebeard : Black forfeits on time.")},
         {}},
        {"ForfeitWithoutBoard", O, "", {"{Game 9: carol vs dave : White forfeits on time.}"},
         {chat(9, " Game 9: carol vs dave : White forfeits on time."), closed(9, false),
          term(":Game 9: carol vs dave : White forfeits on time.")},
         {}},
        {"EndWithoutGameNumber", I, "", {"{Game: sorano vs mabuchi : Black resigns.}"}, // made up
         {term(":Game: sorano vs mabuchi : Black resigns.")}, {}},
        {"OtherBracedText", O, "", {"{Match 1: bobby [ NR ] vs. alice [ NR ] }"},
         {term("Match 1: bobby [ NR ] vs. alice [ NR ] ")}, {}},
        // 27. beeps
        {"BeepWithBell", I, "bell", {"kestrel is beeping you."}, {term("kestrel is beeping you."), Bell}, {}},
        {"BeepWithoutBell", I, "", {"kestrel is beeping you."}, {term("kestrel is beeping you.")}, {}},
        {"BeepOtherAlwaysRings", O, "", {"bobby is beeping you."}, {term("bobby is beeping you."), Bell}, {}},
        // 28. idle warning
        {"IdleWithWarnings", I, "warn", {"ashwood has been idle for 25 minutes."}, // made up
         {term("ashwood has been idle for 25 minutes."), Bell}, {}},
        {"IdleSilent", I, "bell", {"ashwood has been idle for 25 minutes."},
         {term("ashwood has been idle for 25 minutes.")}, {}},
        // 29. "." target
        {"DotTargetIgs", I, "", {"Setting your '.' to Soothie"}, {}, {"m_strDotTarget=Soothie"}},
        {"DotTargetNngs", O, "", {"Setting your . to bobby"}, {}, {"m_strDotTarget=bobby"}},
        {"DotTargetWithIdle", I, "", {"Setting your . to Banana  [text] (idle: 0 minutes)"}, {},
         {"m_strDotTarget=Banana"}},
        {"DotTargetEmpty", I, "dot=old", {"Setting your '.' to"}, {}, {"m_strDotTarget="}},
        // after 29 on the other servers
        {"NoMessagesOther", O, "", {"You have no messages."}, {"messages:You have no messages.\r\n"}, {}},
        {"NoMessagesIgs", I, "", {"You have no messages."}, {term("You have no messages.")}, {}},
        // 30. everything else
        {"GameCompleted", I, "", {"game completed."}, {term("game completed.")}, {}},
        {"MatchRequested", I, "", {"Match[9x9] in 10 minutes requested with kestrel as Black."},
         {term("Match[9x9] in 10 minutes requested with kestrel as Black.")}, {}},
        {"StoredGamesHeading", O, "", {"Stored games for alice:"}, {term("Stored games for alice:")}, {}},
        {"FoundObserversIgs", I, "", {"Found 3 observers."}, {term("Found 3 observers.")}, {}},
        // the completed-games listing and "Found" lines of the other servers
        {"CompletedGames", O, "",
         {"Completed games for alice:", "      bobby-alice-202612181444      alice-bobby-202612181443",
          "      bobby-alice-202612181442", "Found 3 completed games."},
         {term("Completed games for alice:"),
          "list:4:      bobby-alice-202612181444      alice-bobby-202612181443 (sgf)",
          "list:4:      bobby-alice-202612181442 (sgf)", term("Found 3 completed games.")},
         {}},
        {"FoundCompletedGames", O, "", {"Found 3 completed games."},
         {"list:4:Found 3 completed games. (sgf)"}, {}},
        {"FoundStoredGames", O, "", {"Found 1 stored games."}, {"list:4:Found 1 stored games."}, {}},
        {"FoundOtherIgnored", O, "", {"Found 3 observers."}, {}, {}},
    };
    // clang-format on
}

// Has no members, because everything a row needs is built inside the test body. It exists to
// connect the rows with the test.
class InfoLineTable : public testing::TestWithParam<Row>
{};

TEST_P(InfoLineTable, HandsOverChangesAndShows)
{
    // A reference is enough here, as GoogleTest keeps the parameter for as long as the test runs.
    const Row& row = GetParam();
    // New for each row, so a title remembered or a listing opened by one row cannot affect
    // another, and rows can run alone or in any order.
    Interpreter interpreter(row.kind);
    interpreter.given(QString::fromUtf8(row.given));
    // A copy taken after the conditions and before the first line. With "own", both pending flags
    // are already 1 in it, so when another player's statistics turn them off, the changes read
    // "m_bOwnRatingPending=0" and "m_bOwnInfoPending=0".
    const ConnectionRecord before = interpreter.record;

    interpreter.feed(row.lines);

    // Compares the whole log, so a missing, additional or misplaced event fails the row.
    EXPECT_EQ(interpreter.log, row.events);
    // Both checks are expectations, not assertions, so a row that goes wrong in the log still
    // reports its changed members.
    EXPECT_EQ(changedFields(before, interpreter.record), row.changes);
}

// The last argument names each case after its row instead of its index. A failing row can then be
// recognised and run by name, and adding a row in the middle does not rename those after it.
INSTANTIATE_TEST_SUITE_P(Lines, InfoLineTable, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& param) { return param.param.name; });

// The title table keeps twenty texts for the life of the interpreter; past
// that, new titles are applied every time and the remembered ones never again.
TEST(InfoLineTitles, TwentyRememberedThenAppliedEachTime)
{
    Interpreter interpreter(Kind::Igs);
    // A title is applied to the current game, and without one it is dropped silently. The game is
    // needed for anything to appear in the log.
    interpreter.given(QStringLiteral("game=5"));
    QStringList lines;
    // Twenty-one different titles, one more than the table holds. Titles 1 to 20 fill it, and
    // title 21 is the first that finds no room.
    for (int i = 1; i <= 21; ++i)
        lines << QStringLiteral("Game is titled: title %1").arg(i);
    interpreter.feed(lines);
    // Title 21 was not remembered and is applied a second time. Titles 1 and 20, the first and the
    // last in the table, are recognised and leave no entry. The two ends show that neither filling
    // the table nor going past it pushes an old title out.
    interpreter.feed({QStringLiteral("Game is titled: title 21"), QStringLiteral("Game is titled: title 1"),
                      QStringLiteral("Game is titled: title 20")});

    QStringList expected;
    // The first pass applies all 21 titles, since none has been seen before.
    for (int i = 1; i <= 21; ++i)
        expected << QStringLiteral("caption:5:title %1").arg(i);
    // The repeated title 21 is the 22nd and last entry. One more would mean that a remembered
    // title was applied again.
    expected << QStringLiteral("caption:5:title 21");
    EXPECT_EQ(interpreter.log, expected);
}

// A new connection does not forget the titles or end a listing: both last for
// the life of the program, while the statistics flags are the record's.
TEST(InfoLineState, CompletedGamesListingOutlivesPrompts)
{
    Interpreter interpreter(Kind::Other);
    // This heading opens the listing. From here on, lines with game names are taken as entries of
    // the list until a "Found" line closes it.
    interpreter.feed({QStringLiteral("Completed games for alice:")});
    // Resets the record as a closed connection does. The open listing is kept in the interpreter,
    // so it has to survive this.
    interpreter.record.resetAfterClose();
    // Drops the terminal entry of the heading, so the comparison below covers just what happens
    // after the reset.
    interpreter.log.clear();
    // The same game line is fed before and after the "Found" line. The text is identical, so a
    // different result can come only from the state of the listing.
    interpreter.feed({QStringLiteral("      bobby-alice-202612181442"), QStringLiteral("Found 1 completed games."),
                      QStringLiteral("      bobby-alice-202612181442")});
    // While the listing is open, the name goes to the list with " (sgf)" added. The "Found" line
    // ends the listing and is shown in the terminal, and after that the same name is an ordinary
    // terminal line. Without an open listing, "Found 1 completed games." would go to the list
    // itself, as one of the table's rows shows for three games.
    EXPECT_EQ(interpreter.log, (EventLog{QStringLiteral("list:4:      bobby-alice-202612181442 (sgf)"),
                                         term(QStringLiteral("Found 1 completed games.")),
                                         term(QStringLiteral("      bobby-alice-202612181442"))}));
}

// Texts too short for the positions the tests read, and odd numbers: no
// crash, no board named by a number that is not there.
TEST(InfoLineRobustness, ShortAndMalformedTexts)
{
    // Both entry points get the same texts, because each has branches that the other lacks.
    for (Kind kind : {Kind::Igs, Kind::Other}) {
        // Created inside the loop, so the log checked below belongs to one kind of server.
        Interpreter interpreter(kind);
        // The conditions open the paths that act. With "yes" a komi question is answered by a
        // command, with "auto" a match offer is declined by itself, and with a current game a
        // title can be applied. Without them many of the broken lines would stop before the part
        // that reads their details.
        interpreter.given(QStringLiteral("game=3 yes auto"));
        // Many of the texts are the opening words of a known line with the rest cut off, so that
        // reading a name, a number or a closing bracket runs past the end. Others go wrong in the
        // number: -10 is negative, and 99999999999 is larger than an int can hold, whose maximum
        // is 2147483647.
        interpreter.feed({QString(),
                          QStringLiteral("{"),
                          QStringLiteral("{}"),
                          QStringLiteral("{Game"),
                          QStringLiteral("Use <"),
                          QStringLiteral("Use <match"),
                          QStringLiteral("wants the komi to be"),
                          QStringLiteral("x wants the komi to be"),
                          QStringLiteral("Removing game"),
                          QStringLiteral("Removing game -10 x"),
                          QStringLiteral("has adjourned"),
                          QStringLiteral("{Game 99999999999: resigns}"),
                          QStringLiteral("Game is titled:"),
                          QStringLiteral("Player:"),
                          QStringLiteral("Rating:"),
                          QStringLiteral("Info:"),
                          QStringLiteral("  ********"),
                          QStringLiteral("******* Players"),
                          QStringLiteral("is looking for"),
                          QStringLiteral("Setting your . to")});
        // Goes through the whole log, because the test does not lay down what the broken lines
        // should produce, just what they must not. The event is added to the message, as the bare
        // condition would not show which one was at fault.
        for (const QString& event : interpreter.log) {
            // Qt's number conversion gives 0 when it fails, so a missing or overflowing game
            // number that went unchecked would show up as board 0.
            EXPECT_FALSE(event.startsWith(QLatin1String("close:0"))) << event.toStdString();
            // The same check for chat lines, since the end of a game writes to the board's chat as
            // well as closing the board.
            EXPECT_FALSE(event.startsWith(QLatin1String("chat:0"))) << event.toStdString();
            // Guards against taking the number in "Removing game -10 x" at its word and closing a
            // board with a negative number.
            EXPECT_FALSE(event.startsWith(QLatin1String("close:-"))) << event.toStdString();
            // "Use <match" breaks off before the player's name. Although the automatic reply is
            // on, no decline may be sent, as there is nobody to address it to.
            EXPECT_FALSE(event.startsWith(QLatin1String("echo:decline"))) << event.toStdString();
        }
        // Compares whole entries, so this matches a komi command with nothing after the blank.
        // That is what agreeing to a request without a number would send.
        EXPECT_FALSE(interpreter.log.contains(QStringLiteral("send:komi ")));
    }
}

} // namespace
} // namespace kel
