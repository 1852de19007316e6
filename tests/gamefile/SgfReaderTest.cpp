/*
 * Feeds SGF to the reader, as short texts through readText() or as fixture files through
 * readFixture(), and checks the SgfReadResult that comes back. A result is either a refusal with
 * its reason or a game, which may come with notices about what was skipped. The game holds its
 * entries in file order, its kibitz lines numbered by move, and a mark, hasUnkeptParts, for
 * content that saving would drop or change. Tables of cases drive the parameterised tests; the
 * others build their input in place.
 */
#include "SgfFixtures.h"

#include "board/MoveRecord.h"
#include "support/TestData.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

// The text ends at its first NUL, as the QByteArray is made from a plain C string. The legacy code
// page is the one readFixture() uses.
SgfReadResult readText(const char* text)
{
    return readSgf(QByteArray(text), "EUC-KR");
}

// Counts by colour where moves() counts by placing, so the two overlap: a pass that was played is
// in both numbers.
int passes(const FileGame& game)
{
    return static_cast<int>(std::count_if(game.entries.begin(), game.entries.end(),
                                          [](const FileGame::Entry& e) { return e.colour == kPass; }));
}

// Going by placing keeps setup stones, removals and the handicap declaration out of the count.
int moves(const FileGame& game)
{
    return static_cast<int>(std::count_if(game.entries.begin(), game.entries.end(), [](const FileGame::Entry& e) {
        return e.placing == FileGame::Placing::Move;
    }));
}

// The cases below fill this by position, so a field added or moved here means changing each row.
// Names and ranks are UTF-16 literals, as some are in Hangul; the result is read as UTF-8.
struct FactsCase
{
    const char* file;
    int size;
    double komi;
    int handicap;
    const char16_t* black;
    const char16_t* blackRank;
    const char16_t* white;
    const char16_t* whiteRank;
    const char* result;
    int moves;
    int passes;
};

// The empty fixture only ties the parameter type to a suite name, which TEST_P and
// INSTANTIATE_TEST_SUITE_P must both use.
class SgfFileFacts : public testing::TestWithParam<FactsCase>
{};

// The facts two other readers agree on (tests/data/sgf/README.md).
TEST_P(SgfFileFacts, AreReadAsTheFileHasThem)
{
    const FactsCase& c = GetParam();
    const SgfReadResult read = test::readFixture(QString::fromLatin1(c.file));
    ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
    EXPECT_TRUE(read.notices.isEmpty()) << read.notices.join(u'\n').toStdString();
    const FileGame& g = read.game;
    EXPECT_EQ(g.boardSize, c.size);
    // Komi is parsed into a double, so it is compared with gtest's small tolerance for rounding.
    EXPECT_DOUBLE_EQ(g.komi, c.komi);
    EXPECT_EQ(g.handicap, c.handicap);
    EXPECT_EQ(g.black, QString::fromUtf16(c.black));
    EXPECT_EQ(g.blackRank, QString::fromUtf16(c.blackRank));
    EXPECT_EQ(g.white, QString::fromUtf16(c.white));
    EXPECT_EQ(g.whiteRank, QString::fromUtf16(c.whiteRank));
    EXPECT_EQ(g.result, QString::fromUtf8(c.result));
    EXPECT_EQ(moves(g), c.moves);
    EXPECT_EQ(passes(g), c.passes);
}

// Values are expected as the file has them: the komi of 650 must not be scaled to 6.5, and results
// keep their own spelling, "B+R" beside "B+Resign".
INSTANTIATE_TEST_SUITE_P(
    Files, SgfFileFacts,
    testing::Values(
        FactsCase{"hist-ear-reddening-1846.sgf", 19, 0, 0, u"Shusaku", u"4d", u"Gennan Inseki", u"8d", "B+2", 325, 0},
        FactsCase{"pro-kisei27-g1-2003.sgf", 19, 5.5, 0, u"O Rissei", u"9p", u"Yamashita Keigo", u"7p", "W+6.5", 285,
                  2},
        FactsCase{"pro-fox-2020-korean-ai-variations.sgf", 19, 650, 0, u"안정기", u"P5段", u"강동윤", u"P9段", "B+0.50",
                  302, 0},
        // The rank "12k " loses its blank, as every value does.
        FactsCase{"igs-pandanet-handicap2.sgf", 19, 0.5, 2, u"player2", u"12k", u"player1", u"11k+", "W+34.5", 204, 4},
        FactsCase{"handicap9-qgo-emanuel-2.sgf", 19, 5.5, 9, u"Ordinateur", u"", u"Humain", u"", "", 332, 7},
        FactsCase{"kgs-redrose-vs-tartrate-2003.sgf", 19, 0.5, 0, u"tartrate", u"7d", u"redrose", u"1p", "B+Resign",
                  185, 0},
        FactsCase{"13x13-goprofessional-vs-gnugo.sgf", 13, 5.5, 0, u"Go Professional III", u"", u"GnuGo v3.2 lev15",
                  u"", "B+6.5", 100, 3},
        FactsCase{"9x9-ogs-passes.sgf", 9, 6.5, 0, u"asdfg", u"9k", u"asdf", u"10k", "B+2.5", 22, 2},
        FactsCase{"engine-leelazero-vs-elfopengo-2018.sgf", 19, 7.5, 0, u"LeelaZero", u"9d", u"ELFOpenGo", u"9d", "B+R",
                  251, 0},
        FactsCase{"pro-kisei1-1976-no-size.sgf", 19, 5.5, 0, u"Maruyama Toyoji", u"1p", u"Ito Yoji", u"1p", "W+6.5",
                  235, 0}));

TEST(SgfReader, AFileOfTheWriterReadsBackWithItsFirstCommentUnnumbered)
{
    // The names, size, komi and handicap stand in the second node, after the comment, so the
    // reader must not look for them in the first node alone.
    const SgfReadResult read = readText("( \n;AP[Kelvara:1.0] GM[1] FF[4] \n"
                                        ";C[Kelvara Generated Sgf File] \n"
                                        "PW[alice] WR[3k] \nPB[bob] BR[] \nSZ[19] KM[0.5] HA[2] \n"
                                        "RE[W+R] \n"
                                        ";B[dp];B[pd];W[qp];B[];W[dd]\n;C[nice move] \n) \n");
    ASSERT_FALSE(read.isRefused());
    const FileGame& g = read.game;
    EXPECT_EQ(g.white, QStringLiteral("alice"));
    EXPECT_EQ(g.whiteRank, QStringLiteral("3k"));
    EXPECT_EQ(g.black, QStringLiteral("bob"));
    // Qt holds a null QString equal to an empty one, so an empty BR[] passes in either form.
    EXPECT_EQ(g.blackRank, QString());
    EXPECT_EQ(g.result, QStringLiteral("W+R"));
    EXPECT_EQ(g.handicap, 2);
    EXPECT_DOUBLE_EQ(g.komi, 0.5);
    ASSERT_EQ(g.entries.size(), 6); // the declaration, two stones, W, a pass, W
    EXPECT_EQ(g.entries[0].placing, FileGame::Placing::Declaration);
    EXPECT_EQ(g.entries[3].colour, kWhite);
    EXPECT_EQ(g.entries[4].colour, kPass);
    // The last comment has a node of its own and takes the number of the move before it. That
    // number is 3, for W[qp], the pass and W[dd]: the declaration and the two handicap stones are
    // not counted.
    EXPECT_EQ(g.kibitzLines,
              QStringList({QStringLiteral("Kelvara Generated Sgf File\r\n"), QStringLiteral("#  3: nice move\r\n")}));
    EXPECT_FALSE(g.hasUnkeptParts);
}

TEST(SgfReader, PassesAreEmptyOrTtAndCommentsFollowTheirNodesMove)
{
    // On 19 lines "t" is the 20th letter and so off the board, yet "tt" is read as a pass and not
    // as a bad point. Passes count in the numbering, which is why the comment on B[aa] gets 3.
    const SgfReadResult read = readText("(;SZ[19];B[tt]C[first];W[];B[aa]C[a \\] b])");
    const FileGame& g = read.game;
    ASSERT_EQ(g.entries.size(), 3);
    EXPECT_EQ(g.entries[0].colour, kPass);
    EXPECT_EQ(g.entries[1].colour, kPass);
    EXPECT_EQ(g.kibitzLines, QStringList({QStringLiteral("#  1: first\r\n"), QStringLiteral("#  3: a ] b\r\n")}));
    EXPECT_FALSE(g.hasUnkeptParts);
}

struct CommentCase
{
    const char* file;
    QStringList kibitzLines;
    bool unkept; // a saved file gives the comment back in another form
};

class SgfComments : public testing::TestWithParam<CommentCase>
{};

// Every line said on a move carries the move's number, so that writing the
// board gives all of it back.
TEST_P(SgfComments, GiveEveryLineSaidItsMoveNumber)
{
    const CommentCase& c = GetParam();
    const SgfReadResult read = readText(c.file);
    EXPECT_EQ(read.game.kibitzLines, c.kibitzLines);
    EXPECT_EQ(read.game.hasUnkeptParts, c.unkept);
}

// In these cases a comment that comes down to one line on a move is kept, and one parted into
// several lines is marked as unkept. A comment of blanks alone gives neither a line nor a mark. In
// "#  2:   indented" the first blank after the colon belongs to the prefix and the other two to
// the text.
INSTANTIATE_TEST_SUITE_P(
    Forms, SgfComments,
    testing::Values(
        CommentCase{
            "(;B[aa]C[one\ntwo\r\nthree])",
            {QStringLiteral("#  1: one\r\n"), QStringLiteral("#  1: two\r\n"), QStringLiteral("#  1: three\r\n")},
            true},
        // Line ends before the text go; the blanks of its first line stay.
        CommentCase{"(;B[aa]C[\nGood move];W[bb]C[\r\n \r\n  indented ])",
                    {QStringLiteral("#  1: Good move\r\n"), QStringLiteral("#  2:   indented\r\n")},
                    false},
        // Blank lines inside a comment go, and so do the blanks after each line.
        CommentCase{"(;B[aa]C[first  \n\n\t\n second\n])",
                    {QStringLiteral("#  1: first\r\n"), QStringLiteral("#  1:  second\r\n")},
                    true},
        CommentCase{"(;B[aa]C[ \n\r\n ])", {}, false},
        // A comment before the first move has no number: it stands as said,
        // and a saved file has none of it.
        CommentCase{"(;C[\nAbout\n\nthe game]SZ[9];B[aa])", {QStringLiteral("About\r\n\r\nthe game\r\n")}, true},
        CommentCase{
            "(;C[Kelvara Generated Sgf File]SZ[9];B[aa])", {QStringLiteral("Kelvara Generated Sgf File\r\n")}, false}));

// The writer reads 500 characters of a kibitz line: a longer line said is
// parted between words into lines it reads whole.
TEST(SgfReader, ALineLongerThanTheWriterReadsIsPartedBetweenWords)
{
    QString said;
    // Padding the number to three digits makes each word with its blank 8 characters: 120 of them,
    // less the last blank, are 959. A line of 500 has room for 494 after "#  1: ", so two lines
    // are needed.
    for (int i = 0; i < 120; ++i)
        said += QStringLiteral("word%1 ").arg(i, 3, 10, QLatin1Char('0'));
    said.chop(1);
    const SgfReadResult read = readSgf("(;B[aa]C[" + said.toUtf8() + "])", "EUC-KR");
    const QStringList& lines = read.game.kibitzLines;
    ASSERT_EQ(lines.size(), 2);
    QStringList texts;
    for (const QString& line : lines) {
        // The bound covers the number prefix as well as the text; only the two characters of the
        // line end are taken off.
        EXPECT_LE(line.size() - 2, 500);
        EXPECT_TRUE(line.startsWith(QStringLiteral("#  1: word"))) << line.toStdString();
        texts.append(line.mid(6).chopped(2));
    }
    // Joining with one blank must give back the whole text, so the blank at the break is all that
    // parting may remove.
    EXPECT_EQ(texts.join(u' '), said);
    EXPECT_TRUE(read.game.hasUnkeptParts);
}

TEST(SgfReader, EventPlaceDateAndRightsGoToTheKibitzArea)
{
    const SgfReadResult read = readText("(;EV[Kisei]PC[Tokyo]DT[2003-01-15]CoPyright[NHK]GN[Game one]PW[a]PB[b])");
    EXPECT_EQ(read.game.kibitzLines,
              QStringList({QStringLiteral("EVENT:  Kisei \r\n"), QStringLiteral("PLACE:  Tokyo \r\n"),
                           QStringLiteral("DATE:  2003-01-15 \r\n"), QStringLiteral("COPYRIGHT:  NHK \r\n")}));
    EXPECT_EQ(read.game.gameName, QStringLiteral("Game one"));
    EXPECT_TRUE(read.game.hasUnkeptParts); // the writer keeps none of these
}

TEST(SgfReader, VariationsAreSkippedAndMarkTheBoard)
{
    const SgfReadResult read = test::readFixture(QStringLiteral("sabaki-review-variations-ogs.sgf"));
    // Skipped variations are told through hasUnkeptParts alone, not through a notice.
    EXPECT_TRUE(read.notices.isEmpty());
    EXPECT_EQ(moves(read.game), 202);
    EXPECT_TRUE(read.game.hasUnkeptParts);
}

TEST(SgfReader, OfACollectionTheFirstGameIsRead)
{
    const SgfReadResult read = test::readFixture(QStringLiteral("collection-katago-rect-boards.sgf"));
    ASSERT_FALSE(read.isRefused());
    EXPECT_EQ(read.game.boardSize, 9);
    EXPECT_EQ(moves(read.game), 27);
}

// Only the start of the reason is compared, so a case can leave out the rest of a longer message.
struct RefusedCase
{
    const char* file;
    const char* reasonStart;
};

class SgfRefusedFiles : public testing::TestWithParam<RefusedCase>
{};

TEST_P(SgfRefusedFiles, AreRefusedWithTheirReason)
{
    const SgfReadResult read = test::readFixture(QString::fromLatin1(GetParam().file));
    EXPECT_TRUE(read.refusal.startsWith(QString::fromUtf8(GetParam().reasonStart))) << read.refusal.toStdString();
    // A refused result must hold no entries, so that nothing half read can be taken for a game.
    EXPECT_TRUE(read.game.entries.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, SgfRefusedFiles,
                         testing::Values(RefusedCase{"empty.sgf", "The file is empty."},
                                         RefusedCase{"not-sgf-plain-text.sgf", "The file holds no SGF game."},
                                         RefusedCase{"board-25x25-single-move.sgf",
                                                     "The game is played on a board of 25 lines"}));

TEST(SgfReader, RectangularAndOddSizesAreRefused)
{
    EXPECT_EQ(readText("(;SZ[19:13];B[aa])").refusal,
              QStringLiteral("The game is played on a board of 19 by 13 lines; boards are "
                             "square, of 2 to 19 lines."));
    // Sizes just outside 2 to 19, a size that is no number, a negative one and a game type other
    // than 1 are refused alike.
    for (const char* text : {"(;SZ[1])", "(;SZ[20])", "(;SZ[big])", "(;SZ[-3])", "(;GM[2])"})
        EXPECT_TRUE(readText(text).isRefused()) << text;
    // A pair of equal numbers is still a square board.
    EXPECT_FALSE(readText("(;SZ[9:9];B[aa])").isRefused());
}

struct MalformedCase
{
    const char* file;
    int moves;
};

class SgfMalformedFiles : public testing::TestWithParam<MalformedCase>
{};

TEST_P(SgfMalformedFiles, GiveASensibleMainLine)
{
    const SgfReadResult read = test::readFixture(QString::fromLatin1(GetParam().file));
    ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
    EXPECT_EQ(moves(read.game), GetParam().moves);
}

// Damage alone is no ground for refusal: one of these files is expected to be accepted with 0
// moves.
INSTANTIATE_TEST_SUITE_P(Files, SgfMalformedFiles,
                         testing::Values(MalformedCase{"malformed-unbalanced-3-4-tree.sgf", 9},
                                         MalformedCase{"malformed-extra-bracket.sgf", 8},
                                         // B[nc runs on to the "]" of W[rd]: that move is lost, as the file has it.
                                         MalformedCase{"malformed-missing-bracket.sgf", 8},
                                         MalformedCase{"malformed-sgfc-evil.sgf", 0},
                                         MalformedCase{"preamble-license-text.sgf", 8},
                                         MalformedCase{"trailing-garbage-after-game.sgf", 258}));

TEST(SgfReader, PointsOffTheBoardAreSkippedWithOneNotice)
{
    // On 9 lines the letters run from "a" to "i", so "jj" is the first point past the corner.
    // Three points are bad here, in moves and in setup, but the notice comes once.
    const SgfReadResult read = readText("(;SZ[9];B[aa];W[jj];B[zz]AB[qq];W[bb])");
    EXPECT_EQ(read.notices, QStringList({QStringLiteral("Points outside the board were skipped.")}));
    ASSERT_EQ(read.game.entries.size(), 2);
    // Coordinates count from 0, so "b" is 1; this shows that the second entry is W[bb] and not one
    // of the skipped points.
    EXPECT_EQ(read.game.entries[1].x, 1);
}

TEST(SgfReader, AGameLongerThanTheRecordIsReadUpToItsBound)
{
    QByteArray text = "(;SZ[19]";
    // Passes need no free point, so the game can be made as long as wanted. It has ten more than
    // the record holds, and exactly the bound must be read.
    for (int i = 0; i < MoveRecord::kMaxEntries + 10; ++i)
        text += i % 2 == 0 ? ";B[]" : ";W[]";
    text += ")";
    const SgfReadResult read = readSgf(text, "EUC-KR");
    EXPECT_EQ(read.game.entries.size(), MoveRecord::kMaxEntries);
    EXPECT_EQ(read.notices, QStringList({QStringLiteral("The game is longer than a board holds; it was read up "
                                                        "to move %1.")
                                             .arg(MoveRecord::kMaxEntries)}));
}

TEST(SgfReader, SetupRectanglesAreExpanded)
{
    // "aa:bc" spans columns a to b and rows a to c, 2 by 3, so six black stones come before the
    // white one at index 6.
    const SgfReadResult read = readText("(;SZ[9]AB[aa:bc]AW[ee])");
    EXPECT_EQ(read.game.entries.size(), 7);
    EXPECT_EQ(read.game.entries[6].colour, kWhite);
    EXPECT_EQ(read.game.entries[6].placing, FileGame::Placing::Setup);
}

TEST(SgfReader, RemovedPointsAndRectanglesBecomeRemovalEntries)
{
    const SgfReadResult read = readText("(;SZ[9];B[aa];AE[aa][bb:bc]AB[cc])");
    // The five are the move, one removal for "aa", two for the rectangle "bb:bc", and the black
    // stone of AB[cc].
    ASSERT_EQ(read.game.entries.size(), 5);
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(read.game.entries[i].colour, kRemoval);
        EXPECT_EQ(read.game.entries[i].placing, FileGame::Placing::Setup);
    }
    // The rectangle's last point is "bc", and "c" counted from 0 is row 2.
    EXPECT_EQ(read.game.entries[3].y, 2);
    EXPECT_EQ(read.game.entries[4].colour, kBlack);
    // The board writes its AE back, but the stone set up after a move only as a move.
    EXPECT_TRUE(read.game.hasUnkeptParts);
    // The same kind of removal without the AB after it leaves the mark unset, so the stone set up
    // after a move is what sets it above.
    EXPECT_FALSE(readText("(;SZ[9];B[aa];AE[aa];W[bb])").game.hasUnkeptParts);
}

TEST(SgfReader, FilesLargerThanEightMegabytesAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.sgf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("(;C[");
    // Growing the file by resize() reaches one byte past the limit without building the content in
    // memory. It is closed before reading so that the buffered start is on disk.
    file.resize(kMaxSgfFileBytes + 1);
    file.close();
    EXPECT_TRUE(readSgfFile(path, "EUC-KR").refusal.contains(QStringLiteral("larger than 8 MB")));
    // A file that can't be opened is reported as a refusal too, so callers have one place to look.
    EXPECT_TRUE(readSgfFile(dir.filePath(QStringLiteral("none.sgf")), "EUC-KR")
                    .refusal.startsWith(QStringLiteral("Cannot open")));
}

} // namespace
} // namespace kel
