/*
 * Checks what the who list's commands do for a selected player, a rank or group node, or no
 * selection. A fake server link collects the texts to be sent, and a recording view registered
 * with that link collects chats, match terms and tab switches, so a test runs a command and then
 * reads both records. Connection state, server kind and the user's own rank live in the link's
 * record; tests change them between runs, and the next command has to follow the change.
 */
#include "lists/WhoCommands.h"
#include "lists/WhoModel.h"

#include "WhoFakes.h"
#include "WhoLines.h"
#include "support/FakeServerLink.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using namespace who;

class WhoCommandsTest : public ::testing::Test
{
protected:
    WhoCommandsTest()
    {
        link.views().addView(view);
        // Without a connection the commands neither send nor open anything, so this must be set
        // for every test but the one that checks that case.
        link.record().m_bConnected = true;
        link.record().m_strServerKind = QStringLiteral("NNGS");
        // tw55 is also among the 4k players of the sample lines, which lets the broadcast test
        // check that the user himself is left out.
        link.record().m_strUserId = QStringLiteral("tw55");
        for (const QString& line : test::igsWhoLines())
            model.addLine(line);
    }

    // Compares bare names, because the row text also holds an optional star and the idle time:
    // "gocart*      ( 1m Idle)" is found as gocart. Only direct children of the node are searched,
    // so it must be the node the player is filed under.
    QModelIndex player(int node, const QString& name) const
    {
        const QModelIndex parent = model.nodeIndex(node);
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            if (nameOfWhoEntry(index.data().toString()) == name)
                return index;
        }
        // The fatal assertions return without a value and cannot be used in a function that
        // returns an index. This one marks the test as failed and lets it go on with an invalid
        // index, which the commands treat as no selection.
        ADD_FAILURE() << "no " << qPrintable(name);
        return {};
    }

    QStringList sentTexts() const
    {
        QStringList texts;
        for (const auto& sent : link.sent)
            texts.append(sent.text);
        return texts;
    }

    test::FakeServerLink link;
    test::RecordingListView view;
    WhoModel model;
    // Built from link and model, so both have to be declared above it.
    WhoCommands commands{link, model};
};

// A group asks for its span of ranks, a rank node for that rank alone, and nodes without a rank,
// like -1, ask for everybody. A one-digit kyu rank keeps the leading blank of its node text, hence
// two blanks in "who  5k o" but one in "who 7d o".
TEST(WhoQueryTest, TextsForEveryKindOfNode)
{
    const struct
    {
        int node;
        const char* who;
        const char* igsUser;
    } cases[] = {
        {HighDan, "who 5d-9d o", "user 5d-9d"},
        {LowDan, "who 1d-4d o", "user 1d-4d"},
        {HighKyu, "who 1k-5k o", "user 1k-5k"},
        {MiddleKyu, "who 6k-10k o", "user 6k-10k"},
        {LowKyu, "who 11k-20k o", "user 11k-20k"},
        {Beginner, "who 21k-30k o", "user 21k-30k"},
        {NotRated, "who all o", "user"},
        {danNode(7), "who 7d o", "user 7d"},
        {kyuNode(5), "who  5k o", "user  5k"},
        {kyuNode(12), "who 12k o", "user 12k"},
        {NotRatedNode, "who all o", "user"},
        {GuestNode, "who all o", "user"},
        {-1, "who all o", "user"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WhoCommands::whoQuery(c.node), QLatin1String(c.who)) << c.node;
        // True stands for IGS, where the range follows the word; with false the node makes no
        // difference.
        EXPECT_EQ(WhoCommands::userQuery(c.node, true), QLatin1String(c.igsUser)) << c.node;
        EXPECT_EQ(WhoCommands::userQuery(c.node, false), u"user") << c.node;
    }
}

TEST_F(WhoCommandsTest, PopupsByWhatIsSelected)
{
    const QModelIndex gocart = player(kyuNode(11), "gocart");
    const struct
    {
        QModelIndex selected;
        bool player;
    } cases[] = {{gocart, true},
                 {model.nodeIndex(kyuNode(5)), false},
                 {model.nodeIndex(HighDan), false},
                 {QModelIndex(), false}};
    // For these seven commands shown and enabled agree while connected. An empty selection counts
    // as a node, not as a player, so Who and User stay available.
    for (const auto& c : cases) {
        for (WhoCommand command :
             {WhoCommand::Tell, WhoCommand::Match, WhoCommand::Stats, WhoCommand::Result, WhoCommand::Stored}) {
            EXPECT_EQ(commands.isShown(command, c.selected), c.player);
            EXPECT_EQ(commands.isEnabled(command, c.selected), c.player);
        }
        for (WhoCommand command : {WhoCommand::Who, WhoCommand::User}) {
            EXPECT_EQ(commands.isShown(command, c.selected), !c.player);
            EXPECT_EQ(commands.isEnabled(command, c.selected), !c.player);
        }
    }
    // Broadcast only to the players of one dan or kyu rank.
    EXPECT_TRUE(commands.isEnabled(WhoCommand::Broadcast, model.nodeIndex(kyuNode(5))));
    EXPECT_TRUE(commands.isEnabled(WhoCommand::Broadcast, model.nodeIndex(danNode(9))));
    // High Kyu spans five ranks, 1k to 5k, so it is refused just like the nodes without a rank.
    EXPECT_FALSE(commands.isEnabled(WhoCommand::Broadcast, model.nodeIndex(HighKyu)));
    EXPECT_FALSE(commands.isEnabled(WhoCommand::Broadcast, model.nodeIndex(NotRatedNode)));
    EXPECT_FALSE(commands.isEnabled(WhoCommand::Broadcast, model.nodeIndex(GuestNode)));
    EXPECT_FALSE(commands.isEnabled(WhoCommand::Broadcast, QModelIndex()));
    EXPECT_FALSE(commands.isEnabled(WhoCommand::Broadcast, gocart));
}

TEST_F(WhoCommandsTest, NothingIsEnabledWhileNotConnected)
{
    link.record().m_bConnected = false;
    const QModelIndex gocart = player(kyuNode(11), "gocart");
    for (WhoCommand command :
         {WhoCommand::Tell, WhoCommand::Match, WhoCommand::Stats, WhoCommand::Result, WhoCommand::Stored}) {
        EXPECT_TRUE(commands.isShown(command, gocart));
        EXPECT_FALSE(commands.isEnabled(command, gocart));
        // Called although isEnabled said no: run has to do nothing by itself and not rely on its
        // caller to ask first.
        commands.run(command, gocart);
    }
    commands.run(WhoCommand::Who, model.nodeIndex(kyuNode(5)));
    commands.run(WhoCommand::Broadcast, model.nodeIndex(kyuNode(5)));
    EXPECT_TRUE(link.sent.isEmpty());
    EXPECT_TRUE(view.chats.isEmpty());
    EXPECT_TRUE(view.matchTerms.isEmpty());
}

TEST_F(WhoCommandsTest, PlayerCommandsSendWithoutEchoByServerKind)
{
    // On IGS a dash goes before the name for result and stored, but not for stats. Only stored on
    // NNGS also switches to a tab.
    const struct
    {
        const char* server;
        WhoCommand command;
        const char* sent;
        std::optional<ListKind> tab;
    } cases[] = {
        {"NNGS", WhoCommand::Stats, "stats gocart", std::nullopt},
        {"IGS", WhoCommand::Stats, "stats gocart", std::nullopt},
        {"NNGS", WhoCommand::Result, "result gocart", std::nullopt},
        {"IGS", WhoCommand::Result, "result -gocart", std::nullopt},
        {"NNGS", WhoCommand::Stored, "stored gocart", ListKind::Stored},
        {"IGS", WhoCommand::Stored, "stored -gocart", std::nullopt},
    };
    const QModelIndex gocart = player(kyuNode(11), "gocart");
    for (const auto& c : cases) {
        // Link and view live for the whole test, so both records are emptied to leave just this
        // row's command in them.
        link.sent.clear();
        view.tabs.clear();
        link.record().m_strServerKind = QLatin1String(c.server);
        commands.run(c.command, gocart);
        ASSERT_EQ(link.sent.size(), 1) << c.sent;
        EXPECT_EQ(link.sent[0].text, QLatin1String(c.sent));
        EXPECT_FALSE(link.sent[0].echo);
        if (c.tab)
            EXPECT_EQ(view.tabs, QList<ListKind>{*c.tab}) << c.sent;
        else
            EXPECT_TRUE(view.tabs.isEmpty()) << c.sent;
    }
}

TEST_F(WhoCommandsTest, NodeQueriesSendAndUserShowsTheUserTab)
{
    commands.run(WhoCommand::Who, model.nodeIndex(kyuNode(5)));
    commands.run(WhoCommand::Who, model.nodeIndex(danNode(7)));
    EXPECT_TRUE(view.tabs.isEmpty());
    commands.run(WhoCommand::User, model.nodeIndex(kyuNode(5)));
    // The same node now gives another text: "user" on NNGS becomes "user  5k" on IGS. Without a
    // selection IGS gets the plain "user" too.
    link.record().m_strServerKind = QStringLiteral("IGS");
    commands.run(WhoCommand::User, model.nodeIndex(kyuNode(5)));
    commands.run(WhoCommand::User, QModelIndex());
    EXPECT_EQ(sentTexts(), (QStringList{"who  5k o", "who 7d o", "user", "user  5k", "user"}));
    for (const auto& sent : link.sent)
        EXPECT_FALSE(sent.echo);
    // Each of the three User runs asks for the tab again; the two Who runs ask for none.
    EXPECT_EQ(view.tabs, (QList<ListKind>{ListKind::User, ListKind::User, ListKind::User}));
}

TEST_F(WhoCommandsTest, TellPreparesTheChatWindow)
{
    commands.run(WhoCommand::Tell, player(kyuNode(11), "gocart"));
    ASSERT_EQ(view.chats.size(), 1);
    // The name comes without the star of its row text, and the greeting is only handed to the chat
    // window, not sent.
    EXPECT_EQ(view.chats[0], (ChatOpening{"tell", "gocart", true, "Hi, gocart?", true}));
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(WhoCommandsTest, MatchHandsTheTermsToTheMatchWindow)
{
    ConnectionRecord& r = link.record();
    // The terms list name, colour, board size, time, byo-yomi time and byo-yomi stones in that
    // order; four different numbers make a mix-up visible.
    r.m_nDefSize = 19;
    r.m_nDefTime = 90;
    r.m_nDefByoTime = 10;
    r.m_nDefByoStones = 25;
    r.m_strDefColor = QStringLiteral("B");
    // The star counts when ranks are compared. If gocart's 11k* were read as 11k, the user's own
    // 11k* would be the higher rank and the third row would give W instead of the default B.
    const struct
    {
        const char* ownRank;
        int node;
        const char* name;
        const char* terms;
    } cases[] = {
        {"3k*", kyuNode(11), "gocart", "gocart W 19 90 10 25"},  // stronger: W
        {"15k", kyuNode(11), "gocart", "gocart B 19 90 10 25"},  // weaker: B
        {"11k*", kyuNode(11), "gocart", "gocart B 19 90 10 25"}, // equal: the default
        {"11k", kyuNode(11), "gocart", "gocart B 19 90 10 25"},  // 11k below 11k*
        {"9d", danNode(3), "kisaragi16", "kisaragi16 W 19 90 10 25"},
        {"NR", GuestNode, "guest8655", "guest8655 B 19 90 10 25"},
    };
    for (const auto& c : cases) {
        r.m_strRank = QLatin1String(c.ownRank);
        commands.run(WhoCommand::Match, player(c.node, c.name));
    }
    ASSERT_EQ(view.matchTerms.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(view.matchTerms[i], QLatin1String(cases[i].terms));
        EXPECT_EQ(view.matchKinds[i], MatchRequestKind::OwnMatch);
    }
    EXPECT_TRUE(link.sent.isEmpty());

    // Other byo-yomi stones, or an "auto" colour, make an automatch request.
    r.m_strRank = QStringLiteral("11k*");
    r.m_nDefByoStones = 1;
    commands.run(WhoCommand::Match, player(kyuNode(11), "gocart"));
    EXPECT_EQ(view.matchTerms.last(), u"gocart B 19 90 10 1");
    EXPECT_EQ(view.matchKinds.last(), MatchRequestKind::OwnAutomatch);
    // Back to 25 stones, so that only the colour can cause the automatch this time.
    r.m_nDefByoStones = 25;
    r.m_strDefColor = QStringLiteral("auto");
    commands.run(WhoCommand::Match, player(kyuNode(11), "gocart"));
    EXPECT_EQ(view.matchTerms.last(), u"gocart auto 19 90 10 25");
    EXPECT_EQ(view.matchKinds.last(), MatchRequestKind::OwnAutomatch);
}

TEST_F(WhoCommandsTest, MatchNamesTheRankOfAPlayerWithoutANodeOfHisRank)
{
    model.addLine(u" Info       Name       Idle   Rank |  Info       Name       Idle   Rank");
    model.addLine(u" Q  --   -- Master      0s     9p |");
    model.addLine(u"                 ******** 1 Players 0 Total Games ********");
    link.record().m_strRank = QStringLiteral("9d");
    // 9p has no node of its own and is filed under 9d, so Master has to be looked up there.
    commands.run(WhoCommand::Match, player(danNode(9), "Master"));
    ASSERT_EQ(view.matchTerms.size(), 1);
    // Only name and colour are compared, because this test does not set the board size and times
    // of the record.
    EXPECT_TRUE(view.matchTerms[0].startsWith(u"Master B ")) << qPrintable(view.matchTerms[0]);
}

TEST_F(WhoCommandsTest, BroadcastTellsEachPlayerButTheUserHalfASecondApart)
{
    const QModelIndex node = model.nodeIndex(kyuNode(4));
    // The expected texts follow the model's own order, so the comparison checks the order of
    // sending as well as the wording.
    QStringList expected;
    for (const WhoModel::Entry& entry : model.players(kyuNode(4)))
        if (nameOfWhoEntry(entry.display) != u"tw55")
            expected.append(QLatin1String("tell ") + nameOfWhoEntry(entry.display) +
                            QLatin1String(" Would you like to play a game?"));
    // Makes sure that an entry was really dropped; if tw55 were not in this rank, the test would
    // pass without checking the skip.
    ASSERT_LT(expected.size(), model.players(kyuNode(4)).size()); // tw55 is there
    ASSERT_GT(expected.size(), 3);

    commands.run(WhoCommand::Broadcast, node);
    EXPECT_EQ(sentTexts(), expected);
    for (const auto& sent : link.sent) {
        EXPECT_TRUE(sent.echo);
        // The pause is handed to the link with each command and not waited for here. With five
        // players the last text would be due four pauses, or 2000 ms, after the first.
        EXPECT_EQ(sent.pauseAfterMs, 500);
    }
}

} // namespace
} // namespace kel
