// Match requests as real servers send them, through the document's line path
// into the match request window; with the auto-reply switched on and in
// full-screen mode they never reach it.

#include "MatchWindowFixture.h"

#include "server/AutoReply.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kel::test {
namespace {

using K = MatchRequestKind;

const QString NngsResign = QStringLiteral("server/nngs/08-game-resign.B-bobby.log");
const QString IgsPlay = QStringLiteral("server/igs/session-play.txt");
const QString IgsChat = QStringLiteral("server/igs/session-chat.txt");

// The first proposal bobby receives from alice on NNGS.
QString nngsOffer()
{
    return serverLinesWith(NngsResign, QStringLiteral("Use <match")).value(0);
}

TEST(MatchRequestLines, AnNngsProposalFillsTheWindowAndOkAcceptsIt)
{
    MatchWindow w;
    const QStringList offers = serverLinesWith(NngsResign, QStringLiteral("Use <match"));
    ASSERT_EQ(offers.size(), 3);
    // "9 Use <match alice B 19 1 10> or <decline alice> to respond."
    w.feed({offers[2]});
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.shown(), QStringLiteral("alice|B|19|1|10|25"));
    EXPECT_EQ(w.window.requestKind(), K::ServerProposal);
    // The proposal line itself is not shown.
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(u'\n').toStdString();
    w.click("ok");
    // What bobby's client sent in the capture.
    EXPECT_EQ(w.log, (EventLog{"echo:match alice B 19 1 10"}));
}

TEST(MatchRequestLines, AnIgsProposalWithItsHeaderLine)
{
    MatchWindow w(QStringLiteral("IGS"));
    w.feed(serverLinesWith(IgsPlay, QStringLiteral("9 Match")) +
           serverLinesWith(IgsPlay, QStringLiteral("Use <match")));
    EXPECT_EQ(w.shown(), QStringLiteral("kestrel|W|9|10|10|25"));
    // The header is shown as it is.
    EXPECT_EQ(w.log, (EventLog{"term:Match[9x9] in 10 minutes requested with kestrel as Black.\r\n"}));
    w.click("ok");
    EXPECT_EQ(w.log.last(), QStringLiteral("echo:match kestrel W 9 10 10"));
}

// IGS proposals with no byo-yomi (samples.md, [OS]).
TEST(MatchRequestLines, AnIgsProposalWithoutByoyomi)
{
    MatchWindow w(QStringLiteral("IGS"));
    w.feed({QStringLiteral("9 Use <match Soothie W 19 75 0> or <decline Soothie> to respond.")});
    EXPECT_EQ(w.shown(), QStringLiteral("Soothie|W|19|75|0|25"));
    w.click("decline");
    EXPECT_EQ(w.log, (EventLog{"echo:decline Soothie"}));
}

TEST(MatchRequestLines, AnIgsAutomatchRequestIsAnsweredWithAutomatch)
{
    MatchWindow w(QStringLiteral("IGS"));
    const QStringList request = serverLinesWith(IgsChat, QStringLiteral("36 "));
    ASSERT_EQ(request.size(), 3);
    w.feed(request);
    EXPECT_EQ(w.shown(), QStringLiteral("brisket|Auto|19|10|10|25"));
    EXPECT_EQ(w.window.requestKind(), K::ServerAutomatch);
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(u'\n').toStdString();
    w.click("ok");
    EXPECT_EQ(w.log, (EventLog{"echo:automatch brisket"}));
}

TEST(MatchRequestLines, AnAutomatchRequestFromOneselfIsIgnored)
{
    MatchWindow w(QStringLiteral("IGS"));
    w.record().m_strUserId = QStringLiteral("brisket");
    w.feed(serverLinesWith(IgsChat, QStringLiteral("36 ")));
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(u'\n').toStdString();
}

// Code 35 carries notices about automatch, shown only in the terminal
// (samples.md, [GG]).
TEST(MatchRequestLines, AutomatchNoticesGoToTheTerminalOnly)
{
    MatchWindow w(QStringLiteral("IGS"));
    w.feed({QStringLiteral("35 Zotan wants 19x19 in 10 minutes with 10 byo-yomi and 10 byo-stones")});
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.log, (EventLog{"term:AMatch: Zotan wants 19x19 in 10 minutes with 10 byo-yomi and "
                               "10 byo-stones\r\n"}));
}

TEST(MatchRequestLines, WithAutoReplyAProposalIsDeclinedWithTheReply)
{
    MatchWindow w;
    w.record().m_bAutoResponse = true;
    w.feed({nngsOffer()});
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.log, (EventLog{"echo:decline alice", "send:tell alice " + matchAutoReplyText(),
                               "term:" + matchAutoReplyText() + "\r\n"}));
}

TEST(MatchRequestLines, WithAutoReplyAnAutomatchRequestIsShownAndDeclined)
{
    MatchWindow w(QStringLiteral("IGS"));
    w.record().m_bAutoResponse = true;
    w.feed(serverLinesWith(IgsChat, QStringLiteral("36 ")));
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.log, (EventLog{"term:<match brisket Auto 19 10 10 25>\r\n", "echo:decline brisket",
                               "send:tell brisket " + matchAutoReplyText(), "term:" + matchAutoReplyText() + "\r\n"}));
}

TEST(MatchRequestLines, InFullScreenModeAProposalShowsNothing)
{
    MatchWindow w;
    w.record().m_bFullScreen = true;
    w.feed({nngsOffer()});
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(u'\n').toStdString();
}

// A picture of the window filled from an NNGS proposal, for a person to look at.
TEST(MatchRequestLines, Screenshot)
{
    MatchWindow w;
    w.feed({nngsOffer()});
    ASSERT_TRUE(w.window.isVisible());
    const QString shot = QDir(QStringLiteral(KELVARA_TEST_OUTPUT_DIR)).filePath(QStringLiteral("match-request.png"));
    EXPECT_TRUE(w.window.grab().save(shot)) << shot.toStdString();
}

} // namespace
} // namespace kel::test
