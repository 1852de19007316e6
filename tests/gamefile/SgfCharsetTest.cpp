/*
 * Checks which character set the reader decodes a file in. A known declared charset is followed,
 * though bytes that are UTF-8 under a wrong MS_KANJI label are still read as UTF-8. Without a
 * usable label, UTF-8 is taken if the bytes fit it, and otherwise the legacy code page given by
 * the caller. The fixture suite looks at whole games, the last test at declaredSgfCharset and
 * decodeSgfBytes by themselves.
 */
#include "SgfFixtures.h"

#include "gamefile/SgfCharset.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// An empty name is an expectation too: the game must then have no name. Only the comment can be
// left unchecked, by nullptr.
struct CharsetCase
{
    const char* file;
    const char16_t* black;
    const char16_t* white;
    const char16_t* comment; // in the last kibitz line; nullptr for a file without comments
};

class SgfCharsetFiles : public testing::TestWithParam<CharsetCase>
{};

TEST_P(SgfCharsetFiles, ShowNamesAndCommentsInTheirOwnLetters)
{
    const SgfReadResult read = test::readFixture(QString::fromLatin1(GetParam().file));
    ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
    EXPECT_TRUE(read.notices.isEmpty());
    EXPECT_EQ(read.game.black, QString::fromUtf16(GetParam().black));
    EXPECT_EQ(read.game.white, QString::fromUtf16(GetParam().white));
    if (GetParam().comment == nullptr)
        return;
    ASSERT_FALSE(read.game.kibitzLines.isEmpty());
    // The expected text may be just a part of the line, so a long comment needs only a telling
    // piece in the table.
    EXPECT_TRUE(read.game.kibitzLines.last().contains(QString::fromUtf16(GetParam().comment)))
        << read.game.kibitzLines.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SgfCharsetFiles,
    testing::Values(CharsetCase{"charset-gb2312.sgf", u"古力", u"柯洁", u"#  2: 围棋 is fun"},
                    CharsetCase{"charset-shift-jis.sgf", u"井山 裕太", u"山下 敬吾", u"#  2: 囲碁 is fun"},
                    CharsetCase{"charset-euc-kr.sgf", u"이세돌", u"박정환", u"#  2: 바둑 is fun"},
                    CharsetCase{"charset-big5.sgf", u"", u"", u"圍棋是一種古老的遊戲，從其被遺忘的中國起源"},
                    CharsetCase{"charset-iso-2022-jp.sgf", u"", u"",
                                u"Goは古代のゲームであり、中国での起源を忘れてから"},
                    CharsetCase{"charset-utf16le-bom.sgf", u"Kitani Minoru", u"Go Seigen", nullptr},
                    CharsetCase{"utf8-multiscript-comments.sgf", u"", u"", u"पूरी दुनिया में फैल गया।"},
                    // Labelled MS_KANJI, but the bytes are UTF-8 (of replacement characters
                    // among letters): they are read as UTF-8.
                    CharsetCase{"charset-mislabelled-ms-kanji.sgf", u"\uFFFD\uFFFD\uFFFDR \uFFFDT\uFFFD\uFFFD",
                                u"\uFFFDR\uFFFD\uFFFD \uFFFDh\uFFFD\uFFFD", u" is fun\r\n"}));

TEST(SgfCharset, UnlabelledUtf8NamesAreUtf8)
{
    const SgfReadResult read = test::readFixture(QStringLiteral("pro-fox-2020-korean-ai-variations.sgf"));
    EXPECT_EQ(read.game.black, QStringLiteral("안정기"));
    EXPECT_EQ(read.game.white, QStringLiteral("강동윤"));
}

TEST(SgfCharset, AFileWithoutCharsetThatIsNotUtf8IsReadInTheLegacyCodePage)
{
    const QString path = test::dataPath(QStringLiteral("sgf/charset-shift-jis-no-ca-crlf.sgf"));
    // Read directly and not with readFixture, which would fix the legacy code page to EUC-KR.
    const SgfReadResult read = readSgfFile(path, "Shift_JIS");
    ASSERT_FALSE(read.isRefused());
    EXPECT_EQ(read.game.black, QStringLiteral("申眞ソ"));
    EXPECT_EQ(read.game.whiteRank, QStringLiteral("九段"));
    EXPECT_EQ(read.game.result, QStringLiteral("257手完, 黒中押し勝ち"));
    EXPECT_EQ(read.game.entries.size(), 8);
    EXPECT_TRUE(read.game.kibitzLines.contains(QStringLiteral("PLACE:  韓国棋院 \r\n")));

    // In another code page the names are wrong, but the file is still read safely.
    const SgfReadResult korean = readSgfFile(path, "EUC-KR");
    EXPECT_FALSE(korean.isRefused());
}

TEST(SgfCharset, TheDeclaredCharsetIsFoundWhereverTheRootPutsIt)
{
    EXPECT_EQ(declaredSgfCharset("(;PB[x]CA[GB2312]PW[y])"), QByteArray("GB2312"));
    // Blanks before the bracket and around the value do not belong to the charset's name.
    EXPECT_EQ(declaredSgfCharset("(;CA [ UTF-8 ])"), QByteArray("UTF-8"));
    // PLACA merely ends in the letters CA; an identifier has to match as a whole, so no charset is
    // found.
    EXPECT_EQ(declaredSgfCharset("(;PLACA[x])"), QByteArray());
    // An unknown charset falls back to UTF-8 or the legacy code page.
    EXPECT_EQ(decodeSgfBytes("(;CA[no-such]PB[\xEC\x9D\xB4])", "EUC-KR"), QStringLiteral("(;CA[no-such]PB[이])"));
    // C0 CC is the same letter in EUC-KR that EC 9D B4 is in UTF-8. These two bytes are not valid
    // UTF-8, so this text falls through to the legacy code page and the one above does not.
    EXPECT_EQ(decodeSgfBytes("(;CA[no-such]PB[\xC0\xCC])", "EUC-KR"), QStringLiteral("(;CA[no-such]PB[이])"));
    // A known label wins over the legacy code page: E9 is read as the Latin-1 letter. The hex
    // escape ends at "]"; a hex digit in that place would be drawn into it.
    EXPECT_EQ(decodeSgfBytes("(;CA[ISO-8859-1]PB[Jos\xE9])", "EUC-KR"), QStringLiteral("(;CA[ISO-8859-1]PB[José])"));
}

} // namespace
} // namespace kel
