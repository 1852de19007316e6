/*
 * Checks the welcome text line by line against the table of known servers it is built from.
 * Expected hosts are looked up in that same table, so the test fixes the order, numbering and
 * ports but not the host names.
 */
#include "server/terminal/WelcomeText.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(WelcomeText, ListsFiveKnownServersWithTheirPortsInOrder)
{
    const QList<kel::KnownServer> known = kel::defaultKnownServers();
    const QString text = kel::welcomeText(known);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Stops the test here if the text is too short, before the indexed reads below.
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("Welcome to the Internet Go World!"));
    EXPECT_EQ(lines[3], QStringLiteral("and consult the on-line help provided by the server. (help register)"));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("These are some of the most popular go servers on Internet."));
    // Returns an empty text for a kind that is not in the table.
    auto hostOf = [&](const char* kind) {
        for (const kel::KnownServer& server : known)
            if (server.kind == QLatin1String(kind))
                return server.host;
        return QString();
    };
    // Servers without a host we can vouch for are left out of the list.
    EXPECT_EQ(lines[6], QStringLiteral("[1] ") + hostOf("IGS") + QStringLiteral(" 6969"));
    EXPECT_EQ(lines[7], QStringLiteral("[2] ") + hostOf("NNGS") + QStringLiteral(" 9696"));
    EXPECT_EQ(lines[8], QStringLiteral("[3] ") + hostOf("WING") + QStringLiteral(" 1515"));
    EXPECT_EQ(lines[9], QStringLiteral("[4] ") + hostOf("LGS") + QStringLiteral(" 9696"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("9696\r\n\r\n")));

    QList<kel::KnownServer> filled = known;
    // Giving the fourth entry a host makes it number 4 and moves the next server to 5: numbers
    // count the listed servers, not the table rows.
    filled[3].host = QStringLiteral("cws.example");
    EXPECT_TRUE(kel::welcomeText(filled).contains(QStringLiteral("[4] cws.example 9696\r\n[5] ")));
}

TEST(WelcomeText, ServersMissingFromTheTableAreLeftOut)
{
    // A table without an IGS entry must not bring in port 6969 from elsewhere.
    const QString text = kel::welcomeText({{"WING", "wing.example", "", 1515}, {"HGS", "hgs.example", "", 0}});
    EXPECT_TRUE(text.contains(QStringLiteral("wing.example")));
    EXPECT_FALSE(text.contains(QStringLiteral("hgs.example")));
    EXPECT_FALSE(text.contains(QStringLiteral("6969")));
}

} // namespace
