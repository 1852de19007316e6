// What OK, Decline and Stats of the match request window send.
#include "match/MatchAnswer.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using K = MatchRequestKind;

MatchTerms terms(const char* opponent, const char* colour, int size, int time, int byoyomi, int stones)
{
    return {QString::fromUtf8(opponent), QString::fromUtf8(colour), size, time, byoyomi, stones};
}

// The terms of an NNGS proposal "Use <match alice W 19 10 10>".
const MatchTerms Offer = terms("alice", "W", 19, 10, 10, 25);
// Of an IGS automatch request with 10 stones.
const MatchTerms Auto = terms("Zotan", "Auto", 19, 10, 10, 10);
// Of the Match menu with "auto" as the default colour.
const MatchTerms OwnAuto = terms("kestrel", "auto", 19, 90, 0, 25);

struct Row
{
    const char* name;
    K kind;
    MatchTerms before;
    MatchTerms after;
    const char* command; // sent with echo, or empty
    const char* refusal; // the message instead, or empty
};

class OkAnswer : public ::testing::TestWithParam<Row>
{};

TEST_P(OkAnswer, SendsTheCommandOrRefuses)
{
    const Row& row = GetParam();
    const MatchAnswer answer = matchAnswer(row.kind, row.before, row.after);
    EXPECT_EQ(answer.command, QString::fromUtf8(row.command));
    EXPECT_EQ(answer.refusal, QString::fromUtf8(row.refusal));
}

const Row Rows[] = {
    // A proposal accepted as it came: the same five fields back.
    {"ProposalAccepted", K::ServerProposal, Offer, Offer, "match alice W 19 10 10", ""},
    {"ProposalCounterOffer", K::ServerProposal, Offer, terms("alice", "B", 9, 5, 5, 25), "match alice B 9 5 5", ""},
    {"ProposalOtherStonesRefused", K::ServerProposal, Offer, terms("alice", "W", 19, 10, 10, 20), "",
     "Byoyomi stone should be 25"},
    // An automatch request unchanged: "automatch", whatever its stones.
    {"AutomatchAccepted", K::ServerAutomatch, Auto, Auto, "automatch Zotan", ""},
    {"AutomatchColourCaseIsNoChange", K::ServerAutomatch, Auto, terms("Zotan", "AUTO", 19, 10, 10, 10),
     "automatch Zotan", ""},
    // Another opponent counts as a change: a match, which cannot carry 10 stones...
    {"AutomatchOtherOpponent", K::ServerAutomatch, Auto, terms("brisket", "Auto", 19, 10, 10, 10), "",
     "Byoyomi stone should be 25"},
    // ...and with 25 stones is sent as one.
    {"AutomatchOtherOpponentStandardStones", K::ServerAutomatch, terms("brisket", "Auto", 19, 10, 10, 25),
     terms("fenwick", "Auto", 19, 10, 10, 25), "match fenwick Auto 19 10 10", ""},
    {"AutomatchOtherTime", K::ServerAutomatch, Auto, terms("Zotan", "Auto", 19, 5, 10, 10), "",
     "Byoyomi stone should be 25"},
    // The user's own automatch goes to whomever the user names.
    {"OwnAutomatchOtherOpponent", K::OwnAutomatch, OwnAuto, terms("fenwick", "auto", 19, 90, 0, 25),
     "automatch fenwick", ""},
    {"OwnAutomatchOtherSize", K::OwnAutomatch, OwnAuto, terms("kestrel", "auto", 9, 90, 0, 25),
     "match kestrel auto 9 90 0", ""},
    // An own match with the colour "auto" unchanged is an automatch too.
    {"OwnMatchAutoColour", K::OwnMatch, OwnAuto, OwnAuto, "automatch kestrel", ""},
    {"OwnMatchAutoColourOtherOpponent", K::OwnMatch, OwnAuto, terms("fenwick", "Auto", 19, 90, 0, 25),
     "automatch fenwick", ""},
    {"OwnMatchAutoColourOtherTime", K::OwnMatch, OwnAuto, terms("kestrel", "auto", 19, 60, 0, 25),
     "match kestrel auto 19 60 0", ""},
    {"OwnMatch", K::OwnMatch, terms("kestrel", "B", 19, 90, 0, 25), terms("kestrel", "B", 19, 90, 0, 25),
     "match kestrel B 19 90 0", ""},
    {"OwnMatchOtherStones", K::OwnMatch, terms("kestrel", "B", 19, 90, 0, 25), terms("kestrel", "B", 19, 90, 0, 10), "",
     "Byoyomi stone should be 25"},
    // Nobody to play.
    {"NoOpponent", K::OwnMatch, terms("", "B", 19, 90, 0, 25), terms("", "B", 19, 90, 0, 25), "",
     "Need opponent name to play"},
    {"NoOpponentAutomatch", K::ServerAutomatch, Auto, terms("", "Auto", 19, 10, 10, 10), "",
     "Need opponent name to play"},
};

INSTANTIATE_TEST_SUITE_P(MatchAnswer, OkAnswer, ::testing::ValuesIn(Rows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MatchAnswer, DeclineAnswersOnlyTheServersRequests)
{
    const QString alice = QStringLiteral("alice");
    EXPECT_EQ(declineCommand(K::ServerProposal, alice), QStringLiteral("decline alice"));
    EXPECT_EQ(declineCommand(K::ServerAutomatch, alice), QStringLiteral("decline alice"));
    EXPECT_EQ(declineCommand(K::OwnMatch, alice), QString());
    EXPECT_EQ(declineCommand(K::OwnAutomatch, alice), QString());
    // Without a name there is nobody to decline.
    EXPECT_EQ(declineCommand(K::ServerProposal, QString()), QString());
}

TEST(MatchAnswer, StatsAsksAboutTheOpponent)
{
    EXPECT_EQ(statsCommand(QStringLiteral("alice")), QStringLiteral("stats alice"));
}

} // namespace
} // namespace kel
