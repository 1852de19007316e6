// The opponent of the local-play setup: the dialog's fields, the settings
// they give and what the profile keeps of them.
#include "board/GtpClient.h"
#include "board/LocalPlayDlg.h"
#include "board/LocalPlaySetup.h"
#include "common/ProfileKeys.h"

#include "ViewFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// Covers three states of one in-memory profile in turn: empty, written by rememberOpponent, and
// holding numbers out of range.
TEST(GtpSetup, TheProfileKeepsTheOpponentAndProposesGnuGo)
{
    test::MemoryProfile profile;
    const OpponentChoice fresh = rememberedOpponent(profile);
    EXPECT_EQ(fresh.opponent, 0);
    EXPECT_EQ(fresh.engineLevel, 10);
    // The expected command depends on the machine: where findProgram finds no gnugo the proposal
    // must be empty, so the test passes either way.
    const bool gnugo = !GtpClient::findProgram(QStringLiteral("gnugo")).isEmpty();
    EXPECT_EQ(fresh.engineCommand, gnugo ? QStringLiteral("gnugo --mode gtp --level 10") : QString());

    // The spaces around the command do not survive the trip: "  my-engine --gtp  " is already
    // trimmed in the profile, not only when it is read back.
    rememberOpponent(profile, {1, QStringLiteral("  my-engine --gtp  "), 4});
    EXPECT_EQ(profile.value(settings::localPlay::Opponent), 1);
    EXPECT_EQ(profile.value(settings::localPlay::EngineCommand), QStringLiteral("my-engine --gtp"));
    const OpponentChoice kept = rememberedOpponent(profile);
    EXPECT_EQ(kept.opponent, 1);
    EXPECT_EQ(kept.engineCommand, QStringLiteral("my-engine --gtp"));
    EXPECT_EQ(kept.engineLevel, 4);

    // Values no dialog writes are brought back within bounds.
    profile.writeInt(QStringLiteral("Local Play"), QStringLiteral("Engine Level"), 99);
    // The two values are repaired differently. Level 99 is cut to the nearest bound, kMaxLevel,
    // while the unknown opponent 7 falls back to 0, not to the highest valid choice, 1.
    profile.writeInt(QStringLiteral("Local Play"), QStringLiteral("Opponent"), 7);
    EXPECT_EQ(rememberedOpponent(profile).engineLevel, GtpEngineSettings::kMaxLevel);
    EXPECT_EQ(rememberedOpponent(profile).opponent, 0);
}

TEST(GtpSetup, TheDialogOffersTheEngineWithItsCommandLineAndLevel)
{
    // Opens on opponent 0 with a level of 7: the engine's fields are disabled then but must still
    // show what was remembered.
    CLocalPlayDlg dialog(nullptr, {0, QStringLiteral("gnugo --mode gtp --level 10"), 7});
    auto* opponent = dialog.findChild<QComboBox*>(QStringLiteral("opponent"));
    auto* command = dialog.findChild<QLineEdit*>(QStringLiteral("engineCommand"));
    auto* level = dialog.findChild<QSpinBox*>(QStringLiteral("engineLevel"));
    ASSERT_TRUE(opponent && command && level);
    EXPECT_EQ(opponent->itemText(0), QStringLiteral("zelko98"));
    EXPECT_EQ(opponent->itemText(1), QStringLiteral("GTP engine"));
    EXPECT_EQ(opponent->currentIndex(), 0);
    EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(level->isEnabled());
    EXPECT_EQ(level->value(), 7);
    EXPECT_EQ(settingsFromChoice(dialog.choice(), dialog.opponentChoice()).opponent, LocalOpponentKind::Zelko);

    // The change of index enables the fields directly, so no event processing is needed before the
    // checks.
    opponent->setCurrentIndex(1);
    EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(level->isEnabled());
    command->setText(QStringLiteral(" gnugo --mode gtp "));
    // A level of 0 must come out as kMinLevel, and the command typed with spaces must come out
    // trimmed.
    level->setValue(0);
    const LocalGameSettings s = settingsFromChoice(dialog.choice(), dialog.opponentChoice());
    EXPECT_EQ(s.opponent, LocalOpponentKind::Gtp);
    EXPECT_EQ(s.gtp.commandLine, QStringLiteral("gnugo --mode gtp"));
    EXPECT_EQ(s.gtp.level, GtpEngineSettings::kMinLevel);
    EXPECT_EQ(s.boardSize, 19) << "the six lists as before";
    dialog.show();
    test::saveScreenshot(dialog.grab().toImage(), QStringLiteral("local-play-setup-gtp"));
}

} // namespace
