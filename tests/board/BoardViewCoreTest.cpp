// The board-tab view's rules without a window: which commands are enabled
// and ticked, which main-window commands act on the board in front, the
// full-screen board's and the information bar's layouts, what a click on
// the full-screen board does, and recycling and removing boards.
#include "board/BoardClick.h"
#include "board/BoardCommandRules.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/FullScreenLayout.h"
#include "board/MatchInfoLayout.h"
#include "common/BoardKind.h"
#include "common/Command.h"

#include "FakeBoardHost.h"
#include "OwnGameStart.h"
#include "WindowFakes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kel;
using C = BoardMenuCommand;

namespace {

// A board state: an observed game 12 of five moves shown to its end.
BoardMenuState observed()
{
    // Fields not set here keep the defaults of BoardMenuState, and rows rely on that:
    // continuousPlayReviewing expects an enabled command without touching connected, while
    // continuousPlayOffLine has to switch it off.
    BoardMenuState s;
    s.gameNumber = 12;
    s.kind = BoardKind::Observed;
    s.shownMove = 5;
    s.moveCount = 5;
    return s;
}

BoardMenuState freeBoard()
{
    // The default state has to stand for a board without a game: the table expects New Board to be
    // disabled on it, and Full Screen, Score and Print to be enabled.
    return {};
}

// Builds on observed(), so an own game also shows move 5 of 5. The table uses mode 0 for playing,
// 1 for teaching and 2 for reviewing: Say is enabled in mode 0 and disabled in mode 1, Title the
// other way round.
BoardMenuState ownGame(int mode)
{
    BoardMenuState s = observed();
    s.kind = BoardKind::OwnGame;
    s.gameMode = mode;
    return s;
}

// One row of the rule table. The state is a function and not a finished value, so a row can name
// observed or freeBoard directly, and the state is built while its own test runs.
struct RuleCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and consist
    // of letters, digits and underscores.
    const char* name;
    C command;
    std::function<BoardMenuState()> state;
    bool enabled;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name with a
// failure; without it the message would show the raw bytes of the structure.
std::ostream& operator<<(std::ostream& out, const RuleCase& c)
{
    return out << c.name;
}

// Holds no state and just binds the parameter type. The plain TEST below can share the suite name,
// because the parameterized tests are registered with the prefix Table/.
class EnablingRule : public testing::TestWithParam<RuleCase>
{};

// Takes the state by value, so a row changes its own copy, and returns it, so that the whole row
// stays one expression which states just the difference from observed() or ownGame().
BoardMenuState with(BoardMenuState s, const std::function<void(BoardMenuState&)>& change)
{
    change(s);
    return s;
}

} // namespace

TEST_P(EnablingRule, FollowsTheBoardInFront)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(isCommandEnabled(c.command, c.state()), c.enabled);
}

// Where a rule turns on one field, pair an enabled row with a disabled one, as the Previous,
// Recycle and Say rows do. With enabled rows alone, a rule that answers yes to everything would
// pass.
INSTANTIATE_TEST_SUITE_P(
    Table, EnablingRule,
    testing::Values(
        // moving through the record; a handicap of 2 puts the first move at 3
        RuleCase{"previousAtTheHandicapStones", C::Previous,
                 [] {
                     return with(observed(), [](auto& s) {
                         // With two handicap stones, shown move 3 is the earliest position, so
                         // Previous is disabled although the shown move is above zero.
                         s.handicap = 2;
                         s.shownMove = 3;
                     });
                 },
                 false},
        RuleCase{"previousAfterThem", C::ToBeginning,
                 [] {
                     return with(observed(), [](auto& s) {
                         s.handicap = 2;
                         // One move past the handicap is enough: 4 is above 3, so there is a move
                         // to take back.
                         s.shownMove = 4;
                     });
                 },
                 true},
        RuleCase{"nextAtTheEnd", C::Next, observed, false},
        RuleCase{"autoForwardSetupAtTheEnd", C::AutoForwardSetup, observed, false},
        RuleCase{"nextBefore", C::ToEnd, [] { return with(observed(), [](auto& s) { s.shownMove = 2; }); }, true},
        RuleCase{"nextOnAFreeBoard", C::Next,
                 [] {
                     return with(observed(), [](auto& s) {
                         // Move 2 of 5 leaves three moves ahead, so it is the free game number and
                         // not the end of the record that disables Next here.
                         s.gameNumber = GameNumber::Free;
                         s.shownMove = 2;
                     });
                 },
                 false},
        // a reviewed own game, only while connected
        RuleCase{"continuousPlayReviewing", C::ContinuousPlay, [] { return ownGame(2); }, true},
        RuleCase{"continuousPlayOffLine", C::ContinuousPlay,
                 [] { return with(ownGame(2), [](auto& s) { s.connected = false; }); }, false},
        RuleCase{"continuousPlayPlaying", C::ContinuousPlay, [] { return ownGame(0); }, false},
        RuleCase{"moveBackwardReviewing", C::MoveBackward, [] { return ownGame(2); }, true},
        RuleCase{"moveForwardObserving", C::MoveForward, observed, false},
        RuleCase{"continuousPlaySetupAnywhere", C::ContinuousPlaySetup, freeBoard, true},
        // board management
        RuleCase{"recycleAFinishedGame", C::Recycle,
                 [] {
                     return with(observed(), [](auto& s) {
                         s.gameNumber = GameNumber::NoGame;
                         s.kind = BoardKind::Released;
                     });
                 },
                 true},
        RuleCase{"recycleALookedAtPosition", C::Recycle,
                 [] {
                     return with(observed(), [](auto& s) {
                         s.gameNumber = GameNumber::LookedAt;
                         s.kind = BoardKind::LookedAt;
                     });
                 },
                 true},
        RuleCase{"recycleARunningGame", C::Recycle, observed, false},
        RuleCase{"refreshAScratchBoard", C::RefreshBoard,
                 [] { return with(observed(), [](auto& s) { s.kind = BoardKind::Scratch; }); }, false},
        RuleCase{"refreshOwnGame", C::RefreshBoard, [] { return ownGame(0); }, true},
        RuleCase{"slaveOfALocalGame", C::SlaveBoard,
                 [] { return with(observed(), [](auto& s) { s.kind = BoardKind::Local; }); }, true},
        RuleCase{"slaveOfASlave", C::SlaveBoard,
                 [] { return with(observed(), [](auto& s) { s.kind = BoardKind::Slave; }); }, false},
        RuleCase{"synchronizedWhileFollowing", C::Synchronized,
                 [] {
                     return with(observed(), [](auto& s) {
                         s.kind = BoardKind::Slave;
                         // The slave kind alone does not enable the command: the next row leaves
                         // this flag at its default on the same kind of board and expects it to be
                         // disabled.
                         s.synchronized = true;
                     });
                 },
                 true},
        RuleCase{"synchronizedAfterwards", C::Synchronized,
                 [] { return with(observed(), [](auto& s) { s.kind = BoardKind::Slave; }); }, false},
        RuleCase{"fullScreenSlave", C::FullScreen,
                 [] { return with(observed(), [](auto& s) { s.kind = BoardKind::Slave; }); }, false},
        RuleCase{"fullScreenFreeBoard", C::FullScreen, freeBoard, true},
        RuleCase{"clearAnEmptyKibitzArea", C::ClearKibitz,
                 [] { return with(observed(), [](auto& s) { s.kibitzEmpty = true; }); }, false},
        RuleCase{"clearKibitzes", C::ClearKibitz, observed, true},
        RuleCase{"newBoardOverAFreeOne", C::NewBoard, freeBoard, false},
        RuleCase{"newBoardOverAFinishedGame", C::NewBoard,
                 [] { return with(observed(), [](auto& s) { s.gameNumber = GameNumber::NoGame; }); }, true},
        RuleCase{"printPreviewAnywhere", C::PrintPreview, freeBoard, true},
        RuleCase{"scoreAnywhere", C::Score, freeBoard, true}, RuleCase{"printAnywhere", C::Print, freeBoard, true},
        // appearance
        RuleCase{"colourOfAWoodenBoard", C::ChangeBoardColour,
                 [] { return with(observed(), [](auto& s) { s.textureSwitch = true; }); }, false},
        RuleCase{"colourWithoutWood", C::SetDefaultColour,
                 [] {
                     return with(observed(), [](auto& s) {
                         s.textureSwitch = true;
                         // The switch is on, but without a texture there is no wood to hide the
                         // colour, so the colour command stays enabled. In the row before, the
                         // switch alone disables the change of colour.
                         s.textureAvailable = false;
                     });
                 },
                 true},
        RuleCase{"woodUnavailable", C::UseBitmapBoard,
                 [] { return with(observed(), [](auto& s) { s.textureAvailable = false; }); }, false},
        RuleCase{"stonesUnavailable", C::UseBitmapStone,
                 [] { return with(observed(), [](auto& s) { s.stonesAvailable = false; }); }, false},
        // server commands from a board
        RuleCase{"unobserveObserved", C::Unobserve, observed, true},
        RuleCase{"unobserveFinished", C::Unobserve,
                 [] { return with(observed(), [](auto& s) { s.gameNumber = GameNumber::NoGame; }); }, false},
        RuleCase{"observersOwnGame", C::Observers, [] { return ownGame(1); }, true},
        RuleCase{"kibitzObserved", C::Kibitz, observed, true},
        RuleCase{"kibitzOwnGame", C::Kibitz, [] { return ownGame(0); }, false},
        RuleCase{"sayOwnGame", C::Say, [] { return ownGame(0); }, true},
        RuleCase{"sayTeaching", C::Say, [] { return ownGame(1); }, false},
        RuleCase{"chatterOnIgs", C::Chatter, [] { return with(observed(), [](auto& s) { s.igs = true; }); }, true},
        RuleCase{"chatterElsewhere", C::Chatter, observed, false},
        RuleCase{"addtimePlaying", C::Addtime, [] { return ownGame(0); }, true},
        RuleCase{"addtimeTeaching", C::Addtime, [] { return ownGame(1); }, false},
        RuleCase{"titleTeaching", C::Title, [] { return ownGame(1); }, true},
        RuleCase{"titlePlaying", C::Title, [] { return ownGame(0); }, false},
        RuleCase{"komiOwnGame", C::Komi, [] { return ownGame(0); }, true},
        RuleCase{"handicapObserved", C::Handicap, observed, false},
        RuleCase{"markTeaching", C::Mark, [] { return ownGame(1); }, true},
        RuleCase{"markPlaying", C::MarkThisMove, [] { return ownGame(0); }, false},
        RuleCase{"sealedOwnGame", C::Sealed, [] { return ownGame(0); }, true},
        RuleCase{"resignObserved", C::Resign, observed, false}),
    [](const testing::TestParamInfo<RuleCase>& rule) { return std::string(rule.param.name); });

// isCommandChecked() answers with an optional: true or false for a command that can carry a tick,
// nullopt for one that has none. Comparing with false also proves that a value is there, since an
// empty optional does not equal false.
TEST(EnablingRule, TickedWhileOn)
{
    BoardMenuState s = observed();
    EXPECT_EQ(isCommandChecked(C::AutoForward, s), false);
    s.autoForward = true;
    s.continuousPlay = true;
    s.fullScreen = true;
    EXPECT_EQ(isCommandChecked(C::AutoForward, s), true);
    EXPECT_EQ(isCommandChecked(C::AutoForwardSetup, s), true);
    EXPECT_EQ(isCommandChecked(C::ContinuousPlaySetup, s), true);
    EXPECT_EQ(isCommandChecked(C::FullScreen, s), true);
    s.stonesAvailable = false;
    EXPECT_EQ(isCommandChecked(C::UseBitmapStone, s), false) << "no pictures, no tick";
    EXPECT_EQ(isCommandChecked(C::Next, s), std::nullopt);
}

TEST(FrameCommands, ActOnTheBoardInFront)
{
    // Auto Forward and Continuous Play of the main window lead to the setup commands, which ask
    // for an interval, and not to the switches of the same name. nullopt marks a command that does
    // not act on a board.
    EXPECT_EQ(boardCommandFor(Command::AutoForward), C::AutoForwardSetup);
    EXPECT_EQ(boardCommandFor(Command::ContinuousPlay), C::ContinuousPlaySetup);
    EXPECT_EQ(boardCommandFor(Command::RecycleBoard), C::Recycle);
    EXPECT_EQ(boardCommandFor(Command::ClearWindow), C::ClearKibitz);
    EXPECT_EQ(boardCommandFor(Command::SealedMove), C::Sealed);
    EXPECT_EQ(boardCommandFor(Command::ChangeBoardColor), C::ChangeBoardColour);
    EXPECT_EQ(boardCommandFor(Command::Who), std::nullopt);
    EXPECT_EQ(boardCommandFor(Command::Connect), std::nullopt);
}

TEST(FullScreenLayout, OnA1024By768ScreenTheBoardIs646PixelsSquare)
{
    // The board's side is a whole number of cells: 19 of 34 pixels make 646.
    const FullScreenLayout layout = layoutFullScreen({1024, 768}, 20, 19);
    ASSERT_TRUE(layout.panel);
    EXPECT_EQ(layout.board, QRect(318, 26, 646, 646));
    EXPECT_EQ(layout.frame, QRect(10, 10, 1004, 748));
    // The panel takes the width left of the board.
    EXPECT_EQ(layout.divider, QRect(289, 15, 1, 738));
    // The rows of the panel start 5 pixels inside the frame, at 15, and end at 15 + 268 = 283, 6
    // pixels short of the divider.
    EXPECT_EQ(layout.title, QRect(15, 15, 268, 25));
    EXPECT_EQ(layout.blackClock, QRect(15, 78, 268, 25));
    EXPECT_EQ(layout.whiteDead, QRect(15, 170, 268, 25));
    EXPECT_EQ(layout.lastMove, QRect(35, 233, 94, 25));
    EXPECT_EQ(layout.shownMove, QRect(154, 233, 94, 25));
    EXPECT_EQ(layout.spin, QRect(248, 233, 20, 25));
    EXPECT_EQ(layout.kibitz, QRect(15, 267, 268, 453));
    // The button ends level with the divider: 728 + 25 and 15 + 738 both give 753.
    EXPECT_EQ(layout.dismiss, QRect(89, 728, 100, 25));
    // The input line runs under the board.
    EXPECT_EQ(layout.input, QRect(318, 723, 666, 25));

    // No room for the kibitz text on a low screen; a narrow panel moves Dismiss left.
    const FullScreenLayout low = layoutFullScreen({300, 280}, 20, 19);
    EXPECT_TRUE(low.kibitz.isEmpty());
    EXPECT_EQ(low.dismiss.x(), 10);
}

TEST(FullScreenLayout, APortraitClientAreaHasOnlyTheBoard)
{
    // The same screen turned on its side. Without the panel the cells grow from 34 to 36 pixels,
    // and 19 * 36 = 684.
    const FullScreenLayout layout = layoutFullScreen({768, 1024}, 20, 19);
    EXPECT_FALSE(layout.panel);
    EXPECT_EQ(layout.board, QRect(27, 285, 684, 684));
    EXPECT_TRUE(layout.title.isEmpty());
    EXPECT_TRUE(layoutFullScreen({50, 40}, 20, 19).board.isEmpty());

    EXPECT_FALSE(fullScreenSupported({768, 1024}));
    EXPECT_TRUE(fullScreenSupported({1024, 768}));
    EXPECT_TRUE(fullScreenSupported({800, 800}));
}

TEST(FullScreenLayout, StarPointsOnlyOn19By19AndLabelsCloseToTheGrid)
{
    EXPECT_EQ(fullScreenStarPoints(19).size(), 9);
    EXPECT_TRUE(fullScreenStarPoints(13).isEmpty());
    const BoardGeometry geometry(QRect(318, 26, 646, 646), 19);
    // Cell 34, first line at 318 + 17 - 1.
    EXPECT_EQ(fullScreenColumnLabelAt(geometry, 0, 20), QPoint(334 - 5, 42 + 646 - 6 + 2));
    // Row 1 is the bottom line, 18 cells below the first: 42 + 612 - 6 = 648. The x of 976 lies
    // past the board's right edge at 318 + 646 = 964.
    EXPECT_EQ(fullScreenRowLabelAt(geometry, 1, 20), QPoint(334 + 646 - 6 + 2, 42 + 18 * 34 - 6));
}

TEST(MatchInfoLayout, FourEqualUnitsAfterTheGripper)
{
    // Units repeat every 82 pixels: 26 for the label, 5 between, 41 for the field and 10 before
    // the next label. The labels thus start at 20, 102, 184 and 266.
    const MatchInfoLayout single = layoutMatchInfoBar({350, 34}, GripperStyle::SingleBar);
    EXPECT_EQ(single.labels[0], QRect(20, 10, 26, 14));
    EXPECT_EQ(single.fields[0], QRect(51, 10, 41, 14));
    EXPECT_EQ(single.labels[1].x(), 20 + 67 + 15);
    // QRect::right() is the last pixel inside the rectangle, hence the - 1: the fourth field ends
    // at 337, not 338.
    EXPECT_EQ(single.fields[3].right(), 20 + 3 * 82 + 26 + 5 + 41 - 1);
    EXPECT_EQ(layoutMatchInfoBar({350, 34}, GripperStyle::None).labels[0].x(), 15);
    EXPECT_EQ(layoutMatchInfoBar({350, 34}, GripperStyle::DoubleBar).labels[0].x(), 25);
    // Too narrow: empty fields, never negative sizes.
    const MatchInfoLayout narrow = layoutMatchInfoBar({31, 34}, GripperStyle::None);
    EXPECT_EQ(narrow.fields[2].width(), 0);
}

namespace {

// A board clicked in full-screen mode with a fake host and prompter. The model is constructed from
// host, so host has to be declared before it.
struct FullScreenClick
{
    test::FakeBoardHost host;
    test::FakePrompter prompter;
    BoardModel model{host};

    static BoardPoint at(const char* text) { return pointFromText(QLatin1String(text), 19); }
    ClickOutcome click(const char* point)
    {
        // The prompter goes along so that tests can read its lists afterwards and prove that a
        // full-screen click put no question or message to the user.
        return clickBoard(model, at(point), host.serverLink, prompter, ClickMode::FullScreen);
    }

    // Three moves placed on a board of this kind, shown back at the second.
    void threeMovesBack(int kind, int gameNumber)
    {
        // The stones are placed while the board is a scratch board, whatever kind the test wants.
        // Taking the game again at the end sets that kind and keeps the record and the position
        // shown.
        model.takeGame(gameNumber, BoardKind::Scratch);
        // Black, White, Black: after stepBack() two moves are shown, so the next stone is Black's
        // and cuts off D16. A failed ASSERT leaves this helper only, not the test that called it.
        for (const char* move : {"D4", "Q16", "D16"})
            ASSERT_EQ(model.placeStone(at(move).x, at(move).y, false), 1);
        model.stepBack();
        model.takeGame(gameNumber, kind);
    }
};

} // namespace

TEST(FullScreenClick, OwnGameSendsTheBarePointAndRefusesEarlierPositions)
{
    FullScreenClick t;
    test::startOwnGame(t.model, t.host, 7, kBlack);
    const ClickOutcome sent = t.click("D4");
    EXPECT_EQ(t.host.silent(), (QList<QPair<QString, int>>{{QStringLiteral("D4"), 0}})) << "no time, also on IGS";
    EXPECT_FALSE(sent.refused);

    FullScreenClick back;
    // K10 is an empty point, so the refusal comes from showing move 2 of 3 and not from the point
    // clicked.
    back.threeMovesBack(BoardKind::OwnGame, 7);
    EXPECT_TRUE(back.click("K10").refused);
    EXPECT_TRUE(back.host.silent().isEmpty());
    EXPECT_TRUE(back.prompter.informed.isEmpty()) << "a sound instead of the message";
}

TEST(FullScreenClick, QuestionsBecomeRefusals)
{
    // The scratch board refuses because nobody has agreed to edit it; the next test calls
    // allowEditing(), and the same click places a stone.
    for (int kind : {BoardKind::File, BoardKind::Released, BoardKind::Scratch, BoardKind::Local}) {
        FullScreenClick t;
        t.threeMovesBack(kind, 0);
        // A local game refuses so only while the user is to move.
        t.model.setUserToMove(kind == BoardKind::Local);
        EXPECT_TRUE(t.click("K10").refused) << kind;
        EXPECT_TRUE(t.prompter.asked.isEmpty()) << kind;
        EXPECT_TRUE(t.prompter.informed.isEmpty()) << kind;
        EXPECT_EQ(t.model.record().moveCount(), 3) << kind;
    }
}

TEST(FullScreenClick, PlacesWithoutAskingWhereTheWindowWouldPlace)
{
    // A scratch board the user agreed to edit: the stone cuts the record.
    FullScreenClick scratch;
    scratch.threeMovesBack(BoardKind::Scratch, 0);
    scratch.model.allowEditing();
    EXPECT_FALSE(scratch.click("K10").refused);
    // The count is 3 again with other contents: D4 and Q16 remain and K10 takes the place of D16.
    // That is why the points are read as well.
    EXPECT_EQ(scratch.model.record().moveCount(), 3);
    EXPECT_EQ(scratch.model.record().shownPosition()[9][9], kBlack);
    EXPECT_EQ(scratch.model.record().shownPosition()[3][3], kNoMove) << "D16 was cut off";

    // A slave board stops following its master.
    FullScreenClick slave;
    slave.threeMovesBack(BoardKind::Slave, GameNumber::Slave);
    slave.model.setSynchronized(true);
    slave.click("K10");
    EXPECT_FALSE(slave.model.isSynchronized());
    EXPECT_EQ(slave.model.record().shownPosition()[9][9], kBlack);

    // A free board becomes a scratch board.
    FullScreenClick free;
    free.click("Q4");
    EXPECT_EQ(free.model.kind(), BoardKind::Scratch);
    EXPECT_EQ(free.model.title(), QStringLiteral("Scratch Board"));

    // An observed game prepares the kibitz text for the input line.
    FullScreenClick observedGame;
    observedGame.model.takeGame(12, BoardKind::Observed);
    // Black is to move on an empty record, hence the b. The text comes back in the outcome of the
    // click.
    EXPECT_EQ(observedGame.click("D4").kibitzText, QStringLiteral("b D4"));
}

TEST(BoardRegistry, RecycleAndRemoveSlaveFreeTheBoard)
{
    test::FakeBoardHost document;
    document.record().m_strUserId = QStringLiteral("carol");
    BoardRegistry registry(document.serverLink, document);
    registry.ToBoardGame(123, u"I: w (0 600 -1) vs b (0 600 -1)");
    registry.ToBoardGame(123, u"0(B): D4");
    const int master = 0;
    const int slave = registry.makeSlave(master);
    ASSERT_EQ(registry.board(master).slaveIndex(), slave);

    registry.removeSlave(slave);
    EXPECT_EQ(registry.board(master).slaveIndex(), -1);
    EXPECT_EQ(registry.board(slave).gameNumber(), GameNumber::Free);
    EXPECT_EQ(registry.board(slave).kind(), BoardKind::Released);
    // The master's game still runs, so a link left behind by removeSlave() would carry this move
    // to the freed board.
    registry.ToBoardGame(123, u"1(W): Q16");
    EXPECT_EQ(registry.board(slave).record().moveCount(), 0) << "no longer follows";

    // A game ends in two steps: closing it sets the number to NoGame, and recycle() then makes the
    // board free and empties its record.
    registry.CloseBoardGame(123, false);
    EXPECT_EQ(registry.board(master).gameNumber(), GameNumber::NoGame);
    registry.recycle(master);
    EXPECT_EQ(registry.board(master).gameNumber(), GameNumber::Free);
    EXPECT_EQ(registry.board(master).record().moveCount(), 0);
}
