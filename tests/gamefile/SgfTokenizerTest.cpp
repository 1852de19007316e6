#include "gamefile/SgfTokenizer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kel {
namespace {

// A main line read, with its nodes as "ID=value|value ID=value; next node".
struct Read
{
    SgfMainLine line;
    QStringList nodes;

    QString shown() const { return nodes.join(QStringLiteral("; ")); }
};

Read read(QStringView text)
{
    Read read;
    read.line = parseSgfMainLine(text, [&read](const SgfNode& node) {
        QStringList properties;
        for (const SgfProperty& p : node) {
            QStringList values;
            for (QStringView v : p.values)
                values.append(v.toString());
            properties.append(p.identifier.toString() + u'=' + values.join(u'|'));
        }
        read.nodes.append(properties.join(u' '));
    });
    return read;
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
    const Read r = read(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(r.line.foundGameTree);
    EXPECT_EQ(r.shown(), QString::fromUtf8(GetParam().mainLine));
    EXPECT_EQ(r.line.skippedVariations, GetParam().variations);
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
    const Read r = read(u"(;B[aa]];W[bb] junk_ [cc])");
    EXPECT_EQ(r.shown(), QStringLiteral("B=aa; W=bb"));
    EXPECT_TRUE(r.line.skippedStrayText);
}

TEST(SgfTokenizer, TextWithoutAGameTreeHasNone)
{
    for (const char16_t* text : {u"", u"just some text (really)", u")(", u"(;"})
        EXPECT_EQ(read(text).shown(), QString()) << QString::fromUtf16(text).toStdString();
    EXPECT_FALSE(read(u"just some text (really)").line.foundGameTree);
}

TEST(SgfTokenizer, AMainLineOfThousandsOfNestedTreesNeedsNoRecursion)
{
    QString text;
    for (int i = 0; i < 50000; ++i)
        text += QStringLiteral("(;B[aa]");
    EXPECT_EQ(read(text).nodes.size(), 50000);
}

} // namespace
} // namespace kel
