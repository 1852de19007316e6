/*
 * Checks how add, update, remove and ok change the notify list and what they send to the server.
 * Each test runs the commands on a fake link and a real list model, then compares two things: the
 * rows as text and the log of traffic. Log entries read "send:" plus the command or "pause:" plus
 * milliseconds, in the order they happened, so tests clear the log after their setup to see one
 * step alone.
 */
#include "lists/NotifyCommands.h"
#include "lists/NotifyList.h"

#include "server/ServerFakes.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using kel::NotifyCommands;
using kel::NotifyList;
using kel::test::EventLog;
using kel::test::FakeServerLink;

// The commands and the model tester both refer to the list, so the list is declared before them
// and outlives them. The tester watches from the empty list on and aborts the run if a change
// breaks the model's rules.
struct NotifyFixture
{
    NotifyFixture() { kel::test::logTraffic(link, log); }

    // "name status" for each row, top first, the selected one marked "*".
    QStringList rows() const
    {
        QStringList out;
        for (int row = 0; row < list.rowCount(); ++row)
            out << (row == list.selected() ? QStringLiteral("*") : QString()) + list.name(row) + u'|' +
                       list.status(row);
        return out;
    }

    FakeServerLink link;
    EventLog log;
    NotifyList list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    NotifyCommands commands{link, list};
};

TEST(NotifyList, ShowsTwoColumnsWithTheirTitles)
{
    NotifyFixture f;
    f.commands.add(QStringLiteral("kestrel"));
    EXPECT_EQ(f.list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("User ID"));
    EXPECT_EQ(f.list.headerData(1, Qt::Horizontal).toString(), QStringLiteral("On/Off"));
    EXPECT_EQ(f.list.data(f.list.index(0, 0)).toString(), QStringLiteral("kestrel"));
    EXPECT_EQ(f.list.data(f.list.index(0, 1)).toString(), QStringLiteral(" ??? "));
}

TEST(NotifyCommands, AddPutsNewNamesOnTopAndAsksOnce)
{
    NotifyFixture f;
    // Names are trimmed before they are listed and sent, and a name of blanks alone adds no row
    // and sends nothing.
    f.commands.add(QStringLiteral("  kestrel "));
    f.commands.add(QStringLiteral("lindqvist"));
    f.commands.add(QStringLiteral("   "));
    EXPECT_EQ(f.rows(), (QStringList{"*lindqvist| ??? ", "kestrel| ??? "}));
    EXPECT_EQ(f.log, (QStringList{"send:notify kestrel", "send:notify lindqvist"}));

    // Listed already: waits again and is selected, nothing is sent.
    f.list.setPlayerStatus(QStringLiteral("kestrel"), NotifyList::OnLine);
    // The row keeps its place instead of moving to the top, and its On Line status falls back to
    // waiting.
    f.commands.add(QStringLiteral("kestrel"));
    EXPECT_EQ(f.rows(), (QStringList{"lindqvist| ??? ", "*kestrel| ??? "}));
    EXPECT_EQ(f.log.size(), 2);
}

TEST(NotifyCommands, UpdateAsksTwiceUnlessThePlayerWasOnLine)
{
    struct Case
    {
        QString status;
        QStringList expected;
    };
    for (const Case& c : {Case{NotifyList::Waiting, {"send:notify kestrel", "pause:400", "send:notify kestrel"}},
                          Case{NotifyList::NotOn, {"send:notify kestrel", "pause:400", "send:notify kestrel"}},
                          Case{NotifyList::OnLine, {"send:notify kestrel"}}}) {
        NotifyFixture f;
        f.commands.add(QStringLiteral("kestrel"));
        f.list.setStatus(0, c.status);
        f.log.clear();
        // The sent list is emptied along with the log, so that first() below is the first send of
        // the update and not the one made by add.
        f.link.sent.clear();
        f.commands.update();
        EXPECT_EQ(f.log, c.expected) << c.status.toStdString();
        // The pause is attached to the first of the two sends and holds back the second; a single
        // send carries a pause of 0.
        EXPECT_EQ(f.link.sent.first().pauseAfterMs, c.expected.size() > 1 ? 400 : 0);
        EXPECT_EQ(f.list.status(0), NotifyList::Waiting);
    }
}

TEST(NotifyCommands, RemoveTellsTheServerUnlessOnLineAndMovesTheSelection)
{
    NotifyFixture f;
    // Each name goes on top, so adding carol, bobby, alice gives alice at row 0, bobby at 1 and
    // carol at 2.
    for (const char* name : {"carol", "bobby", "alice"})
        f.commands.add(QLatin1String(name));
    f.list.setPlayerStatus(QStringLiteral("bobby"), NotifyList::OnLine);
    f.log.clear();

    f.list.select(1); // bobby, on line: nothing is sent
    f.commands.remove();
    // Removing row 1 moves carol up into row 1, so the selection keeps its number but names
    // another player.
    EXPECT_EQ(f.rows(), (QStringList{"alice| ??? ", "*carol| ??? "})) << "the row after it";
    EXPECT_TRUE(f.log.isEmpty());

    f.commands.remove(); // carol, the last row
    EXPECT_EQ(f.rows(), QStringList{"*alice| ??? "}) << "the new last row";
    f.commands.remove();
    EXPECT_TRUE(f.rows().isEmpty());
    EXPECT_EQ(f.list.selected(), -1);
    EXPECT_EQ(f.log, (QStringList{"send:notify carol", "send:notify alice"}));
}

TEST(NotifyCommands, NothingIsDoneWithoutASelectedRow)
{
    NotifyFixture f;
    f.commands.update();
    f.commands.remove();
    f.commands.add(QStringLiteral("kestrel"));
    // Adding kestrel selected its row, so the selection has to be taken away before the second
    // half can test a filled list with no selected row.
    f.list.select(-1);
    f.log.clear();
    f.commands.update();
    f.commands.remove();
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(f.rows(), QStringList{"kestrel| ??? "});
    f.list.select(7);
    EXPECT_EQ(f.list.selected(), -1) << "a row out of range selects none";
}

TEST(NotifyCommands, OkAsksForTheServersList)
{
    NotifyFixture f;
    f.commands.ok();
    EXPECT_EQ(f.log, QStringList{"send:notify"});
}

TEST(NotifyList, StatusesOfNamedPlayersOnly)
{
    NotifyFixture f;
    f.commands.add(QStringLiteral("kestrel"));
    f.commands.add(QStringLiteral("lindqvist"));
    // The return value tells whether the name is listed. Names are compared with regard to case,
    // so "Kestrel" does not reach the row of kestrel.
    EXPECT_TRUE(f.list.setPlayerStatus(QStringLiteral("kestrel"), NotifyList::OnLine));
    EXPECT_TRUE(f.list.setPlayerStatus(QStringLiteral("lindqvist"), NotifyList::NotOn));
    EXPECT_FALSE(f.list.setPlayerStatus(QStringLiteral("stranger"), NotifyList::OnLine));
    EXPECT_FALSE(f.list.setPlayerStatus(QStringLiteral("Kestrel"), NotifyList::NotOn));
    EXPECT_EQ(f.rows(), (QStringList{"*lindqvist|Not On", "kestrel|On Line"}));
}

} // namespace
