/*
 * Drives a StatsSheet over a fake link and checks the commands it sends, the names it remembers
 * and the lines it accepts. Commands and tab changes land in one EventLog, so comparing a single
 * list covers what happened and in which order.
 */
#include "lists/StatsSheet.h"

#include "server/ServerFakes.h"

#include <gtest/gtest.h>

namespace {

using kel::StatsLayout;
using kel::StatsSheet;
using kel::test::EventLog;
using kel::test::FakeServerLink;
using kel::test::RecordingViews;

struct SheetFixture
{
    explicit SheetFixture(const char* server)
    {
        // The members are already built when this body runs, so the sheet exists before the server
        // kind is set and has to look the kind up later, when it sends.
        link.record().m_strServerKind = QLatin1String(server);
        kel::test::logTraffic(link, log);
    }

    // Declared before views and sheet, which are built from the link and the log.
    FakeServerLink link;
    EventLog log;
    RecordingViews views{log, link.views()};
    StatsSheet sheet{link};
};

TEST(StatsSheet, ButtonsSendForTheTrimmedNameOnly)
{
    struct Case
    {
        const char* server;
        QStringList expected;
    };
    // IGS wants a dash before the name in "result" and "stored"; for the other two the name goes
    // out bare, and "stored" also switches to tab 4.
    for (const Case& c : {Case{"IGS", {"send:stats bob", "send:result -bob", "send:stored -bob"}},
                          Case{"NNGS", {"send:stats bob", "send:result bob", "send:stored bob", "tab:4"}},
                          Case{"WING", {"send:stats bob", "send:result bob", "send:stored bob", "tab:4"}}}) {
        SheetFixture f(c.server);
        for (const QString& empty : {QString(), QStringLiteral("   ")}) {
            f.sheet.update(empty);
            f.sheet.result(empty);
            f.sheet.stored(empty);
        }
        EXPECT_TRUE(f.log.isEmpty()) << c.server << ": an empty name sends nothing";
        f.sheet.update(QStringLiteral(" bob "));
        f.sheet.result(QStringLiteral("bob"));
        f.sheet.stored(QStringLiteral("bob "));
        EXPECT_EQ(f.log, c.expected) << c.server;
        EXPECT_EQ(f.sheet.history(), QStringList{"bob"}) << c.server;
    }
}

TEST(StatsSheet, HistoryKeepsEveryNameOnceAcrossSessions)
{
    SheetFixture f("IGS");
    f.sheet.startSession(StatsLayout::Basic);
    EXPECT_TRUE(f.sheet.addLine(u"Player:      ashwood"));
    // Asking for a name records it at once, so the "Player:" line of the answer must not add it
    // again.
    f.sheet.update(QStringLiteral("lindqvist"));
    EXPECT_TRUE(f.sheet.addLine(u"Player:      lindqvist"));
    f.sheet.result(QStringLiteral("ashwood"));
    f.sheet.startSession(StatsLayout::Extended);
    EXPECT_TRUE(f.sheet.fields().player.isEmpty()) << "a new session starts with empty fields";
    EXPECT_EQ(f.sheet.fields().fullName, QStringLiteral("Not Provided"));
    EXPECT_EQ(f.sheet.layout(), StatsLayout::Extended);
    EXPECT_TRUE(f.sheet.addLine(u"Player:      alice"));
    EXPECT_EQ(f.sheet.history(), (QStringList{"ashwood", "lindqvist", "alice"}));
}

TEST(StatsSheet, LinesThatAreNoneOfTheWindowsAreLeftForTheTerminal)
{
    SheetFixture f("IGS");
    // A skipped line still counts as the sheet's own, though it stores nothing.
    EXPECT_TRUE(f.sheet.addLine(u"Game:        go (1)"));
    EXPECT_FALSE(f.sheet.addLine(u"Country:  UK"));
    EXPECT_FALSE(f.sheet.addLine(u"Full Name:   Alice Tester")) << "not in the basic layout";
    EXPECT_TRUE(f.sheet.history().isEmpty());
}

} // namespace
