#include "server/terminal/WelcomeText.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(WelcomeText, ListsFiveKnownServersWithTheirPortsInOrder)
{
    const QString text = kel::welcomeText(kel::defaultKnownServers());
    EXPECT_TRUE(text.contains(QStringLiteral("help register")));
    QStringList servers;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 3 && words[2].toInt() > 0)
            servers << words[0] + u' ' + words[2];
    }
    EXPECT_EQ(servers, QStringList({"IGS 6969", "NNGS 9696", "WING 1515", "CWS 9696", "LGS 9696"}));
    EXPECT_TRUE(text.contains(kel::defaultKnownServers().first().host));
}

TEST(WelcomeText, ServersMissingFromTheTableAreLeftOut)
{
    const QString text = kel::welcomeText({{"WING", "wing.example", ""}, {"HGS", "hgs.example", ""}});
    EXPECT_TRUE(text.contains(QStringLiteral("wing.example")));
    EXPECT_FALSE(text.contains(QStringLiteral("hgs.example")));
    EXPECT_FALSE(text.contains(QStringLiteral("6969")));
}

} // namespace
