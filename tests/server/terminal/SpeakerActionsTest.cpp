/*
 * Checks how a terminal line or a speaker's name is turned into a chat window request, match terms
 * or a server command. These are plain functions that return values, so no window or link is
 * needed. The connection record supplies what varies: the default match terms and the server kind.
 */
#include "server/terminal/SpeakerActions.h"

#include "common/ConnectionRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeakerActions, ButtonOpensTheChatForTheKindOfLine)
{
    using kel::ChatOpening;
    const struct
    {
        const char* line;
        std::optional<ChatOpening> opening;
    } rows[] = {
        {"*fenwick*: hi", ChatOpening{"tell", "fenwick", true, {}, false}},
        {"!oyamada!: anyone?", ChatOpening{"shout", {}, false, {}, false}},
        {"20:hakusan: anyone?", ChatOpening{"yell", "20", true, {}, false}},
        {" 7:hakusan: anyone?", ChatOpening{"yell", "7", true, {}, false}},
        {"**ann**: my own words", std::nullopt},
        {"Login succeeded", std::nullopt},
    };
    // A missing opening means that the line has no button action, as for the user's own echo. The
    // channel in " 7:" is expected without its leading space.
    for (const auto& row : rows)
        EXPECT_EQ(kel::chatOpeningForLine(QString::fromUtf8(row.line)), row.opening) << row.line;
}

TEST(SpeakerActions, GreetingIsATellReadyToSendAndSelected)
{
    EXPECT_EQ(kel::greetingFor(QStringLiteral("fenwick")),
              (kel::ChatOpening{"tell", "fenwick", true, "Hi, fenwick?", true}));
}

TEST(SpeakerActions, MatchTermsComeFromTheDefaultsAndTheStonesDecideTheKind)
{
    kel::ConnectionRecord record;
    kel::MatchRequest request = kel::matchRequestFor(QStringLiteral("fenwick"), record);
    // An untouched record gives these terms. Their order is name, colour, board size, time, byo
    // time and byo stones, as the changed values below show.
    EXPECT_EQ(request.terms, QStringLiteral("fenwick B 19 90 0 25"));
    EXPECT_EQ(request.kind, kel::MatchRequestKind::OwnMatch);

    record.m_strDefColor = QStringLiteral("W");
    record.m_nDefSize = 13;
    record.m_nDefTime = 10;
    record.m_nDefByoTime = 5;
    // The stone count moves from 25 to 10, and with it the kind changes from OwnMatch to
    // OwnAutomatch.
    record.m_nDefByoStones = 10;
    request = kel::matchRequestFor(QStringLiteral("fenwick"), record);
    EXPECT_EQ(request.terms, QStringLiteral("fenwick W 13 10 5 10"));
    EXPECT_EQ(request.kind, kel::MatchRequestKind::OwnAutomatch);
}

// Runs each query against both server kinds: the name gets a dash for results and stored games on
// IGS, while stats has the same form on both.
TEST(SpeakerActions, ResultsAndStoredTakeADashOnIgsOnly)
{
    using kel::SpeakerQuery;
    kel::ConnectionRecord igs;
    igs.m_strServerKind = QStringLiteral("IGS");
    kel::ConnectionRecord nngs;
    nngs.m_strServerKind = QStringLiteral("NNGS");
    const QString name = QStringLiteral("kestrel");
    EXPECT_EQ(kel::speakerQueryCommand(SpeakerQuery::Stats, name, igs), "stats kestrel");
    EXPECT_EQ(kel::speakerQueryCommand(SpeakerQuery::Stats, name, nngs), "stats kestrel");
    EXPECT_EQ(kel::speakerQueryCommand(SpeakerQuery::Results, name, igs), "result -kestrel");
    EXPECT_EQ(kel::speakerQueryCommand(SpeakerQuery::Results, name, nngs), "result kestrel");
    EXPECT_EQ(kel::speakerQueryCommand(SpeakerQuery::Stored, name, igs), "stored -kestrel");
    EXPECT_EQ(kel::speakerQueryCommand(SpeakerQuery::Stored, name, nngs), "stored kestrel");
}

} // namespace
