/*
 * Pins down the comparisons that sort list columns holding ranks, numbers and idle times as text.
 * The tables give two texts and the expected sign, and a parameterised test runs each pair through
 * the function. The odd entries matter most: blanks, missing units and unreadable texts must still
 * get a fixed place.
 */
#include "lists/RankCompare.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace kel {
namespace {

// expected is -1 when a sorts before b, 0 for a tie and 1 when a sorts after b; for ranks, the
// weaker one sorts first.
struct Case
{
    const char* a;
    const char* b;
    int expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.a << "\" vs \"" << c.b << '"';
}

class CompareRanksTest : public ::testing::TestWithParam<Case>
{};

TEST_P(CompareRanksTest, OrdersByStrength)
{
    const Case& c = GetParam();
    EXPECT_EQ(CompareRanks(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected);
    // The comparison is antisymmetric.
    EXPECT_EQ(CompareRanks(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.expected);
}

// From the bottom the order is NR, "?", then k, d and p ranks. A smaller number is stronger for k,
// a larger one for d and p. A star breaks a tie for k and d but not for p, so "1p*" equals "1p". A
// "k" without a number ranks above "1k".
INSTANTIATE_TEST_SUITE_P(Ranks, CompareRanksTest,
                         ::testing::Values(Case{"5k", "3k", -1}, Case{"3k*", "3k", 1}, Case{"3k", "3k", 0},
                                           Case{"2d", "5k", 1}, Case{"1p", "9d", 1}, Case{"2d", "?", 1},
                                           Case{"5k", "?", 1}, Case{"?", "30k", -1}, Case{"NR", "?", -1},
                                           Case{"NR", "", -1}, Case{"", "NR", 1}, Case{" 5k", "10k", 1},
                                           Case{"11k*", "11k*", 0}, Case{"9d*", "1d", 1}, Case{"3d", "3d*", -1},
                                           Case{"3p", "1p", 1}, Case{"1p*", "1p", 0}, Case{"30k", "1k", -1},
                                           Case{" NR", " NR", 0}, Case{"?", "?", 0}, Case{"1p", "25k", 1},
                                           Case{"k", "1k", 1}));

class CompareNumbersTest : public ::testing::TestWithParam<Case>
{};

TEST_P(CompareNumbersTest, ByDecimalValue)
{
    const Case& c = GetParam();
    EXPECT_EQ(compareNumbers(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected);
    EXPECT_EQ(numberLess(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected < 0);
}

// The leading whole number counts: "5.5" ties with "5" and "7x" with "7", while text without
// digits counts as 0. Values too large for an int stop at 2147483647, so the last pair ties.
INSTANTIATE_TEST_SUITE_P(Numbers, CompareNumbersTest,
                         ::testing::Values(Case{"12", " 9", 1}, Case{"5.5", "5", 0}, Case{"", "0", 0},
                                           Case{"3", "10", -1}, Case{"  7", "7x", 0}, Case{"x", "1", -1},
                                           Case{"99999999999", "2147483647", 0}));

class CompareIdleTest : public ::testing::TestWithParam<Case>
{};

TEST_P(CompareIdleTest, SecondsBeforeMinutes)
{
    const Case& c = GetParam();
    EXPECT_EQ(compareIdle(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected);
}

// Any count of seconds sorts before any count of minutes, so "59s" comes before "1m". A text
// without a unit ties, even "12" with "3".
INSTANTIATE_TEST_SUITE_P(Idle, CompareIdleTest,
                         ::testing::Values(Case{"59s", "1m", -1}, Case{"3m", "12m", -1}, Case{"12", "3", 0},
                                           Case{" 0s", "50s", -1}, Case{"2m", "30s", 1}, Case{"4m", " 4m", 0},
                                           Case{"", "1m", 0}));

TEST(RankLessTest, SortsWeakerFirst)
{
    QStringList ranks{"1d", "NR", "3k*", "1p", "10k", "3k", "?"};
    std::stable_sort(ranks.begin(), ranks.end(), [](const QString& a, const QString& b) { return rankLess(a, b); });
    EXPECT_EQ(ranks, (QStringList{"NR", "?", "10k", "3k", "3k*", "1d", "1p"}));
}

} // namespace
} // namespace kel
