// The main lines of the real files, replayed through our rules, show the
// positions two independent readers show. GNU Go gives the end position of
// every file it loads (tests/data/sgf/gnugo-positions.txt, written by
// scripts/sgf-gnugo-positions.sh); its loadsgf does not apply AE, so the
// files that take stones off are checked against sgf2dg instead, at every
// move on the way (tests/data/sgf/sgf2dg-positions.txt, written by
// scripts/sgf-sgf2dg-positions.sh).
#include "SgfFixtures.h"

#include "board/BoardModel.h"
#include "board/FakeBoardHost.h"
#include "support/TestData.h"

#include <QSet>

#include <gtest/gtest.h>

namespace kel {
namespace {

struct OraclePosition
{
    QString file;
    QString move; // the move the position comes before, or "end"
    int size = 19;
    QString black;
    QString white;
};

// The lines "FILE <tab> [MOVE <tab>] SIZE <tab> black <tab> white" of a data file.
QList<OraclePosition> oraclePositions(const QString& dataFile, bool withMove)
{
    QList<OraclePosition> positions;
    const QString text = QString::fromUtf8(test::readData(QStringLiteral("sgf/") + dataFile));
    const int fieldCount = withMove ? 5 : 4;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList fields = line.split(u'\t');
        if (line.startsWith(u'#') || fields.size() != fieldCount)
            continue; // a comment, or a file the reader refuses
        const QString move = withMove ? fields.takeAt(1) : QStringLiteral("end");
        positions.append({fields[0], move, fields[1].toInt(), fields[2], fields[3]});
    }
    return positions;
}

// "D4": columns from A without I, rows from the bottom.
QString gtpPoint(int x, int y, int size)
{
    const char columns[] = "ABCDEFGHJKLMNOPQRST";
    return QChar::fromLatin1(columns[x]) + QString::number(size - y);
}

// The stones of the shown position as both readers list them: rows from the
// top, each from the left.
std::pair<QString, QString> shownStones(const MoveRecord& record)
{
    const MoveRecord::PointGrid position = record.shownPosition();
    const int size = record.boardSize();
    QStringList black, white;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (position[x][y] == kBlack)
                black.append(gtpPoint(x, y, size));
            else if (position[x][y] == kWhite)
                white.append(gtpPoint(x, y, size));
        }
    return {black.join(u' '), white.join(u' ')};
}

bool removesStones(const FileGame& game)
{
    return std::any_of(game.entries.cbegin(), game.entries.cend(),
                       [](const FileGame::Entry& e) { return e.colour == kRemoval; });
}

// The record entry of the file's move n (counted from 1, passes included).
int entryOfMove(const FileGame& game, int n)
{
    for (int i = 0; i < game.entries.size(); ++i)
        if (game.entries[i].placing == FileGame::Placing::Move && --n == 0)
            return i;
    return -1;
}

struct LoadedFile
{
    test::FakeBoardHost host;
    BoardModel board{host};
    SgfReadResult read;

    explicit LoadedFile(const QString& file) : read(test::readFixture(file))
    {
        if (!read.isRefused())
            board.loadFileGame(read.game, file);
    }
};

TEST(SgfOracle, EveryFileGnuGoLoadsEndsInGnuGosPosition)
{
    const QList<OraclePosition> positions = oraclePositions(QStringLiteral("gnugo-positions.txt"), false);
    QSet<QString> checkedBySgf2dg;
    for (const OraclePosition& p : oraclePositions(QStringLiteral("sgf2dg-positions.txt"), true))
        checkedBySgf2dg.insert(p.file);
    ASSERT_GE(positions.size(), 40);
    for (const OraclePosition& expected : positions) {
        SCOPED_TRACE(expected.file.toStdString());
        LoadedFile loaded(expected.file);
        ASSERT_FALSE(loaded.read.isRefused()) << loaded.read.refusal.toStdString();
        if (!expected.file.startsWith(u"malformed")) {
            EXPECT_TRUE(loaded.read.notices.isEmpty()) << loaded.read.notices.join(u'\n').toStdString();
        }
        if (removesStones(loaded.read.game)) {
            EXPECT_TRUE(checkedBySgf2dg.contains(expected.file));
            continue;
        }
        loaded.board.toEnd();
        ASSERT_EQ(loaded.board.record().boardSize(), expected.size);
        const auto [black, white] = shownStones(loaded.board.record());
        EXPECT_EQ(black.toStdString(), expected.black.toStdString());
        EXPECT_EQ(white.toStdString(), expected.white.toStdString());
    }
}

// The record shows sgf2dg's position before each of the file's moves and at
// its end; stepping through it to the end and back again counts no prisoner
// for the stones the file took off.
TEST(SgfOracle, FilesThatTakeStonesOffShowSgf2dgsPositionsOnTheWay)
{
    const QList<OraclePosition> positions = oraclePositions(QStringLiteral("sgf2dg-positions.txt"), true);
    ASSERT_GE(positions.size(), 100);
    for (qsizetype first = 0, next = 0; first < positions.size(); first = next) {
        const QString file = positions[first].file;
        SCOPED_TRACE(file.toStdString());
        LoadedFile loaded(file);
        ASSERT_FALSE(loaded.read.isRefused()) << loaded.read.refusal.toStdString();
        BoardModel& board = loaded.board;
        const MoveRecord& record = board.record();
        const int startBlack = record.shownBlackPrisoners();
        const int startWhite = record.shownWhitePrisoners();
        for (next = first; next < positions.size() && positions[next].file == file; ++next) {
            const OraclePosition& expected = positions[next];
            SCOPED_TRACE("before move " + expected.move.toStdString());
            MoveRecord shown = record;
            shown.setShownMove(expected.move == u"end" ? record.moveCount()
                                                       : entryOfMove(loaded.read.game, expected.move.toInt()));
            ASSERT_EQ(shown.boardSize(), expected.size);
            const auto [black, white] = shownStones(shown);
            EXPECT_EQ(black.toStdString(), expected.black.toStdString());
            EXPECT_EQ(white.toStdString(), expected.white.toStdString());
        }
        while (board.canStepForward())
            board.stepForward();
        EXPECT_EQ(record.shownBlackPrisoners(), record.blackPrisoners());
        EXPECT_EQ(record.shownWhitePrisoners(), record.whitePrisoners());
        while (board.canStepBack())
            board.stepBack();
        EXPECT_EQ(record.shownBlackPrisoners(), startBlack);
        EXPECT_EQ(record.shownWhitePrisoners(), startWhite);
    }
}

} // namespace
} // namespace kel
