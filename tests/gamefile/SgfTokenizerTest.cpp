#include "gamefile/SgfTokenizer.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// The main line as "ID=value|value ID=value; next node".
QString shown(const SgfMainLine& line)
{
    QStringList nodes;
    for (const SgfNode& node : line.nodes) {
        QStringList properties;
        for (const SgfProperty& p : node)
            properties.append(p.identifier + u'=' + p.values.join(u'|'));
        nodes.append(properties.join(u' '));
    }
    return nodes.join(QStringLiteral("; "));
}

struct TokenCase
{
    const char* text;
    const char* mainLine;
    bool variations;
};

class SgfTokenizerCases : public testing::TestWithParam<TokenCase>
{};

TEST_P(SgfTokenizerCases, ReadsTheMainLine)
{
    const SgfMainLine line = parseSgfMainLine(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(line.foundGameTree);
    EXPECT_EQ(shown(line), QString::fromUtf8(GetParam().mainLine));
    EXPECT_EQ(line.skippedVariations, GetParam().variations);
}

INSTANTIATE_TEST_SUITE_P(Values, SgfTokenizerCases,
                         testing::Values(
                             // ";" and ")" inside a comment are text.
                             TokenCase{"(;C[a;b)c];B[aa])", "C=a;b)c; B=aa", false},
                             // An escaped backslash before "]" ends the value; "\]" is a bracket.
                             TokenCase{"(;C[x \\\\];C[7d?\\]])", "C=x \\; C=7d?]", false},
                             // A soft line break vanishes, a plain one stays.
                             TokenCase{"(;C[one\\\ntwo\\\r\nthree\nfour])", "C=onetwothree\nfour", false},
                             // Lower-case letters of old identifiers are dropped; value lists.
                             TokenCase{"(;CoPyright[x]AB[aa][bb]\n[cc])", "CP=x AB=aa|bb|cc", false},
                             // The first variation at each branch; the others are skipped.
                             TokenCase{"(;B[aa](;W[bb];B[cc])(;W[dd]))", "B=aa; W=bb; B=cc", true},
                             TokenCase{"(;B[aa](;W[bb](;B[cc])(;B[ee]))(;W[dd]))", "B=aa; W=bb; B=cc", true},
                             // A move opened as a nested tree each time has no variations.
                             TokenCase{"(;B[aa](;W[bb](;B[cc])))", "B=aa; W=bb; B=cc", false},
                             // Text before the game and the games after it are ignored.
                             TokenCase{"(c) 2003 by someone\n(;B[aa])(;B[zz])", "B=aa", false},
                             // Properties straight after "(", as some programs write.
                             TokenCase{"(\nPB[x]\n;B[aa])", "PB=x; B=aa", false},
                             // A file cut short inside a value.
                             TokenCase{"(;B[aa];C[no end", "B=aa; C=no end", false}));

TEST(SgfTokenizer, StrayTextIsSkippedAndTold)
{
    const SgfMainLine line = parseSgfMainLine(u"(;B[aa]];W[bb] junk_ [cc])");
    EXPECT_EQ(shown(line), QStringLiteral("B=aa; W=bb"));
    EXPECT_TRUE(line.skippedStrayText);
}

TEST(SgfTokenizer, TextWithoutAGameTreeHasNone)
{
    for (const char16_t* text : {u"", u"just some text (really)", u")(", u"(;"}) {
        const SgfMainLine line = parseSgfMainLine(text);
        EXPECT_TRUE(line.nodes.isEmpty() || line.nodes.first().isEmpty()) << text;
    }
    EXPECT_FALSE(parseSgfMainLine(u"just some text (really)").foundGameTree);
}

TEST(SgfTokenizer, AMainLineOfThousandsOfNestedTreesNeedsNoRecursion)
{
    QString text;
    for (int i = 0; i < 50000; ++i)
        text += QStringLiteral("(;B[aa]");
    const SgfMainLine line = parseSgfMainLine(text);
    EXPECT_EQ(line.nodes.size(), 50000);
}

} // namespace
} // namespace kel
