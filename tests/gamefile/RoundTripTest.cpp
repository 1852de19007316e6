// Write, read back, write again: the same bytes.
#include "ReaderBridge.h"

#include "SgfFixtures.h"

#include "board/BoardModel.h"
#include "gamefile/SgfReader.h"
#include "gamefile/SgfWriter.h"

#include "board/FakeBoardHost.h"
#include "support/TestData.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

#include <utility>

using namespace kel;

namespace {

// The ASSERT leaves only this helper, so a calling test carries on after a refused file. Both
// sides are turned into std::string because gtest can then print the two texts when they differ.
void expectRoundTrip(const QByteArray& written)
{
    const std::optional<QByteArray> again = test::readAndWriteAgain(written);
    ASSERT_TRUE(again) << "the reader refused what the writer wrote";
    EXPECT_EQ(QString::fromUtf8(*again).toStdString(), QString::fromUtf8(written).toStdString());
}

// The host has to stand before the model: members are built in the order they are declared, and
// the model is given a reference to the host. They are destroyed in the reverse order, so the host
// also outlives the model.
struct ServerBoard
{
    test::FakeBoardHost host;
    BoardModel model{host};

    ServerBoard() { model.takeGame(7); }
    void lines(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            model.applyGameLine(QLatin1String(text));
    }
};

// What was said on each move, by move number: the texts of its numbered
// kibitz lines, joined and with blanks made one. Brackets are compared as
// "<" and ">", the form the writer gives them.
QMap<int, QString> commentsByMove(const FileGame& game)
{
    QMap<int, QString> said;
    for (const QString& line : game.kibitzLines) {
        // A numbered line has "#" at 0, the number padded to three places at 1 to 3, ":" at 4, a
        // blank at 5 and its text from 6. "#  3: nice move" gives 3 and "nice move"; lines without
        // a number are left out.
        if (line.size() < 6 || line[0] != u'#' || line[4] != u':')
            continue;
        bool ok = false;
        const int number = QStringView(line).mid(1, 3).trimmed().toInt(&ok);
        if (!ok)
            continue;
        QString text = line.mid(6);
        text.replace(u'[', u'<');
        text.replace(u']', u'>');
        // One move may have several lines, and the two readings may part them differently, so they
        // are joined before comparing. "#  1: one" and "#  1: two" give "one two"; simplified()
        // also takes off the line ends and the leading blank of the first join.
        said[number] = (said.value(number) + u' ' + text).simplified();
    }
    return said;
}

} // namespace

// Every file the reader takes, written and read again, says the same on
// every move.
TEST(SgfRoundTrip, EveryCommentOnAMoveOfTheRealFilesIsKept)
{
    const QDir folder(test::dataPath(QStringLiteral("sgf")));
    int files = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.sgf")}, QDir::Files)) {
        const SgfReadResult read = test::readFixture(name);
        if (read.isRefused())
            continue;
        ++files;
        const std::optional<QByteArray> written =
            test::readAndWriteAgain(test::readData(QStringLiteral("sgf/") + name));
        ASSERT_TRUE(written) << name.toStdString();
        const SgfReadResult again = readSgf(*written, "EUC-KR");
        ASSERT_FALSE(again.isRefused()) << name.toStdString();
        const QMap<int, QString> before = commentsByMove(read.game);
        const QMap<int, QString> after = commentsByMove(again.game);
        // A move whose comment was lost yields an empty string from value(). The size check after
        // the loop finds what this loop can't see, a comment on a move that had none before.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString())
                << name.toStdString() << ", move " << it.key();
        EXPECT_EQ(after.size(), before.size()) << name.toStdString();
    }
    // A missing or empty folder would run no pass of the loop and so fail nothing; this count
    // catches that.
    EXPECT_GT(files, 0);
}

TEST(SgfRoundTrip, ServerGameWithCommentsAndAPass)
{
    ServerBoard board;
    // Server lines count from 0 and kibitz lines from 1, so "#  3:" below belongs to "2(B): Pass"
    // and "#  4:" to "3(W): C3".
    board.lines({"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Q16", "1(W): D4", "2(B): Pass", "3(W): C3"});
    expectRoundTrip(writeSgf(board.model, u"#  1: hello [all]\n#  3:  [B PASS]\n#  4: C3?\n"));
}

TEST(SgfRoundTrip, HandicapGameWithCaptures)
{
    ServerBoard board;
    board.host.record().m_strServerKind = QStringLiteral("NNGS"); // captures worked out here
    // The last stone, A19, takes White's A18, whose other neighbours A17 and B18 are already
    // black. The order matters: A19 has no liberty of its own until A18 is gone.
    board.lines({"I: white (0 600 -1) vs black (0 600 -1)", "0(B): Handicap 2", "1(W): A18", "2(B): A17", "3(W): B19",
                 "4(B): B18", "5(W): C19", "6(B): A19"});
    ASSERT_GT(board.model.record().blackPrisoners(), 0);
    expectRoundTrip(writeSgf(board.model, u"#  0: good luck\n#  6: takes\n"));
}

TEST(SgfRoundTrip, ScratchGameWithAUtf8Comment)
{
    test::FakeBoardHost host;
    BoardModel board{host};
    board.becomeScratch();
    for (const auto& [x, y] : {std::pair{3, 3}, {15, 15}, {2, 15}, {15, 2}})
        board.placeStone(x, y, false);
    // The text is "\o/" once C++ has read the literal. The backslash is SGF's escape character, so
    // one written unescaped would vanish on reading and the second writing would differ.
    expectRoundTrip(writeSgf(board, u"#  2: 좋은 수 \\o/\n"));
}

// A file that takes stones off, written, reads back to the same position at
// every entry with the same prisoners, and writes again to the same bytes.
TEST(SgfRoundTrip, AFileThatTakesStonesOffKeepsEveryPosition)
{
    const SgfReadResult read = test::readFixture(QStringLiteral("setup-removals-9x9.sgf"));
    ASSERT_FALSE(read.isRefused());
    const FileGame& game = read.game;
    MoveRecord original;
    replayFileGame(game, original);
    // The kibitz lines carry their own line ends, so they are joined with nothing between them.
    const QByteArray written = writeSgf(original, {game.white, game.whiteRank, game.black, game.blackRank, game.result},
                                        game.kibitzLines.join(QString()));
    // Without a removal in the written text, the comparisons below would prove nothing about AE.
    ASSERT_TRUE(written.contains(";AE["));
    expectRoundTrip(written);

    MoveRecord back;
    replayFileGame(readSgf(written, "EUC-KR").game, back);
    ASSERT_EQ(back.moveCount(), original.moveCount());
    EXPECT_EQ(back.blackPrisoners(), original.blackPrisoners());
    EXPECT_EQ(back.whitePrisoners(), original.whitePrisoners());
    // The shown move is the number of entries applied, so the loop runs from 0, before the first
    // entry, up to and including moveCount(). Equal counts were asserted above because both
    // records are stepped with the same index.
    for (int shown = 0; shown <= original.moveCount(); ++shown) {
        original.setShownMove(shown);
        back.setShownMove(shown);
        ASSERT_EQ(back.shownPosition(), original.shownPosition()) << "at entry " << shown;
    }
}
