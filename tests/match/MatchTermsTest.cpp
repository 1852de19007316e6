// Terms texts as the sources hand them over, into the terms the match
// request window then holds.
#include "match/MatchTerms.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

QString shown(const MatchTerms& terms)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(terms.opponent, terms.colour)
        .arg(terms.size)
        .arg(terms.time)
        .arg(terms.byoyomiTime)
        .arg(terms.byoyomiStones);
}

// What the window held before: a request for a 13x13 game with 8 stones.
MatchTerms held()
{
    return {QStringLiteral("kestrel"), QStringLiteral("W"), 13, 30, 5, 8};
}

struct Row
{
    const char* name;
    const char* text;
    const char* terms; // opponent|colour|size|time|byo-yomi time|stones
};

class TermsText : public ::testing::TestWithParam<Row>
{};

TEST_P(TermsText, FillsTheFields)
{
    EXPECT_EQ(shown(withTermsText(held(), QString::fromUtf8(GetParam().text))), QString::fromUtf8(GetParam().terms));
}

const Row Rows[] = {
    // Automatch requests (code 36) name all six fields.
    {"AllSix", "brisket Auto 19 10 10 25", "brisket|Auto|19|10|10|25"},
    {"AllSixOtherStones", "Zotan Auto 19 10 10 10", "Zotan|Auto|19|10|10|10"},
    // Proposals ("Use <match alice W 19 10 10>") name five: the stones are 25.
    {"FiveNngs", "alice W 19 10 10", "alice|W|19|10|10|25"},
    {"FiveIgsNoByoyomi", "Soothie W 19 75 0", "Soothie|W|19|75|0|25"},
    // The Match menu keeps the opponent with "?"; any field may be "?".
    {"MenuOpponentKept", "? B 19 90 0 25", "kestrel|B|19|90|0|25"},
    {"SizeKept", "alice B ? 10 10 25", "alice|B|13|10|10|25"},
    {"AllKept", "? ? ? ? ? ?", "kestrel|W|13|30|5|8"},
    {"StonesKept", "alice B 19 10 10 ?", "alice|B|19|10|10|8"},
    // Blanks around and between the fields separate them and nothing more.
    {"BlanksAround", "  alice W 19 10 10  ", "alice|W|19|10|10|25"},
    {"BlanksBetween", "alice  W   19 10  10    25", "alice|W|19|10|10|25"},
    // Numbers are read up to their first non-digit.
    {"TrailingLetters", "alice W 19x 10min 10 25s", "alice|W|19|10|10|25"},
    {"NotANumber", "alice W abc 10 10 25", "alice|W|0|10|10|25"},
    {"Negative", "alice W 19 -5 10 25", "alice|W|19|0|10|25"},
    {"Huge", "alice W 19 99999999999999 10 25", "alice|W|19|1000000|10|25"},
    // Fields after the sixth are not part of the terms.
    {"ExtraFields", "alice W 19 10 10 25 0 0", "alice|W|19|10|10|25"},
    // A text that stops short leaves the rest as it was; stones become 25.
    {"Short", "alice W", "alice|W|13|30|5|25"},
    {"Empty", "", "kestrel|W|13|30|5|25"},
    // Texts longer than their fields are cut to them.
    {"LongTexts", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz White 19 1 10",
     "abcdefghijklmnopqrstuvwxyzabcdefghijklmn|Whit|19|1|10|25"},
};

INSTANTIATE_TEST_SUITE_P(MatchTerms, TermsText, ::testing::ValuesIn(Rows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MatchTerms, StartsWithTheWindowsInitialValues)
{
    EXPECT_EQ(shown(MatchTerms()), QStringLiteral("|B|19|1|10|25"));
}

} // namespace
} // namespace kel
