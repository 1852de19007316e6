/*
 * Checks how server lines become rows of the results and stored games lists, first through the
 * line parsers and then through the models with recorded server replies. Lines go into a model by
 * addLine and the tests call flush before they read rows. The stored list also has a fresh mark,
 * shared by all its models: a summary line sets it, and the next entry line then starts a new
 * list.
 */
#include "lists/ResultListModel.h"
#include "lists/ResultRow.h"
#include "lists/StoredListModel.h"
#include "lists/StoredRow.h"

#include "ServerLines.h"
#include "server/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kel;
using namespace kel::test;

namespace {

// Turns a row into its column texts in column order, so one comparison covers all of them and also
// the mapping from column number to field.
template <typename Row>
QStringList fields(const Row& row)
{
    QStringList all;
    for (int column = 0; column < Row::ColumnCount; ++column)
        all.append(row.field(column));
    return all;
}

// Columns: file, winner, WR, loser, LR, result, handicap, komi, size, flags.
TEST(ResultLine, CutIntoColumns)
{
    struct Case
    {
        const char* line;
        bool igs;
        QStringList expected;
    };
    // The padding inside the rank brackets is dropped, so "[ 7k ]" gives "7k", and "19x19" is cut
    // to "19". The colour marks (W) and (B) get no column; the result's first letter still tells
    // the winner's colour.
    const Case cases[] = {
        {"kestrel    [ 4k*](W) : hirame5    [ 7k ](B) H 3 K  0.5 19x19 W+Resign 02-11-07 R",
         true,
         {"02-11-07", "kestrel", "4k*", "hirame5", "7k", "W+Resign", "3", "0.5", "19", "R"}},
        {"kestrel    [ 4k*](B) : ashwood    [ 3k*](W) H 0 K  6.5 9x9 B+4.5 27-13-55 F",
         true,
         {"27-13-55", "kestrel", "4k*", "ashwood", "3k*", "B+4.5", "0", "6.5", "9", "F"}},
        // NNGS ends the line with the file and has no flags.
        {"bobby      [ NR ](W) : alice      [ NR ](B) H 0 K 6.5 19x19 W+3.5 202612181442",
         false,
         {"202612181442", "bobby", "NR", "alice", "NR", "W+3.5", "0", "6.5", "19", ""}},
        {"alice      [ NR ](B) : bobby      [ NR ](W) H 0 K 6.5 19x19 B+Time 202612181444",
         false,
         {"202612181444", "alice", "NR", "bobby", "NR", "B+Time", "0", "6.5", "19", ""}},
    };
    for (const Case& c : cases) {
        const auto row = resultline::parse(QString::fromLatin1(c.line), c.igs);
        ASSERT_TRUE(row.has_value()) << c.line;
        EXPECT_EQ(fields(*row), c.expected) << c.line;
    }
    const QString line = u"bobby      [ NR ](W) : alice      [ NR ](B) H 0 K 6.5 19x19 W+3.5 202612181442"_qs;
    // For a line without flags, 70 characters is the shortest accepted length. The cut at 69 ends
    // the file name at "202" and the cut at 70 at "2026", so it is the length that decides and not
    // a missing column.
    EXPECT_FALSE(resultline::parse(line.first(69), false).has_value());
    EXPECT_TRUE(resultline::parse(line.first(70), false).has_value());
}

TEST(ResultRow, RecordNameHasWhiteFirst)
{
    ResultRow row;
    row.winner = u"kestrel"_qs;
    row.loser = u"fenwick"_qs;
    row.file = u"01-21-40"_qs;
    // The winner played black here, so white is the loser and fenwick comes first. With "W+Resign"
    // below the winner is white and the order turns round.
    row.result = u"B+12.5"_qs;
    EXPECT_EQ(row.recordName(), u"fenwick-kestrel-01-21-40"_qs);
    row.result = u"W+Resign"_qs;
    EXPECT_EQ(row.recordName(), u"kestrel-fenwick-01-21-40"_qs);
    // A draw does not tell who had white, so no record name can be formed and the result is empty.
    row.result = u"Jigo"_qs;
    EXPECT_EQ(row.recordName(), QString());
}

TEST(ResultListModel, RealBlocks)
{
    const QStringList igs = blockLines(transcriptLines(u"igs/session-lists.txt"_qs), u"25 File"_qs);
    ResultListModel model;
    for (const QString& line : igs)
        model.addLine(line, true);
    // Flush comes after the last line of the reply and before the rows are counted.
    model.flush();
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.row(0).loser, u"ashwood"_qs);
    EXPECT_EQ(model.row(3).recordName(), u"kestrel-hirame5-02-11-07"_qs);

    // A new reply replaces the rows.
    model.clear();
    const QStringList nngs = blockLines(transcriptLines(u"nngs/12-after-games.log"_qs), u"25 File"_qs);
    for (const QString& line : nngs)
        model.addLine(line, false);
    model.flush();
    ASSERT_EQ(model.rowCount(), 3);
    // The names match those of the "sgf" listing of the same server.
    EXPECT_EQ(model.row(0).recordName(), u"bobby-alice-202612181444"_qs);
    EXPECT_EQ(model.row(1).recordName(), u"alice-bobby-202612181443"_qs);
}

TEST(StoredLine, EntriesAndSummaries)
{
    struct Case
    {
        const char* line;
        bool summary;
        const char* summaryText;
        QList<QStringList> entries; // index, white, black
    };
    // White and black are the first two parts between dashes, whatever follows them. A " (sgf)" at
    // the end of the line puts an "s" after each index, as in "kestrel-hirame5-02-11-07s", and is
    // cut from a summary text. A line with neither a dash nor a summary yields nothing and is no
    // error.
    const Case cases[] = {
        {"ashwood-kestrel      torvald-ashwood",
         false,
         "",
         {{"ashwood-kestrel", "ashwood", "kestrel"}, {"torvald-ashwood", "torvald", "ashwood"}}},
        {"               bobby-alice", false, "", {{"bobby-alice", "bobby", "alice"}}},
        {"kestrel-hirame5-02-11-07       fenwick-kestrel-01-21-40 (sgf)",
         false,
         "",
         {{"kestrel-hirame5-02-11-07s", "kestrel", "hirame5"}, {"fenwick-kestrel-01-21-40s", "fenwick", "kestrel"}}},
        {"      bobby-alice-202612181444      alice-bobby-202612181443 (sgf)",
         false,
         "",
         {{"bobby-alice-202612181444s", "bobby", "alice"}, {"alice-bobby-202612181443s", "alice", "bobby"}}},
        {"Found 3 stored games.", true, "Found 3 stored games.", {}},
        {"There are 3 sgf games. (sgf)", true, "There are 3 sgf games.", {}},
        {"Found 3 completed games. (sgf)", true, "Found 3 completed games.", {}},
        // A remainder without "-", or starting with one, ends the entries.
        {"alice-bobby -carol-dave", false, "", {{"alice-bobby", "alice", "bobby"}}},
        {"nodash", false, "", {}},
        {"", false, "", {}},
    };
    for (const Case& c : cases) {
        const StoredLine parsed = storedline::parse(QString::fromLatin1(c.line));
        EXPECT_EQ(parsed.summary, c.summary) << c.line;
        EXPECT_EQ(parsed.summaryText, QString::fromLatin1(c.summaryText)) << c.line;
        QList<QStringList> entries;
        for (const StoredRow& row : parsed.entries)
            entries.append(fields(row));
        EXPECT_EQ(entries, c.entries) << c.line;
    }
}

TEST(StoredKind, ByIndexAndOwnName)
{
    const auto kind = [](const char* index, const char* white, const char* black) {
        return storedKind({QString::fromLatin1(index), QString::fromLatin1(white), QString::fromLatin1(black)},
                          u"ashwood"_qs);
    };
    // An index with more than the two names is a record, and a final "s" makes it an sgf record.
    // With just two names, the own name on either side makes the game an own one; hamlin-kestrel
    // has ashwood on neither side.
    EXPECT_EQ(kind("kestrel-hirame5-02-11-07", "kestrel", "hirame5"), StoredKind::IndexedRecord);
    EXPECT_EQ(kind("ashwood-kestrel", "ashwood", "kestrel"), StoredKind::OwnStored);
    EXPECT_EQ(kind("torvald-ashwood", "torvald", "ashwood"), StoredKind::OwnStored);
    EXPECT_EQ(kind("hamlin-kestrel", "hamlin", "kestrel"), StoredKind::OtherStored);
    EXPECT_EQ(kind("kestrel-hirame5-02-11-07s", "kestrel", "hirame5"), StoredKind::SgfRecord);
}

class StoredListModelTest : public testing::Test
{
protected:
    // The fresh mark is static and outlives each model, so it is set before and after each test;
    // otherwise the result would depend on which test ran earlier.
    void SetUp() override { StoredListModel::setFresh(true); }
    void TearDown() override { StoredListModel::setFresh(true); }
};

TEST_F(StoredListModelTest, TwoEntriesOnOneLineSecondOnTop)
{
    StoredListModel model;
    EXPECT_EQ(model.addLine(u"ashwood-kestrel      torvald-ashwood"), QString());
    model.flush();
    ASSERT_EQ(model.rowCount(), 2);
    // Each entry goes in at the top, so the right-hand one of the line ends above the left-hand
    // one.
    EXPECT_EQ(model.row(0).index, u"torvald-ashwood"_qs);
    EXPECT_EQ(model.row(1).index, u"ashwood-kestrel"_qs);
}

TEST_F(StoredListModelTest, SummaryLeavesEntriesUntilTheNextEntryLine)
{
    StoredListModel model;
    for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 18)) {
        // addLine hands a summary's text back to the caller and adds no row for it; for an entry
        // line it returns an empty string.
        const QString summary = model.addLine(line);
        if (line.startsWith(u"Found")) {
            EXPECT_EQ(summary, u"Found 3 stored games."_qs);
        }
    }
    model.flush();
    EXPECT_EQ(model.rowCount(), 3);
    // The summary has set the mark but the three rows are still there. The first sgf entry below
    // clears them, which is why the count is 3 again and not 6.
    EXPECT_TRUE(StoredListModel::isFresh());

    // The sgf reply (code 43, with " (sgf)" added) starts a new list.
    for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 43))
        model.addLine(line + u" (sgf)"_qs);
    model.flush();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.row(0).index, u"kestrel-gunkan-28-19-02s"_qs);
}

TEST_F(StoredListModelTest, OneFreshMarkForTheWholeProgram)
{
    StoredListModel first;
    StoredListModel second;
    first.addLine(u"ashwood-kestrel");
    first.flush();
    second.addLine(u"Found 1 stored games.");
    // The mark was cleared by the entry in first and is set again by the summary that second
    // received.
    EXPECT_TRUE(StoredListModel::isFresh());
    // The summary came to the other window: this one starts anew all the same.
    first.addLine(u"hamlin-kestrel");
    first.flush();
    // One row is left: ashwood-kestrel was dropped when hamlin-kestrel arrived, and that entry
    // used up the mark.
    ASSERT_EQ(first.rowCount(), 1);
    EXPECT_EQ(first.row(0).index, u"hamlin-kestrel"_qs);
    EXPECT_FALSE(StoredListModel::isFresh());
}

TEST_F(StoredListModelTest, RealNngsReplies)
{
    StoredListModel model;
    // What the dispatcher and the information-line interpreter hand over.
    model.addLine(u"bobby-alice");
    // This summary ends the first list, so bobby-alice is gone once the sgf entries come in and
    // the final count is 3.
    model.addLine(u"Found 1 stored games.");
    model.flush();
    ASSERT_EQ(model.rowCount(), 1);
    const QStringList lines = transcriptLines(u"nngs/12-after-games.log"_qs);
    const qsizetype listing = lines.indexOf(u"9 Completed games for alice:"_qs);
    ASSERT_GE(listing, 0);
    // The loop takes the lines after the heading up to the first one without a dash, so the
    // transcript has to hold such a line after the listing. mid(2) cuts off the leading "9 " code,
    // and the suffix marks the entries as sgf records.
    for (qsizetype i = listing + 1; lines[i].contains(u'-'); ++i)
        model.addLine(lines[i].mid(2) + u" (sgf)"_qs);
    model.flush();
    ASSERT_EQ(model.rowCount(), 3);
    // Entries pile up from the top, so row 0 is the listing's last entry and row 2 its first.
    EXPECT_EQ(model.row(0).index, u"bobby-alice-202612181442s"_qs);
    EXPECT_EQ(model.row(2).index, u"bobby-alice-202612181444s"_qs);
}

} // namespace
