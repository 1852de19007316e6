// The Match menu command into the match request window: the defaults with
// the opponent the window already names, and what OK then sends.

#include "CatalogueFakes.h"
#include "match/MatchDlg.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kel::test {
namespace {

struct Row
{
    const char* name;
    const char* colour; // "Defaults Color"
    int stones;         // "Defaults Byoyomi Stones"
    MatchRequestKind kind;
    const char* sent; // on OK without changes
};

class MatchMenu : public ::testing::TestWithParam<Row>
{};

TEST_P(MatchMenu, KeepsTheOpponentAndAnswersByTheDefaults)
{
    const Row& row = GetParam();
    EventLog log;
    FakeServerLink link;
    logTraffic(link, log);
    FakePrompter prompter;
    FakeCatalogueDialogs dialogs(log);
    CommandCatalogue catalogue(link, prompter, dialogs);
    CMatchDlg window(link, prompter, QIcon());
    link.record().m_bConnected = true;
    link.record().m_strDefColor = QString::fromUtf8(row.colour);
    link.record().m_nDefByoStones = row.stones;

    // kestrel's offer, cancelled; then the user's own request from the menu.
    link.views().showMatchRequest(QStringLiteral("kestrel W 9 10 10"), MatchRequestKind::ServerProposal);
    window.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    catalogue.run(Command::Match);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.terms().opponent, QStringLiteral("kestrel"));
    EXPECT_EQ(window.terms().colour, QString::fromUtf8(row.colour));
    EXPECT_EQ(window.terms().size, 19);
    EXPECT_EQ(window.terms().time, 90);
    EXPECT_EQ(window.terms().byoyomiTime, 0);
    EXPECT_EQ(window.terms().byoyomiStones, row.stones);
    EXPECT_EQ(window.requestKind(), row.kind);

    window.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_EQ(log, (EventLog{QString::fromUtf8(row.sent)}));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.asked.join(u'|').toStdString();
}

const Row Rows[] = {
    {"Black", "B", 25, MatchRequestKind::OwnMatch, "echo:match kestrel B 19 90 0"},
    {"Auto", "auto", 25, MatchRequestKind::OwnAutomatch, "echo:automatch kestrel"},
    {"AutoCapitals", "Auto", 25, MatchRequestKind::OwnAutomatch, "echo:automatch kestrel"},
    {"OtherStones", "W", 10, MatchRequestKind::OwnAutomatch, "echo:automatch kestrel"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, MatchMenu, ::testing::ValuesIn(Rows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kel::test
