/*
 * Feeds the lines of who replies into WhoModel and checks the tree that results: groups at the
 * top, rank nodes below them, players below the ranks. Lines go in through addLine() and wait
 * there as a batch. The batch shows when the trailer arrives, when commit() is called or once the
 * event loop runs, and of these only the trailer sorts the players. A header line empties the tree
 * for the next reply, so how much of a reply a test feeds decides what it sees.
 */
#include "lists/WhoModel.h"

#include "WhoLines.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kel {
namespace {

using namespace who;

// The texts keep the model's row order, so callers can check sorting with them.
QStringList displays(const WhoModel& model, int node)
{
    QStringList texts;
    for (const WhoModel::Entry& entry : model.players(node))
        texts.append(entry.display);
    return texts;
}

// Does not commit: without a trailer among the lines the players stay pending.
void feed(WhoModel& model, const QStringList& lines)
{
    for (const QString& line : lines)
        model.addLine(line);
}

TEST(WhoModelTest, HasTheFixedNodesAlwaysExpandable)
{
    WhoModel model;
    // The tester rechecks indexes, parents and signals as the model changes and aborts at the
    // first inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 7);
    QStringList groups, ranks;
    for (int g = 0; g < 7; ++g) {
        const QModelIndex group = model.index(g, 0);
        groups.append(group.data().toString());
        EXPECT_TRUE(model.hasChildren(group));
        for (int r = 0; r < model.rowCount(group); ++r) {
            const QModelIndex rank = model.index(r, 0, group);
            ranks.append(rank.data().toString());
            // No player has been added yet, so this cannot come from a count of rows.
            EXPECT_TRUE(model.hasChildren(rank));
            EXPECT_EQ(model.parent(rank), group);
            // Node numbers run on without a gap inside a group, in row order.
            EXPECT_EQ(WhoModel::nodeOf(rank), firstRankOf(g) + r);
            EXPECT_EQ(rank.data(WhoModel::IconRole).toInt(), int(WhoIcon::Folder));
        }
    }
    EXPECT_EQ(groups,
              (QStringList{"High Dan", "Low Dan", "High Kyu", "Middle Kyu", "Low Kyu", "Beginner", "Not Rated"}));
    // 9 dan ranks, 30 kyu ranks, NR and GST make 41. Dan counts down and kyu up, so index 9 is 1k
    // and index 18 is 10k.
    ASSERT_EQ(ranks.size(), 41);
    EXPECT_EQ(ranks.first(6), (QStringList{" 9d", " 8d", " 7d", " 6d", " 5d", " 4d"}));
    EXPECT_EQ(ranks.mid(9, 2), (QStringList{" 1k", " 2k"}));
    EXPECT_EQ(ranks.mid(18, 2), (QStringList{"10k", "11k"}));
    EXPECT_EQ(ranks.last(3), (QStringList{"30k", " NR", "GST"}));
}

TEST(WhoModelTest, NngsReplyFillsNotRatedSorted)
{
    WhoModel model;
    feed(model, test::NngsWhoLines);
    // The reply names bobby first; alice leads because the trailer sorted them.
    EXPECT_EQ(displays(model, NotRatedNode), (QStringList{"alice        ( 0s Idle)", "bobby        ( 0s Idle)"}));
    EXPECT_EQ(model.playerCount(), 2);
}

TEST(WhoModelTest, IgsReplyFilesEveryNamedPlayer)
{
    WhoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList lines = test::igsWhoLines();
    ASSERT_GT(lines.size(), 800);
    feed(model, lines);

    // Every half with a name in its column is listed: count them from the lines.
    int named = 0;
    // A half counts if it has at least 32 characters and column 12, where the name starts, is not
    // blank.
    for (const QString& line : lines)
        if (whoLineKind(line) == WhoLineKind::Entries)
            for (QStringView half : {leftWhoHalf(line), rightWhoHalf(line)})
                named += half.size() >= 32 && half.at(12) != u' ';
    EXPECT_EQ(model.playerCount(), named);
    // 855 entry lines of two halves allow 1710 names at most, so nearly all halves must be filled.
    EXPECT_GT(named, 1600);

    // Guests under "GST", never under " NR"; "*" after the rank shows on the name.
    for (const QString& text : displays(model, NotRatedNode))
        EXPECT_FALSE(text.contains(u"guest")) << qPrintable(text);
    EXPECT_GT(displays(model, GuestNode).size(), 100);
    EXPECT_TRUE(displays(model, kyuNode(11)).contains(u"gocart*      ( 1m Idle)"));
    EXPECT_TRUE(displays(model, danNode(3)).contains(u"kisaragi16*  ( 3m Idle)"));

    // The trailer sorted each node case-insensitively.
    for (int node = FirstDan; node < NodeCount; ++node) {
        const QStringList texts = displays(model, node);
        // Comparing neighbours is enough; texts that differ only in case may stand in either
        // order.
        for (int i = 1; i < texts.size(); ++i)
            EXPECT_LE(texts[i - 1].compare(texts[i], Qt::CaseInsensitive), 0);
    }
}

TEST(WhoModelTest, AddsInBatchesNotALineAtATime)
{
    WhoModel model;
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    const QStringList lines = test::igsWhoLines();
    // Nothing runs the event loop between these calls, so the batch stays pending until the
    // trailer.
    feed(model, lines.first(lines.size() - 1));
    EXPECT_EQ(inserts.count(), 0); // nothing shows before the batch ends
    model.addLine(lines.last());   // the trailer
    // At most one insertion per rank node, however many players it gets.
    EXPECT_LE(inserts.count(), RankCount);
    EXPECT_GT(model.playerCount(), 1600);
}

TEST(WhoModelTest, LinesBeforeTheTrailerShowOnceTheEventLoopRuns)
{
    WhoModel model;
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    feed(model, test::NngsWhoLines.first(2));
    EXPECT_EQ(model.playerCount(), 0);
    // wait() runs the event loop, which lets the batch through without trailer or commit(); 5000
    // ms is only the upper limit.
    ASSERT_TRUE(inserts.wait(5000));
    EXPECT_EQ(model.playerCount(), 2);
    // In arrival order until a trailer sorts them.
    EXPECT_EQ(displays(model, NotRatedNode), (QStringList{"bobby        ( 0s Idle)", "alice        ( 0s Idle)"}));
}

TEST(WhoModelTest, HeaderEmptiesTheTreeAndKeepsTheNodes)
{
    WhoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    feed(model, test::igsWhoLines());
    model.addLine(test::NngsWhoLines[0]);
    EXPECT_EQ(model.playerCount(), 0);
    EXPECT_EQ(model.rowCount(), 7);
    feed(model, test::NngsWhoLines);
    EXPECT_EQ(model.playerCount(), 2);
}

TEST(WhoModelTest, SortingKeepsASelectedPlayer)
{
    WhoModel model;
    feed(model, test::NngsWhoLines.first(2));
    // No trailer was fed, so commit() puts bobby in row 0 and alice in row 1, as they arrived.
    model.commit();
    const QPersistentModelIndex bobby = model.index(0, 0, model.nodeIndex(NotRatedNode));
    ASSERT_EQ(bobby.data().toString(), u"bobby        ( 0s Idle)");
    // The sort moves bobby from row 0 to row 1. A persistent index follows only if the model
    // updates it together with the rows.
    model.addLine(test::NngsWhoLines[2]);
    EXPECT_EQ(bobby.row(), 1);
    EXPECT_EQ(bobby.data().toString(), u"bobby        ( 0s Idle)");
    EXPECT_EQ(bobby.data(WhoModel::IconRole).toInt(), int(WhoIcon::Player));
}

TEST(WhoModelTest, LookingPlayersHaveTheirOwnIcon)
{
    WhoModel model;
    // The flag in front differs: ! in the left half, Q in the right. The star after 6d and 4k does
    // not change the rank node.
    model.addLine(u"  ! --   -- AAA111      7s     6d*|  Q  --   -- tw55        3m     4k*");
    model.commit();
    EXPECT_EQ(model.index(0, 0, model.nodeIndex(danNode(6))).data(WhoModel::IconRole).toInt(),
              int(WhoIcon::LookingPlayer));
    EXPECT_EQ(model.index(0, 0, model.nodeIndex(kyuNode(4))).data(WhoModel::IconRole).toInt(), int(WhoIcon::Player));
}

TEST(WhoModelTest, OtherLinesAddNothing)
{
    WhoModel model;
    // A left half without the bar and a right half is not taken as an entry.
    model.addLine(u" Q  --   -- bobby       0s     NR");
    model.addLine(u"");
    model.commit();
    EXPECT_EQ(model.playerCount(), 0);
}

} // namespace
} // namespace kel
