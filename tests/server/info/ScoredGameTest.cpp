// The end of a counted game as the players' connections receive it, through
// the document's dispatcher with both the chat-line handler and the
// information-line interpreter installed. NNGS follows the score line with
// "LOSER has resigned the game.": the game counts once, on score.

#include "server/ChatLineHandler.h"
#include "server/LineConsumerSet.h"

#include "InfoLineSession.h"
#include "server/QtPrinters.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::EventLog;

struct Session : test::InfoLineSession
{
    Session() { doc.setLineConsumers(&consumers); }

    using InfoLineSession::play;
    void play(const QString& file)
    {
        const QByteArray data = test::readData(QStringLiteral("server/") + file);
        play(test::serverBytes(file.endsWith(QLatin1String(".log")) ? test::parseCaptureLog(data)
                                                                    : test::parseSession(data)));
    }

    ChatLineHandler chat{link, sound};
    LineConsumerSet consumers{interpreter, chat};
};

// One recorded game from the view of one user, with the identity that must be in the record before
// the replay starts and the result events expected from it.
struct CountedGame
{
    const char* file;
    const char* kind;
    const char* user;
    const char* opponent;
    bool clientMode;
    EventLog recorded;
    const char* resignation; // the server's resignation line after the score, or none
};

// GoogleTest finds this by argument lookup and prints the file name in place of the struct's raw
// bytes.
void PrintTo(const CountedGame& game, std::ostream* out)
{
    *out << game.file;
}

class CountedGames : public testing::TestWithParam<CountedGame>
{};

TEST_P(CountedGames, CountOnceOnScore)
{
    const CountedGame& game = GetParam();
    Session session;
    ConnectionRecord& record = session.doc.record();
    record.m_strServerKind = QLatin1String(game.kind);
    record.m_strUserId = QLatin1String(game.user);
    record.m_strOpponent = QLatin1String(game.opponent);
    record.m_bClientMode = game.clientMode;
    session.prompter.otherwise = true;

    session.play(QLatin1String(game.file));

    // The whole list of record events is compared, so a second count caused by the resignation
    // line would fail here.
    EXPECT_EQ(test::eventsOf(session.log, {"record:"}), game.recorded);
    // The field must be empty once the session has been played, on IGS too, where no resignation
    // line is expected.
    EXPECT_TRUE(record.m_strScoredOpponent.isEmpty());
    // The IGS row has a null resignation and ends here, so the checks on swallowed text and on the
    // board apply to the NNGS rows only.
    if (!game.resignation)
        return;
    // No terminal event may contain the sentence, even as part of a longer text: right after the
    // score it is not shown.
    const QString resigned = QLatin1String(game.resignation);
    for (const QString& event : test::eventsOf(session.log, {"term:"}))
        EXPECT_FALSE(event.contains(resigned)) << event.toStdString();
    // The user's board is released all the same, keeping its position.
    const EventLog ends = test::eventsOf(session.log, {"close:-10:"});
    // Comparing the full list also proves that the board is closed exactly once.
    EXPECT_EQ(ends, EventLog{QStringLiteral("close:-10:0")});
}

INSTANTIATE_TEST_SUITE_P(
    Servers, CountedGames,
    testing::Values(
        CountedGame{"nngs/07-game-scored.A-alice.log",
                    "NNGS",
                    "alice",
                    "bobby",
                    false,
                    {QStringLiteral("record:bobby:1")},
                    "alice has resigned the game."},
        CountedGame{"nngs/07-game-scored.B-bobby.log",
                    "NNGS",
                    "bobby",
                    "alice",
                    false,
                    {QStringLiteral("record:alice:0")},
                    "alice has resigned the game."},
        CountedGame{
            "igs/session-play.txt", "IGS", "ashwood", "kestrel", true, {QStringLiteral("record:kestrel:0")}, nullptr}));

// A resignation is only taken for the score when it comes right after it.
TEST(CountedGame, ResignationOfALaterGameCounts)
{
    Session session;
    ConnectionRecord& record = session.doc.record();
    record.m_strServerKind = QStringLiteral("NNGS");
    record.m_strUserId = QStringLiteral("alice");
    record.m_strOpponent = QStringLiteral("bobby");
    record.m_bClientMode = true;

    session.doc.HandleServerLine(QStringLiteral("20 bobby (W:O): 6.5 to alice (B:#): 3.0"));
    // This line comes between the score and the resignation, so the resignation no longer follows
    // the score directly and must count as a result of its own.
    session.doc.HandleServerLine(QStringLiteral("9 {Game 1: bobby vs alice : W 6.5 B 3.0}"));
    session.doc.HandleServerLine(QStringLiteral("9 bobby has resigned the game."));

    // Two events in this order: the first from the score, the second, with a different final
    // number, from the resignation.
    EXPECT_EQ(test::eventsOf(session.log, {"record:"}),
              (EventLog{QStringLiteral("record:bobby:1"), QStringLiteral("record:bobby:2")}));
    // Unlike in the replayed games, the sentence must reach the terminal here.
    EXPECT_TRUE(session.log.contains(QStringLiteral("term::bobby has resigned the game.\r\n")));
}

} // namespace
} // namespace kel
