// The main line of every real file the independent reader (GNU Go) loads,
// replayed through our rules, ends in the position GNU Go reaches. Its
// positions are in tests/data/sgf/gnugo-positions.txt, written by
// scripts/sgf-gnugo-positions.sh.
#include "SgfFixtures.h"

#include "board/BoardModel.h"
#include "board/FakeBoardHost.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

struct OraclePosition
{
    QString file;
    int size = 19;
    QStringList black;
    QStringList white;
};

QList<OraclePosition> oraclePositions()
{
    QList<OraclePosition> positions;
    const QString text = QString::fromUtf8(test::readData(QStringLiteral("sgf/gnugo-positions.txt")));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (line.startsWith(u'#') || fields.size() != 4)
            continue; // a comment, or a file GNU Go refuses
        positions.append({fields[0], fields[1].toInt(), fields[2].split(u' ', Qt::SkipEmptyParts),
                          fields[3].split(u' ', Qt::SkipEmptyParts)});
    }
    return positions;
}

// "D4": columns from A without I, rows from the bottom.
QString gtpPoint(int x, int y, int size)
{
    const char columns[] = "ABCDEFGHJKLMNOPQRST";
    return QChar::fromLatin1(columns[x]) + QString::number(size - y);
}

// A board's record has no entry that takes stones off without a capture:
// the stones a file removes with AE stay on the board (and the board is
// marked as not keeping all of the file).
bool removesStonesInItsMainLine(const QString& file)
{
    return file == u"q5go-captures-tutorial.sgf";
}

TEST(SgfOracle, EveryFileGnuGoLoadsEndsInGnuGosPosition)
{
    const QList<OraclePosition> positions = oraclePositions();
    ASSERT_GE(positions.size(), 40);
    for (const OraclePosition& expected : positions) {
        SCOPED_TRACE(expected.file.toStdString());
        if (removesStonesInItsMainLine(expected.file))
            continue;
        const SgfReadResult read = test::readFixture(expected.file);
        ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
        if (!expected.file.startsWith(u"malformed"))
            EXPECT_TRUE(read.notices.isEmpty()) << read.notices.join(u'\n').toStdString();
        test::FakeBoardHost host;
        BoardModel board(host);
        board.loadFileGame(read.game, expected.file);
        board.toEnd();
        const MoveRecord& record = board.record();
        ASSERT_EQ(record.boardSize(), expected.size);
        const MoveRecord::PointGrid position = record.shownPosition();
        QStringList black, white;
        // GNU Go lists rows from the top, each from the left.
        for (int y = 0; y < expected.size; ++y)
            for (int x = 0; x < expected.size; ++x) {
                if (position[x][y] == kBlack)
                    black.append(gtpPoint(x, y, expected.size));
                else if (position[x][y] == kWhite)
                    white.append(gtpPoint(x, y, expected.size));
            }
        EXPECT_EQ(black.join(u' '), expected.black.join(u' '));
        EXPECT_EQ(white.join(u' '), expected.white.join(u' '));
    }
}

} // namespace
} // namespace kel
