// The commands of the user's own game: what is sent, with which pauses,
// after which answer.
#include "board/BoardModel.h"
#include "board/OwnGameCommands.h"
#include "common/BoardKind.h"

#include "FakeBoardHost.h"
#include "OwnGameStart.h"
#include "RecordFakes.h"
#include "WindowFakes.h"

#include <gtest/gtest.h>

using namespace kel;

namespace {

using Sent = QList<QPair<QString, int>>;

// One row of the table below: the input for a run and everything expected of it. The constructor
// covers a plain command, and the chained calls each return the row itself, so a whole case can be
// written as one expression inside testing::Values.
struct CommandCase
{
    const char* name;
    OwnGameCommand command;
    Sent sent;          // what leaves, with the pause after each
    QStringList asked;  // the Yes/No questions
    bool answer = true; // Yes to a question
    bool fullScreen = false;
    bool adjournPrompt = false;      // the adjourn prompt is shown
    // An empty value is not a cancelled prompt: the fake then hands back the preset, and only the
    // flag below makes it return nothing.
    std::optional<QString> argument; // what it returns; nothing: the preset
    bool cancel = false;             // it is cancelled
    QList<Sound> sounds;

    // Whatever a row leaves out keeps its default: Yes to questions, not full screen, no adjourn
    // prompt and no sound.
    CommandCase(const char* caseName, OwnGameCommand which, Sent commands, QStringList questions = {})
        : name(caseName), command(which), sent(std::move(commands)), asked(std::move(questions))
    {
    }
    CommandCase& answering(bool yes)
    {
        answer = yes;
        return *this;
    }
    // Sets the expectation together with the input: a full-screen run must play exactly one
    // Refused sound, so the two can't drift apart in a row.
    CommandCase& onFullScreen()
    {
        fullScreen = true;
        sounds = {Sound::Refused};
        return *this;
    }
    // Marks the row as one that must open the prompt and sets its answer. With cancelled true the
    // reply is never looked at, because the fake tests cancel first.
    CommandCase& prompting(std::optional<QString> reply, bool cancelled = false)
    {
        adjournPrompt = true;
        argument = std::move(reply);
        cancel = cancelled;
        return *this;
    }
};

// Fits only a game in which the user is White, since bob plays Black in the header startOwnGame
// applies.
const QString kThanks = QStringLiteral("tell bob Thanks for the game.");

// The order of the members matters: the model is built on the host, and the commands take the
// host's link, both prompters and the sound, so these must be constructed first and destroyed
// last.
struct Commands
{
    test::FakeBoardHost host;
    BoardModel board{host};
    test::FakePrompter prompter;
    test::FakeArgumentPrompter argument;
    test::RecordingSound sound;
    OwnGameCommands commands{host.serverLink, prompter, argument, sound};

    // Game 12 is already the user's own when a test body starts, and the link's record is empty,
    // so echoed() shows only what the commands sent.
    Commands() { test::startOwnGame(board, host, 12, kWhite); }
};

class OwnGameCommandTable : public testing::TestWithParam<CommandCase>
{};

} // namespace

// Runs one row on a fresh set of fakes. Commands, questions, sounds and the adjourn prompt are all
// compared in full, so an extra question or a stray sound fails a row as surely as a missing
// command.
TEST_P(OwnGameCommandTable, SendsAfterTheRightConfirmation)
{
    const CommandCase& c = GetParam();
    Commands t;
    t.prompter.answer = c.answer;
    t.argument.reply = c.argument;
    t.argument.cancel = c.cancel;

    const bool sent = t.commands.run(c.command, t.board, c.fullScreen);
    EXPECT_EQ(t.host.echoed(), c.sent);
    // The return value must say whether anything left: a No or a cancelled prompt gives false
    // together with an empty list.
    EXPECT_EQ(sent, !c.sent.isEmpty());
    EXPECT_EQ(t.prompter.asked, c.asked);
    EXPECT_EQ(t.sound.played, c.sounds);
    if (c.adjournPrompt) {
        // ASSERT rather than EXPECT, because the lines after it index the first entry.
        ASSERT_EQ(t.argument.asked.size(), 1);
        EXPECT_EQ(t.argument.asked[0].first, QStringLiteral("Confirm Adjourn!"));
        EXPECT_EQ(t.argument.asked[0].second, QStringLiteral("Sealed Move Here"));
    } else {
        EXPECT_TRUE(t.argument.asked.isEmpty());
    }
}

const OwnGameCommand Adjourn = OwnGameCommand::Adjourn;

// The full-screen rows for resign and done answer No on purpose: if a question were still asked,
// nothing would be sent and the row would fail. In the prompt rows "  Q16" loses its leading
// blanks and goes out as "adjourn Q16", while "Q0" and "Q" name no point and leave a bare
// "adjourn". Each case name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, OwnGameCommandTable,
    testing::Values(CommandCase("undo", OwnGameCommand::Undo, {{"undo", 0}}),
                    CommandCase("pass", OwnGameCommand::Pass, {{"pass", 0}}),
                    CommandCase("sealed", OwnGameCommand::Sealed, {{"sealed", 0}}),
                    CommandCase("done", OwnGameCommand::Done, {{kThanks, 800}, {"done", 0}}, {"Are you really done?"}),
                    CommandCase("doneNo", OwnGameCommand::Done, {}, {"Are you really done?"}).answering(false),
                    CommandCase("resign", OwnGameCommand::Resign, {{kThanks, 800}, {"resign", 0}},
                                {"Resign this game?"}),
                    CommandCase("resignNo", OwnGameCommand::Resign, {}, {"Resign this game?"}).answering(false),
                    // Full screen: no question, a warning sound, and the command at once.
                    CommandCase("resignFullScreen", OwnGameCommand::Resign, {{kThanks, 800}, {"resign", 0}})
                        .answering(false)
                        .onFullScreen(),
                    CommandCase("doneFullScreen", OwnGameCommand::Done, {{kThanks, 800}, {"done", 0}})
                        .answering(false)
                        .onFullScreen(),
                    CommandCase("adjournFullScreen", Adjourn, {{"adjourn", 0}}).onFullScreen(),
                    // The adjourn prompt: a text that looks like a point is the sealed move.
                    CommandCase("adjournPreset", Adjourn, {{"adjourn", 0}}).prompting(std::nullopt),
                    CommandCase("adjournSealed", Adjourn, {{"adjourn Q16", 0}}).prompting(QStringLiteral("  Q16")),
                    CommandCase("adjournRowOne", Adjourn, {{"adjourn a1", 0}}).prompting(QStringLiteral("a1")),
                    CommandCase("adjournNoRow", Adjourn, {{"adjourn", 0}}).prompting(QStringLiteral("Q0")),
                    CommandCase("adjournLetter", Adjourn, {{"adjourn", 0}}).prompting(QStringLiteral("Q")),
                    CommandCase("adjournCancel", Adjourn, {}).prompting(std::nullopt, true)),
    [](const testing::TestParamInfo<CommandCase>& param) { return std::string(param.param.name); });

TEST(OwnGameCommands, ScoreIsNotImplemented)
{
    Commands t;
    // Turns the own game into an observed one. Score still gives its message here, whereas the
    // commands of the next test do nothing on such a board.
    t.board.takeGame(12, BoardKind::Observed);
    EXPECT_FALSE(t.commands.run(OwnGameCommand::Score, t.board, false));
    EXPECT_EQ(t.prompter.informed, QStringList{QStringLiteral("Not Implemented yet")});
    EXPECT_TRUE(t.host.echoed().isEmpty());
}

// Neither the kind nor the number is enough by itself: an own game numbered 0 is refused just like
// an observed game 12.
TEST(OwnGameCommands, OnlyTheUsersOwnServerGame)
{
    // Each pair is kind first, then number, the reverse of takeGame's arguments.
    const std::pair<int, int> boards[] = {{BoardKind::Observed, 12},
                                          {BoardKind::OwnGame, 0},
                                          {BoardKind::Scratch, 0},
                                          {BoardKind::Local, GameNumber::FirstLocal}};
    for (const auto& [kind, game] : boards) {
        // New fakes for each board, so a command sent on one can't be mistaken for one sent on the
        // next.
        Commands t;
        t.board.takeGame(game, kind);
        EXPECT_FALSE(OwnGameCommands::isAvailable(t.board));
        // Resign would normally ask and Adjourn would prompt. The empty lists below show that the
        // refusal comes before any Yes/No question.
        for (OwnGameCommand command : {OwnGameCommand::Undo, OwnGameCommand::Resign, OwnGameCommand::Adjourn})
            EXPECT_FALSE(t.commands.run(command, t.board, false));
        EXPECT_TRUE(t.host.echoed().isEmpty());
        EXPECT_TRUE(t.prompter.asked.isEmpty());
    }
}

TEST(OwnGameCommands, TheOpponentThankedIsTheOtherPlayer)
{
    Commands t;
    // Starts the game again over the one from the constructor, now with bob as the user, which
    // makes alice the opponent.
    test::startOwnGame(t.board, t.host, 12, kBlack);
    t.commands.run(OwnGameCommand::Resign, t.board, false);
    ASSERT_FALSE(t.host.echoed().isEmpty());
    EXPECT_EQ(t.host.echoed()[0].first, QStringLiteral("tell alice Thanks for the game."));

    // Playing both sides there is nobody to thank.
    Commands both;
    // Colour 3 puts alice on both sides, so "done" goes out alone: no thanks before it, and no 800
    // pause either.
    test::startOwnGame(both.board, both.host, 12, 3);
    both.commands.run(OwnGameCommand::Done, both.board, false);
    EXPECT_EQ(both.host.echoed(), (Sent{{QStringLiteral("done"), 0}}));
}

// The local question returns the user's answer and does nothing more: neither Yes nor No sends a
// command. It uses the same wording as the server game's resignation.
TEST(OwnGameCommands, LocalResignationAsksFirst)
{
    Commands t;
    t.prompter.answer = false;
    EXPECT_FALSE(t.commands.confirmLocalResign());
    t.prompter.answer = true;
    EXPECT_TRUE(t.commands.confirmLocalResign());
    EXPECT_EQ(t.prompter.asked,
              (QStringList{QStringLiteral("Resign this game?"), QStringLiteral("Resign this game?")}));
    EXPECT_TRUE(t.host.echoed().isEmpty());
}
