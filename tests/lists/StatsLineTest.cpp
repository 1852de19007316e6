/*
 * Feeds single stats lines and whole recorded replies to applyStatsLine and checks which
 * StatsFields members they change. The table cases start from fresh fields, and changed() turns
 * the outcome into "field=value" texts, so a case shows both what was written and that no other
 * listed field moved. The later tests apply many lines to one StatsFields object, where order
 * matters: a value stays until a later line overwrites or clears it.
 */
#include "lists/StatsLine.h"

#include "StatsReplies.h"

#include <gtest/gtest.h>

namespace {

using kel::applyStatsLine;
using kel::StatsFields;
using kel::StatsLayout;
using kel::StatsLineUse;

constexpr StatsLayout Basic = StatsLayout::Basic;
constexpr StatsLayout Extended = StatsLayout::Extended;

// The fields after one line, each named "field=value" when it differs from
// the fields a window starts with.
QStringList changed(const StatsFields& fields)
{
    // The baseline is a default-constructed object and not a set of empty strings, so a field that
    // starts with some text is reported only once that text has changed. A line that stores
    // exactly the starting text leaves no trace here.
    const StatsFields start;
    QStringList out;
    // Entries come out in the order of the add() calls below, which an expected list with several
    // entries has to follow. A member of StatsFields without a call here can change without these
    // tests noticing.
    auto add = [&](const char* name, const QString& now, const QString& before) {
        if (now != before)
            out << QLatin1String(name) + u'=' + now;
    };
    add("player", fields.player, start.player);
    add("rating", fields.rating, start.rating);
    add("ratedGames", fields.ratedGames, start.ratedGames);
    add("rank", fields.rank, start.rank);
    add("wins", fields.wins, start.wins);
    add("losses", fields.losses, start.losses);
    add("statusA", fields.statusA, start.statusA);
    add("statusB", fields.statusB, start.statusB);
    add("address", fields.address, start.address);
    add("regDate", fields.regDate, start.regDate);
    add("info", fields.info, start.info);
    add("rankInfo", fields.rankInfo, start.rankInfo);
    add("gamesLine", fields.gamesLine, start.gamesLine);
    add("fullName", fields.fullName, start.fullName);
    return out;
}

// One row of the table: a line, the layout it is read under, and the outcome expected from fresh
// fields.
struct LineCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    StatsLayout layout;
    const char* line;
    StatsLineUse use;
    // What changed() should return; empty for lines that are skipped or unknown.
    QStringList fields;
};

class StatsLineTable : public testing::TestWithParam<LineCase>
{};

TEST_P(StatsLineTable, SetsTheFieldItNames)
{
    const LineCase& c = GetParam();
    // Fresh for each row, so no row depends on what an earlier one stored.
    StatsFields fields;
    // The answer and the fields are checked apart: a line could be reported as skipped and still
    // have written something.
    EXPECT_EQ(applyStatsLine(c.layout, QString::fromUtf8(c.line), fields), c.use);
    EXPECT_EQ(changed(fields), c.fields);
}

// Stored means that a field took the value, Skipped that the line is recognised but changes
// nothing, Unknown that the layout has no use for it. The sheet's addLine answers true for a
// skipped line such as "Game:" and false for an unknown one, which leaves that one to the
// terminal.
constexpr StatsLineUse Stored = StatsLineUse::Stored;
constexpr StatsLineUse Skipped = StatsLineUse::Skipped;
constexpr StatsLineUse Unknown = StatsLineUse::Unknown;

// Real lines from the IGS session and the NNGS captures, unless marked.
INSTANTIATE_TEST_SUITE_P(
    Lines, StatsLineTable,
    testing::Values(
        LineCase{"Player", Basic, "Player:      ashwood", Stored, {"player=ashwood"}},
        LineCase{"Game", Basic, "Game:        go (1)", Skipped, {}},
        LineCase{"Language", Basic, "Language:    default", Skipped, {}},
        LineCase{"Rating", Basic, "Rating:      3k*   0", Stored, {"rating=3k*   0"}},
        LineCase{"RatedGames", Basic, "Rated Games:     211", Stored, {"ratedGames=211"}},
        LineCase{"Rank", Basic, "Rank:  3k* 22", Stored, {"rank=3k* 22"}},
        LineCase{"Wins", Basic, "Wins:        118", Stored, {"wins=118"}},
        LineCase{"Losses", Basic, "Losses:       93", Stored, {"losses=93"}},
        LineCase{"IdleTime", Basic, "Idle Time:  (On server) 0s", Stored, {"statusA=Idle Time:  (On server) 0s"}},
        LineCase{"ObservingGame", Basic, "Observing game: 203", Stored, {"statusB=Observing game: 203"}},
        LineCase{"PlayingInGame",
                 Basic,
                 "Playing in game: 45 (I)",
                 Stored, // made up
                 {"statusB=Playing in game: 45 (I)"}},
        LineCase{"LastAccessGmt",
                 Extended,
                 "Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026",
                 Stored,
                 {"statusA=Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026"}},
        LineCase{"LastAccessLocal",
                 Extended,
                 "Last Access(local): (Not on)    Fri Dec 18 14:44:37 2026",
                 Stored,
                 {"statusB=Last Access(local): (Not on)    Fri Dec 18 14:44:37 2026"}},
        LineCase{"Address", Basic, "Address:  ash@.uk", Stored, {"address=ash@.uk"}},
        LineCase{"AddressUnregistered",
                 Extended,
                 "Address: UNREGISTERED [127.0.0.1]",
                 Stored,
                 {"address=UNREGISTERED [127.0.0.1]"}},
        LineCase{"IpAddr", Basic, "IP addr: 192.0.2.7", Stored, {"address=192.0.2.7"}}, // made up
        LineCase{"RegDate", Basic, "Reg date: Sun Mar  2 09:14:27 2014", Stored, {"regDate=Sun Mar  2 09:14:27 2014"}},
        LineCase{"Info", Basic, "Info:  weekends, 1/10", Stored, {"info=weekends, 1/10"}},
        LineCase{"Defaults",
                 Basic,
                 "Defaults (help defs):  time 10, size 19, byo-yomi time 10, byo-yomi stones 25",
                 Skipped,
                 {}},
        // The other servers' own lines.
        LineCase{"RankInfo", Extended, "Rank Info: NR", Stored, {"rankInfo=NR"}},
        LineCase{"FullName", Extended, "Full Name:   Alice Tester", Stored, {"fullName=Alice Tester"}},
        // Kept as it came, the server's "W :" included; the trailing blanks go.
        LineCase{"GamesAsB",
                 Extended,
                 "Games as B:  2     Games as W : 1   ",
                 Stored,
                 {"gamesLine=Games as B:  2     Games as W : 1"}},
        // The basic layout (WING) has no place for them: the terminal shows them.
        LineCase{"RankInfoOnBasic", Basic, "Rank Info: NR", Unknown, {}},
        LineCase{"GamesAsBOnBasic", Basic, "Games as B:  0     Games as W : 0", Unknown, {}},
        // Lines of real replies that no field takes.
        LineCase{"Country", Basic, "Country:  UK", Unknown, {}},
        LineCase{"Community", Basic, "Community:  -", Unknown, {}},
        LineCase{"Unreg", Extended, "Unreg: visitor is NOT a registered player.", Unknown, {}},
        LineCase{"SeeAlso", Extended, "See also: \"variables alice\"", Unknown, {}},
        // Short and empty texts match nothing; the line is trimmed first, so
        // a prefix with nothing after it is no longer the prefix.
        LineCase{"Empty", Basic, "", Unknown, {}}, LineCase{"PrefixWithoutBlank", Basic, "Player:", Unknown, {}},
        LineCase{"EmptyValue", Basic, "Info:   ", Unknown, {}},
        LineCase{"ValueTrimmedRight", Basic, "Wins:   12  \r", Stored, {"wins=12"}}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// The idle line writes statusA and empties statusB, so a game shown for an earlier player does not
// linger beside a new idle time. The order within a reply therefore matters: a game line has to
// follow the idle line to survive, and here, coming first, "Observing game: 203" is lost.
TEST(StatsLine, IdleTimeClearsTheSecondStatusLine)
{
    StatsFields fields;
    applyStatsLine(Basic, u"Observing game: 203", fields);
    applyStatsLine(Basic, u"Idle Time:  (On server) 1m", fields);
    EXPECT_EQ(fields.statusA, QStringLiteral("Idle Time:  (On server) 1m"));
    EXPECT_TRUE(fields.statusB.isEmpty());
}

// Nothing resets the fields between two replies: a later reply overwrites what its lines name and
// leaves the rest as it was.
TEST(StatsLine, ASecondReplyReplacesOnlyWhatItMentions)
{
    // IGS: ashwood is idle; lindqvist observes a game. NNGS: bobby is off
    // line, alice was on line.
    StatsFields igs;
    for (const QString& line : kel::test::igsStatsReply("session-login.txt", "stats ashwood"))
        applyStatsLine(Basic, line, igs);
    // Copied before the second reply, so the last check of this half can show that the live object
    // has moved away from ashwood's values.
    StatsFields first = igs;
    for (const QString& line : kel::test::igsStatsReply("session-lists.txt", "stats lindqvist"))
        applyStatsLine(Basic, line, igs);
    EXPECT_EQ(igs.player, QStringLiteral("lindqvist"));
    EXPECT_EQ(igs.rating, QStringLiteral("2d*  14"));
    EXPECT_EQ(igs.statusA, QStringLiteral("Idle Time:  (On server) 1m"));
    // The idle line empties this field, so its being filled at the end shows that the game line
    // came after the idle line in lindqvist's reply.
    EXPECT_EQ(igs.statusB, QStringLiteral("Observing game: 203"));
    EXPECT_EQ(igs.info, QStringLiteral("Sweden Go Club"));
    EXPECT_NE(igs, first);

    StatsFields nngs;
    for (const QString& line : kel::test::nngsStatsReply("12-after-games.log", "stats alice"))
        applyStatsLine(Extended, line, nngs);
    // Alice's idle line fills statusA alone. Bobby's reply has no idle time to show; his two "Last
    // Access" lines have to take over both status fields.
    EXPECT_EQ(nngs.statusA, QStringLiteral("Idle Time:  (On server) 00:00"));
    // Planted by hand: if a new "Player:" line reset the other fields, this text would be gone
    // after bobby's reply.
    nngs.info = QStringLiteral("from an earlier player"); // NNGS sends no Info line here
    for (const QString& line : kel::test::nngsStatsReply("12-after-games.log", "stats bobby"))
        applyStatsLine(Extended, line, nngs);
    // Starts from the same defaults as changed() compares with, so a value of alice's that bobby's
    // reply failed to replace shows up as a difference.
    StatsFields expected;
    expected.player = QStringLiteral("bobby");
    // Blanks inside a value are kept as the server sent them; the gap between label and value is
    // what goes.
    expected.rating = QStringLiteral("NR    0");
    expected.ratedGames = QStringLiteral("0");
    expected.rank = QStringLiteral("NR   0");
    expected.wins = QStringLiteral("2");
    expected.losses = QStringLiteral("1");
    // The status fields keep the label along with the value, because lines with different labels
    // share them: "Idle Time" and "Last Access(GMT)" both land in statusA.
    expected.statusA = QStringLiteral("Last Access(GMT):   (Not on)    Fri Dec 18 14:44:37 2026");
    expected.statusB = QStringLiteral("Last Access(local): (Not on)    Fri Dec 18 14:44:37 2026");
    expected.address = QStringLiteral("bobby@localhost");
    expected.regDate = QStringLiteral("Fri Dec 18 14:42:06 2026");
    expected.info = QStringLiteral("from an earlier player");
    expected.rankInfo = QStringLiteral("NR");
    expected.gamesLine = QStringLiteral("Games as B:  1     Games as W : 2");
    expected.fullName = QStringLiteral("Bobby Tester");
    // Comparing the text lists makes a failure print the fields by name.
    EXPECT_EQ(changed(nngs), changed(expected));
}

} // namespace
