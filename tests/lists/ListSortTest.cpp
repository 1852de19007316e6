/*
 * Checks the comparisons that order the list columns, and the text form of the column widths. Each
 * comparison gives -1, 0 or 1, and the tables hold pairs of texts with the expected result; the
 * weaker rank counts as less.
 */
#include "lists/ColumnWidths.h"
#include "lists/RankCompare.h"

#include <gtest/gtest.h>

using namespace kel;

namespace {

struct Case
{
    const char* a;
    const char* b;
    int expected;
};

TEST(CompareRank, OrdersRanksByStrength)
{
    // Professional beats dan and dan beats kyu. "?" is below the real ranks and NR below that. A
    // missing number reads as 0, so "k" beats "1k" but "d" loses to "1d". The star decides only
    // between equal kyu or dan ranks: "1p*" equals "1p".
    const Case cases[] = {
        {"5k", "3k", -1},  {"3k*", "3k", 1},     {"3k", "3k", 0},   {"2d", "5k", 1},    {"1p", "9d", 1},
        {"2d", "?", 1},    {"5k", "?", 1},       {"?", "30k", -1},  {"NR", "?", -1},    {"NR", "", -1},
        {"", "NR", 1},     {"?", "?", 0},        {" 5k", "10k", 1}, {"10k", " 5k", -1}, {" NR", " 1k", -1},
        {"1d", "9d", -1},  {"9d*", "9d", 1},     {"3d", "3d*", -1}, {"9p", "1p", 1},    {"1p*", "1p", 0},
        {"30k", "1k", -1}, {" 1k*", " 1d*", -1}, {"k", "1k", 1},    {"15k+", "15k", 0}, {"NR", "NR", 0},
        {"1k", "9p", -1},  {"d", "1d", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareRanks(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " against " << c.b;
}

TEST(CompareIdle, SecondsBeforeMinutes)
{
    // The unit counts before the number: 59s is less than 1m.
    const Case cases[] = {
        {"59s", "1m", -1}, {"3m", "12m", -1}, {"12m", "3m", 1}, {"  0s", " 12s", -1},
        {"1m", "59s", 1},  {"5s", "5s", 0},   {"abc", "", 0},   {" 11s", "  2m", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareIdle(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " against " << c.b;
}

TEST(CompareNumber, DecimalUpToTheFirstNonDigit)
{
    // Reading stops at the first non-digit after leading blanks: "5.5" is 5 and "-5.5" is 0. A
    // number too long for 32 bits still compares as the larger.
    const Case cases[] = {
        {"12", " 9", 1},    {"0.5", "0", 0},    {"5.5", "5", 0},
        {"", "0", 0},       {"-", "0", 0},      {"-5.5", "0", 0},
        {" 44", "203", -1}, {"1218", "666", 1}, {"99999999999999", "1", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareNumbers(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " against " << c.b;
}

TEST(CompareText, IgnoresCase)
{
    EXPECT_EQ(compareText(u"alice", u"Bobby"), -1);
    EXPECT_EQ(compareText(u"ALICE", u"alice"), 0);
    EXPECT_EQ(compareText(u"kestrel", u"Hakusan"), 1);
}

TEST(ColumnWidths, WrittenInFourCharactersEach)
{
    EXPECT_EQ(columnwidths::format({100, 50, 45}), QStringLiteral(" 100   50   45"));
    EXPECT_EQ(columnwidths::format({90, 80, 45, 80, 45, 80, 30, 40, 40, 30}),
              QStringLiteral("  90   80   45   80   45   80   30   40   40   30"));
}

TEST(ColumnWidths, ReadAsFiveCharacterSlices)
{
    const QList<int> defaults = {200, 120, 120};
    // The slices are " 210 ", "  99 " and " 130": four characters and the blank between.
    EXPECT_EQ(columnwidths::parse(QStringLiteral(" 210   99  130"), defaults), (QList<int>{210, 99, 130}));
    // Damaged or short values keep the defaults where they fail.
    EXPECT_EQ(columnwidths::parse(QStringLiteral(" 210    0"), defaults), (QList<int>{210, 120, 120}));
    // Text that is no number falls back to the default, as do a width of 0 and a missing slice.
    EXPECT_EQ(columnwidths::parse(QStringLiteral("junk"), defaults), defaults);
    EXPECT_EQ(columnwidths::parse(QString(), defaults), defaults);
}

} // namespace
