/*
 * Follows a reply line of the who list from its text to its place in the tree of ranks. A line is
 * first classified, an entries line is split at its bar, and each half is cut by fixed columns
 * into a player with a node and a display text. The later tests cover the way back from display
 * text to name, the numbering of the tree's nodes, and the profile string that keeps which nodes
 * are open.
 */
#include "lists/WhoLine.h"
#include "lists/WhoTree.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using namespace who;

TEST(WhoLineKindTest, ClassifiesTheRepliesLines)
{
    // Header and entries both have a bar between two halves, so the bar alone cannot tell them
    // apart.
    EXPECT_EQ(whoLineKind(u" Info       Name       Idle   Rank |  Info       Name       Idle   Rank"),
              WhoLineKind::Header);
    EXPECT_EQ(whoLineKind(u" Q  --   -- bobby       0s     NR  |  Q  --   -- alice       0s     NR"),
              WhoLineKind::Entries);
    EXPECT_EQ(whoLineKind(u"                ********   2 Players 0 Total Games ********"), WhoLineKind::Trailer);
    // The left entry from above without bar and right half is no longer taken as an entries line.
    EXPECT_EQ(whoLineKind(u" Q  --   -- bobby       0s     NR"), WhoLineKind::Other);
}

TEST(WhoLineKindTest, SplitsAtTheBarSkippingTheBlankAfterIt)
{
    // Three blanks follow the bar and two remain in the right half. Just one may go, because the
    // columns of a half are counted from its start; the left half likewise keeps its trailing
    // blanks.
    const QStringView line = u" SX --   -- zz0004      0s     NR  |   X --   -- AutoDone   50s     2k";
    EXPECT_EQ(leftWhoHalf(line), u" SX --   -- zz0004      0s     NR  ");
    EXPECT_EQ(rightWhoHalf(line), u"  X --   -- AutoDone   50s     2k");
    // With nothing, or only the one blank, behind the bar the right half is empty.
    EXPECT_EQ(rightWhoHalf(u"abc|"), u"");
    EXPECT_EQ(rightWhoHalf(u"abc| "), u"");
}

// One half of an entries line and what parseWhoHalf should make of it. The defaults serve the rows
// without a player, for which nothing but the missing result is checked.
struct HalfCase
{
    const char* half;
    const char* name; // nullptr: the half adds nothing
    const char* idle = nullptr;
    // Idle time and rank keep the blanks that align them in their columns, such as " 2k".
    const char* rank = nullptr;
    // True for the rows with a "!" in the third column.
    bool looking = false;
    int node = 0;
    // The rank without its blanks, or GST for a player in the guest node.
    const char* matchRank = nullptr;
    // The name, with its star if it has one, filled up to 13 characters, then the idle time in
    // brackets.
    const char* display = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HalfCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const HalfCase& c, std::ostream* os)
{
    *os << '"' << c.half << '"';
}

class WhoHalfTest : public ::testing::TestWithParam<HalfCase>
{};

TEST_P(WhoHalfTest, CutsTheColumns)
{
    const HalfCase& c = GetParam();
    const std::optional<WhoPlayer> player = parseWhoHalf(QString::fromLatin1(c.half));
    // A row without a name ends here, before its null texts are compared with a player that does
    // not exist.
    if (!c.name) {
        EXPECT_FALSE(player);
        return;
    }
    // Has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, QLatin1String(c.name));
    EXPECT_EQ(player->idle, QLatin1String(c.idle));
    EXPECT_EQ(player->rank, QLatin1String(c.rank));
    EXPECT_EQ(player->looking, c.looking);
    // Adds the node's text to a failure, as the bare number says little.
    EXPECT_EQ(player->node, c.node) << qPrintable(nodeText(player->node));
    EXPECT_EQ(player->matchRank, QLatin1String(c.matchRank));
    EXPECT_EQ(player->displayText(), QLatin1String(c.display));
}

// In the gocart row the name starts at column 12, counted from 0, the idle time " 1m" fills
// columns 23 to 25 and the rank "11k" columns 30 to 32. The star in column 33 moves to the end of
// the name. A rank cut to two characters, as "9k" in a half of 32, goes to the not-rated node,
// while " 9k" finds its own. Numbers out of range are held at the ends: 12d goes to 9d, 35k to 30k
// and 0k to 1k. The guest node needs both a guest name and NR: guest77 with 3k goes to 3k.
INSTANTIATE_TEST_SUITE_P(RealAndEdgeHalves, WhoHalfTest,
                         ::testing::Values(
                             // IGS, August 2012 (captured/05-who-list.raw).
                             HalfCase{" SX --   -- zz0004      0s     NR  ", "zz0004", " 0s", " NR", false,
                                      NotRatedNode, "NR", "zz0004       ( 0s Idle)"},
                             HalfCase{"  X --   -- AutoDone   50s     2k", "AutoDone", "50s", " 2k", false, kyuNode(2),
                                      "2k", "AutoDone     (50s Idle)"},
                             HalfCase{"  X --   -- gocart      1m    11k*", "gocart*", " 1m", "11k", false, kyuNode(11),
                                      "11k", "gocart*      ( 1m Idle)"},
                             HalfCase{" Q! --   -- kisaragi16  3m     3d*", "kisaragi16*", " 3m", " 3d", true,
                                      danNode(3), "3d", "kisaragi16*  ( 3m Idle)"},
                             HalfCase{" Q  --  428 H0003GN3Q   0s     1k* ", "H0003GN3Q*", " 0s", " 1k", false,
                                      kyuNode(1), "1k", "H0003GN3Q*   ( 0s Idle)"},
                             HalfCase{"  ! --   -- AAA111      7s     6d*", "AAA111*", " 7s", " 6d", true, danNode(6),
                                      "6d", "AAA111*      ( 7s Idle)"},
                             // A three-digit observed game eats the blank before it.
                             HalfCase{"  X172   -- hiyocco     2m    19k*", "hiyocco*", " 2m", "19k", false,
                                      kyuNode(19), "19k", "hiyocco*     ( 2m Idle)"},
                             HalfCase{" Q  --  268 Albatross3  1s     9k* ", "Albatross3*", " 1s", " 9k", false,
                                      kyuNode(9), "9k", "Albatross3*  ( 1s Idle)"},
                             // A guest's rank column says NR: the guest node.
                             HalfCase{" Q  --   -- guest8655   3m     NR  ", "guest8655", " 3m", " NR", false,
                                      GuestNode, "GST", "guest8655    ( 3m Idle)"},
                             // NNGS (06-commands.A-alice.log).
                             HalfCase{" Q  --   -- bobby       0s     NR  ", "bobby", " 0s", " NR", false, NotRatedNode,
                                      "NR", "bobby        ( 0s Idle)"},
                             // The empty right half of a single player's line, and "Logon" rows.
                             HalfCase{"                                   ", nullptr},
                             HalfCase{"                             Logon", nullptr},
                             HalfCase{"                            orukon ", nullptr},
                             HalfCase{" Q  --   --             0s     NR  ", nullptr},
                             // Shorter than 32 characters.
                             HalfCase{" Q  --   -- bobby       0s    N", nullptr},
                             // Exactly 32: the rank is columns 30 and 31 only.
                             HalfCase{" Q  --   -- bobby       0s    9k", "bobby", " 0s", "9k", false, NotRatedNode,
                                      "9k", "bobby        ( 0s Idle)"},
                             HalfCase{" Q  --   -- bobby       0s    12", "bobby", " 0s", "12", false, NotRatedNode,
                                      "12", "bobby        ( 0s Idle)"},
                             // A "*" inside the name: nothing.
                             HalfCase{" Q  --   -- bo*by       0s     5k ", nullptr},
                             // Ranks without a node of their own go to the nearest one.
                             HalfCase{" Q  --   -- Master      0s     9p ", "Master", " 0s", " 9p", false, danNode(9),
                                      "9p", "Master       ( 0s Idle)"},
                             HalfCase{" Q  --   -- Big        10s    12d*", "Big*", "10s", "12d", false, danNode(9),
                                      "12d", "Big*         (10s Idle)"},
                             HalfCase{" Q  --   -- Tiny       10s    35k ", "Tiny", "10s", "35k", false, kyuNode(30),
                                      "35k", "Tiny         (10s Idle)"},
                             HalfCase{" Q  --   -- Zero       10s     0k ", "Zero", "10s", " 0k", false, kyuNode(1),
                                      "0k", "Zero         (10s Idle)"},
                             HalfCase{" Q  --   -- Odd        10s      ? ", "Odd", "10s", "  ?", false, NotRatedNode,
                                      "?", "Odd          (10s Idle)"},
                             HalfCase{" Q  --   -- guest77    10s     3k ", "guest77", "10s", " 3k", false, kyuNode(3),
                                      "3k", "guest77      (10s Idle)"}));

// Undoes the display text: the name ends at the first blank or star, or at the end of the text if
// there is neither.
TEST(WhoEntryNameTest, TakesTheNameBeforeBlankAndStar)
{
    EXPECT_EQ(nameOfWhoEntry(u"gocart*      ( 1m Idle)"), u"gocart");
    EXPECT_EQ(nameOfWhoEntry(u"AutoDone     (50s Idle)"), u"AutoDone");
    EXPECT_EQ(nameOfWhoEntry(u"abcdefghijkl*"), u"abcdefghijkl");
    EXPECT_EQ(nameOfWhoEntry(u""), u"");
}

TEST(WhoTreeTest, NodeTextsAndQueries)
{
    // HighDan and NotRated are groups. NotRatedNode below is a rank node with a text of its own,
    // so the two must not be mixed up.
    EXPECT_EQ(nodeText(HighDan), u"High Dan");
    EXPECT_EQ(nodeText(NotRated), u"Not Rated");
    EXPECT_EQ(nodeText(danNode(9)), u" 9d");
    EXPECT_EQ(nodeText(danNode(1)), u" 1d");
    EXPECT_EQ(nodeText(kyuNode(1)), u" 1k");
    EXPECT_EQ(nodeText(kyuNode(30)), u"30k");
    EXPECT_EQ(nodeText(NotRatedNode), u" NR");
    EXPECT_EQ(nodeText(GuestNode), u"GST");
    EXPECT_EQ(NodeCount, 48);
    // groupOf must agree with the ranges: each rank from a group's first one up to its count leads
    // back to that group.
    for (int g = 0; g < GroupCount; ++g)
        for (int r = firstRankOf(g); r < firstRankOf(g) + rankCountOf(g); ++r)
            EXPECT_EQ(groupOf(r), g);
    // The Beginner ranks end right before NotRatedNode, with no gap and no overlap.
    EXPECT_EQ(firstRankOf(Beginner) + rankCountOf(Beginner), NotRatedNode);
}

TEST(WhoTreeTest, ExpandedStateReadsPairsAndWritesDigits)
{
    ExpandedNodes open{};
    // Opens the first node, a group, a kyu rank and the guest node, so the round trip covers
    // groups and ranks alike.
    open[0] = open[HighKyu] = open[kyuNode(5)] = open[GuestNode] = true;
    const QString value = expandedToProfile(open);
    // One digit for each of the 48 nodes and 47 blanks between them.
    EXPECT_EQ(value.size(), 95);
    EXPECT_EQ(expandedFromProfile(value), open);

    // Missing values are closed, any number above 0 is open, a non-digit ends a value.
    const ExpandedNodes read = expandedFromProfile(u"1 0 2 x 9");
    // The "x" reads as closed but still holds its place, so the 9 belongs to node 4. Node 5 has no
    // value left and stays closed.
    EXPECT_TRUE(read[0]);
    EXPECT_FALSE(read[1]);
    EXPECT_TRUE(read[2]);
    EXPECT_FALSE(read[3]);
    EXPECT_TRUE(read[4]);
    EXPECT_FALSE(read[5]);
    EXPECT_EQ(expandedFromProfile(u""), ExpandedNodes{});
    // A blank before a digit is skipped, as a decimal conversion does.
    EXPECT_TRUE(expandedFromProfile(u"0  1")[1]);
}

} // namespace
} // namespace kel
