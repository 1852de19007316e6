/*
 * Checks how a line of the games reply is cut into the columns of a GameRow, and how
 * GamesListModel gathers, empties and sorts such rows. The cutting depends on the exact spacing,
 * so the sample lines must keep their padding. Rows given to the model wait until flush() or the
 * event loop puts them in, while a header line empties the list at once.
 */
#include "lists/GameRow.h"
#include "lists/GamesListModel.h"

#include "ServerLines.h"
#include "server/QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace kel;
using namespace kel::test;

namespace {

// Collects the columns in order, so that a row can be compared as a whole and a failure prints all
// of it.
QStringList fields(const GameRow& row)
{
    QStringList all;
    for (int column = 0; column < GameRow::ColumnCount; ++column)
        all.append(row.field(column));
    return all;
}

// Columns: number, white, WR, black, BR, move, observers, size, handicap, komi, byo-yomi, flags.
TEST(GameLine, CutIntoColumns)
{
    struct Case
    {
        const char* line;
        QStringList expected;
    };
    // Number and rank keep their padding: "[ 9]" gives "  9" and the rank " NR " stays four
    // characters wide. Names and the other numbers are trimmed, so "(  3" gives "3". The observers
    // stand last in the line but come right after the move: "(164 ..." and "(  1)" give "164",
    // "1".
    const Case cases[] = {
        {"[203]     rivulet [ 1k*] vs.    Tadokoro [ 1d*] (164   19  0  0.5 10  I) (  1)",
         {"203", "rivulet", " 1k*", "Tadokoro", " 1d*", "164", "1", "19", "0", "0.5", "10", "I"}},
        {"[ 9]     torvald [ NR ] vs.   guest4417 [ NR ] (  3   13  0  6.5 10 FI) (  0)",
         {"  9", "torvald", " NR ", "guest4417", " NR ", "3", "0", "13", "0", "6.5", "10", "FI"}},
        {"[256]     sentoki [ 2d*] vs.      hamlin [ 2d*] (233   19  0 -5.5 15  I) (  4)",
         {"256", "sentoki", " 2d*", "hamlin", " 2d*", "233", "4", "19", "0", "-5.5", "15", "I"}},
        {"[300]     kansai2 [ 9p ] vs.     kansai2 [ 9p ] (101   19  0  6.5  1  I) (213)",
         {"300", "kansai2", " 9p ", "kansai2", " 9p ", "101", "213", "19", "0", "6.5", "1", "I"}},
        // The WING test data's rank without its leading blank.
        {"[53]   Tellmepls [ 4k*] vs.  masakazu48 [4k ] (272   19  0  0.5 10  I) (  0)",
         {" 53", "Tellmepls", " 4k*", "masakazu48", " 4k ", "272", "0", "19", "0", "0.5", "10", "I"}},
        // NNGS.
        {"[ 1]       bobby [ NR ] vs.       alice [ NR ] ( 12   19  0  6.5 10 FI) (  2)",
         {"  1", "bobby", " NR ", "alice", " NR ", "12", "2", "19", "0", "6.5", "10", "FI"}},
        // Marks missing: the fields that end at them stay empty.
        {"203      rivulet   1k*  vs.    Tadokoro   1d*   164   19  0  0.5 10  I      1      ",
         {"   ", "", "    ", "", "    ", "Tadokoro", "", "1d*", "164", "19", "0", ""}},
    };
    for (const Case& c : cases) {
        const auto row = gameline::parse(QString::fromLatin1(c.line));
        // Has to stop the test on a failed parse, because the row is dereferenced next.
        ASSERT_TRUE(row.has_value()) << c.line;
        EXPECT_EQ(fields(*row), c.expected) << c.line;
    }
}

TEST(GameLine, ShortLinesGiveNoRow)
{
    const QString line = u"[ 7]     quarrel [11k*] vs.    pinewood [13k*] (211   19  2  0.5 10  I) (  0)"_qs;
    // Guards the sample itself, as the limits below count from its length. Without the closing
    // bracket, at 76 characters, the line still gives a row; at 75 the observer digit is gone too
    // and it gives none.
    ASSERT_EQ(line.size(), 77);
    EXPECT_TRUE(gameline::parse(line.first(76)).has_value());
    EXPECT_FALSE(gameline::parse(line.first(75)).has_value());
}

TEST(GameLine, PlayersNamedWhiteAndBlackMakeNoHeader)
{
    EXPECT_TRUE(gameline::isHeader(u"[##]  white name [ rk ]      black name [ rk ] (Move size H Komi BY FR) (###)"));
    // Both names begin with the words that stand in the header, so looking for "white" and "black"
    // alone would take this game for one.
    const QString game = u"[ 12]   whitefang [ 3k*] vs.   blackhole [ 2k ] ( 40   19  0  6.5 10  I) (  0)"_qs;
    EXPECT_FALSE(gameline::isHeader(game));
    GamesListModel model;
    model.addLine(game);
    model.flush();
    // Taken for a header, the line would have left the list empty.
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(GamesListModel, HeaderEmptiesTheListEvenWithoutGames)
{
    GamesListModel model;
    model.addLine(u"[ 1]       bobby [ NR ] vs.       alice [ NR ] ( 12   19  0  6.5 10 FI) (  2)");
    model.flush();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.addLine(u"[##]  white name [ rk ]      black name [ rk ] (Move size H Komi BY FR) (###)"));
    // No flush() is needed here: the header takes the old rows out at once, so a reply without
    // games still leaves an empty list.
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(GamesListModel, RowsWaitingForTheEventLoopGoInTogether)
{
    GamesListModel model;
    int insertions = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    const QStringList lines = linesWithCode(transcriptLines(u"igs/captured/04-games-list.raw"_qs), 7);
    for (const QString& line : lines)
        model.addLine(line);
    // Nothing goes in while the lines arrive; the rows appear when the event loop runs.
    EXPECT_EQ(model.rowCount(), 0);
    QCoreApplication::processEvents();
    // One insertion for the whole reply, so attached views are updated once and not 302 times.
    EXPECT_EQ(insertions, 1);
    // Row 301 is the bottom one, so the values below belong to the line that the server sent
    // first.
    EXPECT_EQ(model.rowCount(), 302);
    // The server's last line on top.
    EXPECT_EQ(model.row(301).number, u"102"_qs);
    EXPECT_EQ(model.row(301).white, u"okakan106"_qs);
    EXPECT_EQ(model.row(301).observers, u"1"_qs);
}

TEST(GamesListModel, RealReplySortedByColumn)
{
    GamesListModel model;
    for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 7))
        model.addLine(line);
    model.flush();
    ASSERT_EQ(model.rowCount(), 10);

    // The numbers are compared by value. Their padding does not matter, and 300 comes after 9.
    model.sortByColumn(GamesListModel::Number);
    EXPECT_EQ(model.row(0).number, u"  7"_qs);
    EXPECT_EQ(model.row(1).number, u"  9"_qs);
    EXPECT_EQ(model.row(9).number, u"300"_qs);

    // Komi 0.5 sorts with komi 0, before 5.5 and 6.5; -5.5 as 0.
    model.sortByColumn(GamesListModel::Komi);
    QStringList komi;
    for (int r = 0; r < model.rowCount(); ++r)
        komi.append(model.row(r).komi);
    // Five rows with a komi that counts as 0 come first, at 0 to 4, then the single 5.5 at 5, then
    // four times 6.5, which makes up the ten rows.
    EXPECT_EQ(komi.indexOf(u"5.5"_qs), 5);
    EXPECT_EQ(komi.mid(6), (QStringList{"6.5", "6.5", "6.5", "6.5"}));

    // Twice by WR: the strongest white player first.
    model.sortByColumn(GamesListModel::WhiteRank);
    EXPECT_EQ(model.row(0).white, u"torvald"_qs);
    // Sorting again by the same column turns the order round: torvald, whose NR is the lowest
    // rank, gives way to the 9p player kansai2.
    model.sortByColumn(GamesListModel::WhiteRank);
    EXPECT_EQ(model.row(0).white, u"kansai2"_qs);
    EXPECT_EQ(model.row(1).white, u"sorano"_qs);
    EXPECT_EQ(model.sortDirection(GamesListModel::WhiteRank), 1);
}

TEST(GamesListModel, RealNngsLines)
{
    GamesListModel model;
    for (const QString& line : linesWithCode(transcriptLines(u"nngs/07-game-scored.C-carol.log"_qs), 7))
        model.addLine(line);
    model.flush();
    // Row 0 is read below, so an empty list must end the test here.
    ASSERT_GE(model.rowCount(), 1);
    EXPECT_EQ(model.row(0).white, u"bobby"_qs);
    EXPECT_EQ(model.row(0).black, u"alice"_qs);
    EXPECT_EQ(model.row(0).flags, u"FI"_qs);
}

} // namespace
