// What a click on a board does, by the board's kind.
#include "board/BoardClick.h"
#include "board/BoardModel.h"
#include "board/PointMark.h"
#include "common/BoardKind.h"

#include "FakeBoardHost.h"
#include "OwnGameStart.h"
#include "WindowFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kel;

namespace {

BoardPoint at(const char* text)
{
    return pointFromText(QLatin1String(text), 19);
}

// A board model on a fake host, with a prompter that records its questions and messages. The host
// is declared before the model because the model is built on it, and members are constructed in
// the order of declaration.
struct ClickedBoard
{
    test::FakeBoardHost host;
    test::FakePrompter prompter;
    BoardModel model{host};

    ClickOutcome click(const char* point) { return clickBoard(model, at(point), host.serverLink, prompter); }

    // A game of a few moves (with a capture by Black at the end) on a board
    // of this kind.
    void playGame(int kind, int gameNumber)
    {
        // The moves are entered on a scratch board, where stones can be placed and captures are
        // carried out. Black's D4, C5, E5 and D6 close in on White's D5, so the seventh move takes
        // it and White is next.
        model.takeGame(gameNumber, BoardKind::Scratch);
        for (const char* move : {"D4", "D5", "C5", "Q16", "E5", "R16", "D6"}) {
            const BoardPoint p = at(move);
            ASSERT_EQ(model.placeStone(p.x, p.y, false), 1) << move;
        }
        // Taking the game again under the same number changes its kind and keeps the seven moves.
        model.takeGame(gameNumber, kind);
    }

    void makeOwnGame(int gameNumber, int myColour) { test::startOwnGame(model, host, gameNumber, myColour); }

    // Reads the position being shown, not the latest one, so the answer changes after stepBack. An
    // empty point gives 0.
    int colourAt(const char* point) const
    {
        const BoardPoint p = at(point);
        return model.record().shownPosition()[p.x][p.y];
    }
};

// The seconds are those the side to move has used; the text is the whole command expected at the
// server.
struct MoveTimeCase
{
    const char* server;
    bool blackToMove;
    int secondsUsed;
    const char* sent;
};

class OwnGameClick : public testing::TestWithParam<MoveTimeCase>
{};

} // namespace

TEST_P(OwnGameClick, SendsThePointWithTheTimeUsedOnIgs)
{
    const MoveTimeCase& c = GetParam();
    ClickedBoard board;
    board.host.record().m_strServerKind = QLatin1String(c.server);
    // The user is White in every case, also where Black is to move: the time sent follows the side
    // to move and not the user's colour.
    board.makeOwnGame(7, kWhite);
    if (!c.blackToMove) {
        // Writes Black's first move straight into the record. The count, the shown move and the
        // last move all have to become 1, so that it is White's turn and the click falls on the
        // latest position.
        const BoardPoint first = at("D4");
        board.model.record().entryForWrite(0)->colour = kBlack;
        board.model.record().entryForWrite(0)->x = first.x;
        board.model.record().entryForWrite(0)->y = first.y;
        board.model.record().setMoveCount(1);
        board.model.record().setShownMove(1);
        board.model.record().setLastMove(1);
    }
    // The side to move has used secondsUsed since the header; the other side
    // a different amount, which must not count.
    for (int s = 0; s < c.secondsUsed; ++s)
        board.model.tickClock(c.blackToMove ? kBlack : kWhite);
    // 17 differs from every expected time, so a mix-up of the two clocks cannot pass unnoticed.
    for (int s = 0; s < 17; ++s)
        board.model.tickClock(c.blackToMove ? kWhite : kBlack);

    board.click("J16");
    ASSERT_EQ(board.host.silent().size(), 1);
    EXPECT_EQ(board.host.silent()[0].first, QLatin1String(c.sent));
    EXPECT_TRUE(board.prompter.informed.isEmpty());
}

// IGS gets the point, the game number and one second less than was used: 40 gives 39 and 100 gives
// 99. The result stops at zero, so both 0 and 1 give 0. The other servers get the bare point.
INSTANTIATE_TEST_SUITE_P(Servers, OwnGameClick,
                         testing::Values(MoveTimeCase{"IGS", true, 40, "J16 7 39"},
                                         MoveTimeCase{"IGS", false, 100, "J16 7 99"},
                                         MoveTimeCase{"IGS", true, 0, "J16 7 0"},
                                         MoveTimeCase{"IGS", true, 1, "J16 7 0"}, MoveTimeCase{"NNGS", true, 40, "J16"},
                                         MoveTimeCase{"WING", false, 40, "J16"}));

TEST(OwnGameClick, TheSentPointWaitsAsAGreyStoneAndMovesWithTheNextClick)
{
    ClickedBoard board;
    board.makeOwnGame(7, kBlack);
    const ClickOutcome first = board.click("Q16");
    EXPECT_EQ(board.model.pendingMove(), at("Q16"));
    // Nothing was waiting before, so the clicked point alone needs painting.
    EXPECT_EQ(first.repaint, QList<BoardPoint>{at("Q16")});

    const ClickOutcome second = board.click("D4");
    // The old point is repainted too, or its grey stone would stay on the screen beside the new
    // one.
    EXPECT_EQ(second.repaint, (QList<BoardPoint>{at("Q16"), at("D4")}));
    EXPECT_EQ(board.model.pendingMove(), at("D4"));
    // The client applies no rule: nothing is placed in the record.
    EXPECT_EQ(board.model.record().moveCount(), 0);
}

TEST(OwnGameClick, AtAnEarlierPositionNothingIsSent)
{
    ClickedBoard board;
    board.playGame(BoardKind::OwnGame, 7);
    board.makeOwnGame(7, kBlack);
    // Shows move 6 of 7. The click is then answered with a message, and no grey stone is left
    // waiting either.
    board.model.stepBack();
    board.click("K10");
    EXPECT_TRUE(board.host.silent().isEmpty());
    EXPECT_EQ(board.prompter.informed,
              QStringList{QStringLiteral("Coordinate not sent:\nYou need to see the entire moves before you play")});
    EXPECT_FALSE(board.model.hasPendingMove());
}

TEST(OwnGameClick, AReviewedGameStepsForwardWhereverTheClickIs)
{
    ClickedBoard board;
    board.playGame(BoardKind::OwnGame, 7);
    // The mode is set in the host's record before the game is started, and the model has it
    // afterwards.
    board.host.record().m_nGameMode = 2; // reviewing a game: playing both sides
    board.makeOwnGame(7, 3);
    ASSERT_EQ(board.model.gameMode(), 2);
    board.model.stepBack();
    // The clicked point does not matter: the step command goes out in place of "A1". The earlier
    // position, which stops a click in a game being played, brings no message here.
    board.click("A1");
    ASSERT_EQ(board.host.silent().size(), 1);
    EXPECT_EQ(board.host.silent()[0].first, QStringLiteral(">"));
    EXPECT_TRUE(board.prompter.informed.isEmpty());
}

TEST(ObservedClick, PreparesAKibitzForTheSideToMove)
{
    ClickedBoard board;
    board.model.takeGame(12, BoardKind::Observed);
    // With no move on the board Black is next, hence "b". After the seven moves below it is
    // White's turn and the prefix becomes "w". The text is handed back to the caller; nothing goes
    // to the server.
    EXPECT_EQ(board.click("J16").kibitzText, QStringLiteral("b J16"));
    board.playGame(BoardKind::Observed, 12);
    EXPECT_EQ(board.click("T1").kibitzText, QStringLiteral("w T1"));
    EXPECT_TRUE(board.host.silent().isEmpty());
}

TEST(FreeBoardClick, BecomesAScratchBoardWithABlackStone)
{
    ClickedBoard board;
    ASSERT_EQ(board.model.gameNumber(), GameNumber::Free);
    // An unused board has nothing to lose, so it turns into a scratch board without a question,
    // and the same click places the stone.
    board.click("D4");
    EXPECT_EQ(board.model.kind(), BoardKind::Scratch);
    EXPECT_EQ(board.model.gameNumber(), GameNumber::NoGame);
    EXPECT_EQ(board.model.title(), QStringLiteral("Scratch Board"));
    EXPECT_EQ(board.colourAt("D4"), kBlack);
    EXPECT_TRUE(board.prompter.asked.isEmpty());
    // The next click is White's.
    board.click("Q16");
    EXPECT_EQ(board.colourAt("Q16"), kWhite);
}

TEST(ReleasedGameClick, NoKeepsTheFinishedGame)
{
    ClickedBoard board;
    board.playGame(BoardKind::Released, GameNumber::NoGame);
    board.model.setTitle(QStringLiteral("alice vs bob"));
    board.model.setFileName(QStringLiteral("game.sgf"));
    // An earlier position is shown, so that a No can be seen to keep both the full record and the
    // place in it: still 7 moves with 6 shown.
    board.model.stepBack();
    board.prompter.answer = false;

    board.click("K10");
    EXPECT_EQ(board.prompter.asked, QStringList{QStringLiteral("Use this board as scratch pad?")});
    EXPECT_EQ(board.model.kind(), BoardKind::Released);
    EXPECT_EQ(board.model.title(), QStringLiteral("alice vs bob"));
    EXPECT_EQ(board.model.record().moveCount(), 7);
    EXPECT_EQ(board.model.record().shownMove(), 6);
    EXPECT_EQ(board.colourAt("K10"), 0);
}

TEST(ReleasedGameClick, YesCutsTheRecordAtTheShownMoveAndPlaysThere)
{
    ClickedBoard board;
    board.playGame(BoardKind::Released, GameNumber::NoGame);
    // Title, file name, caption, area mark and auto-forward are all given values first, so that
    // each can be seen to be reset when the board becomes a scratch pad.
    board.model.setTitle(QStringLiteral("alice vs bob"));
    board.model.setFileName(QStringLiteral("game.sgf"));
    board.model.setCaption(QStringLiteral("Kelvara [old]"));
    board.model.record().setGridAt(3, 3, PointMark::WhiteArea);
    ASSERT_EQ(board.model.record().shownBlackPrisoners(), 1); // D6 took D5
    board.model.stepBack();                                   // before D6: nothing taken yet
    board.model.setAutoForward(true);

    // The record is cut to the six moves shown and K10 is added as the seventh. The count is
    // therefore 7 again, and only the colours on the board tell the new record from the old. An
    // odd move number makes the stone Black's.
    const ClickOutcome outcome = board.click("K10");
    EXPECT_EQ(board.model.kind(), BoardKind::Scratch);
    EXPECT_EQ(board.model.title(), QStringLiteral("Scratch Board"));
    EXPECT_EQ(outcome.titleToolTip, QStringLiteral("Scratch Board"));
    EXPECT_EQ(board.model.caption(), BoardModel::productName());
    EXPECT_TRUE(board.model.fileName().isEmpty());
    EXPECT_FALSE(board.model.isAutoForward());
    // D6 is gone, the stone taken by it stands again, and Black played K10.
    EXPECT_EQ(board.model.record().moveCount(), 7);
    EXPECT_EQ(board.colourAt("D6"), 0);
    EXPECT_EQ(board.colourAt("D5"), kWhite);
    EXPECT_EQ(board.colourAt("K10"), kBlack);
    // The one prisoner was taken by D6 and has to go together with that move.
    EXPECT_EQ(board.model.record().blackPrisoners(), 0);
    EXPECT_EQ(board.model.record().gridAt(3, 3), PointMark::Empty);
}

TEST(ScratchClick, AnEarlierPositionIsEditedOnlyAfterConsent)
{
    ClickedBoard board;
    board.playGame(BoardKind::Scratch, GameNumber::NoGame);
    board.model.stepBack();
    // Two steps back leave move 5, E5, as the last one shown.
    board.model.stepBack();

    board.prompter.answer = false;
    board.click("K10");
    EXPECT_EQ(board.prompter.asked,
              QStringList{QStringLiteral("Modify current board?\nIf you answer yes, this will not be asked again.")});
    EXPECT_FALSE(board.model.isEditAllowed());
    EXPECT_EQ(board.model.record().moveCount(), 7);

    // Consent places no stone yet; the next click does, without asking again.
    board.prompter.answer = true;
    // The click that brings the question is used up by the answer, so the full record is still
    // there after a Yes.
    board.click("K10");
    EXPECT_TRUE(board.model.isEditAllowed());
    EXPECT_EQ(board.colourAt("K10"), 0);
    EXPECT_EQ(board.model.record().moveCount(), 7);
    // Now the record is cut to five moves and K10 becomes the sixth, which is White's. R16, the
    // old sixth move, is gone, while E5, the fifth, stays.
    board.click("K10");
    // One question was answered with No and one with Yes; the third click added none.
    EXPECT_EQ(board.prompter.asked.size(), 2);
    EXPECT_EQ(board.model.record().moveCount(), 6);
    EXPECT_EQ(board.colourAt("K10"), kWhite);
    EXPECT_EQ(board.colourAt("R16"), 0);
    EXPECT_EQ(board.colourAt("E5"), kBlack);
}

TEST(ScratchClick, AnOccupiedPointIsRefusedWithTheWarningSound)
{
    ClickedBoard board;
    board.playGame(BoardKind::Scratch, GameNumber::NoGame);
    // The spy is set up after the game has been played, so that it counts the sounds of the click
    // alone.
    QSignalSpy sounds(&board.model, &BoardModel::soundRequested);
    board.click("D4");
    EXPECT_EQ(board.model.record().moveCount(), 7);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0][0].value<Sound>(), Sound::Refused);
}

TEST(FileBoardClick, ConsentTurnsItIntoAScratchBoardWithoutAStone)
{
    ClickedBoard board;
    board.playGame(BoardKind::File, GameNumber::NoGame);
    board.model.setCaption(QStringLiteral("Kelvara (game.sgf)"));
    // No answer is set here: the fake prompter agrees unless told otherwise. As on a scratch
    // board, the consenting click places nothing, but the kind, title and caption change at once.
    board.click("K10");
    EXPECT_EQ(board.prompter.asked, QStringList{QStringLiteral("Modify current sgf file?")});
    EXPECT_EQ(board.model.kind(), BoardKind::Scratch);
    EXPECT_TRUE(board.model.isEditAllowed());
    EXPECT_EQ(board.model.title(), QStringLiteral("Scratch Board"));
    EXPECT_EQ(board.model.caption(), BoardModel::productName());
    EXPECT_EQ(board.colourAt("K10"), 0);
}

TEST(LocalGameClick, GoesToLocalPlayOnlyAtTheLatestPosition)
{
    ClickedBoard board;
    board.playGame(BoardKind::Local, GameNumber::FirstLocal);
    board.model.setUserToMove(true);
    // A click in a local game changes no record: the point is handed back for local play to carry
    // out, which is why K10 is still empty at the end.
    EXPECT_EQ(board.click("K10").localMove, at("K10"));
    // At an earlier position no point comes back and the user is told why.
    board.model.stepBack();
    EXPECT_FALSE(board.click("K10").localMove);
    EXPECT_EQ(board.prompter.informed, QStringList{QStringLiteral("You are not looking at the whole board!")});
    EXPECT_EQ(board.colourAt("K10"), 0);
}

TEST(LocalGameClick, GoesNowhereWhileTheEngineIsToMove)
{
    ClickedBoard board;
    board.playGame(BoardKind::Local, GameNumber::FirstLocal);
    board.model.setUserToMove(false);
    EXPECT_FALSE(board.click("K10").localMove);
    // The turn outweighs the position: an earlier position brings a message on the user's turn,
    // but none while the engine is to move.
    board.model.stepBack();
    EXPECT_FALSE(board.click("K10").localMove);
    // In full-screen mode, too, a click during the engine's turn is passed over and does not count
    // as refused.
    EXPECT_FALSE(clickBoard(board.model, at("K10"), board.host.serverLink, board.prompter, ClickMode::FullScreen).refused);
    EXPECT_TRUE(board.prompter.informed.isEmpty());
}

TEST(SlaveBoardClick, PlacingEndsTheSynchronisation)
{
    ClickedBoard board;
    board.playGame(BoardKind::Slave, GameNumber::Slave);
    board.model.setSynchronized(true);
    // The click is the eighth move, so White's, and it is made without a question even though it
    // breaks the link to the other board.
    board.click("K10");
    EXPECT_FALSE(board.model.isSynchronized());
    EXPECT_EQ(board.colourAt("K10"), kWhite);

    board.model.stepBack();
    board.model.stepBack();
    // Two steps back from move 8 show move 6. A1 replaces everything after it and becomes the
    // seventh move, which is Black's; K10 goes with the part cut off.
    board.click("A1");
    EXPECT_EQ(board.model.record().moveCount(), 7);
    EXPECT_EQ(board.colourAt("A1"), kBlack);
    EXPECT_EQ(board.colourAt("K10"), 0);
    EXPECT_TRUE(board.prompter.asked.isEmpty());
}

TEST(LookedAtClick, DoesNothing)
{
    ClickedBoard board;
    // Each way a click can take effect on other boards is checked in turn: a stone, a kibitz, a
    // command to the server and a question.
    board.model.takeGame(GameNumber::LookedAt, BoardKind::LookedAt);
    const ClickOutcome outcome = board.click("K10");
    EXPECT_EQ(board.model.record().moveCount(), 0);
    EXPECT_TRUE(outcome.kibitzText.isEmpty());
    EXPECT_TRUE(board.host.silent().isEmpty());
    EXPECT_TRUE(board.prompter.asked.isEmpty());
}
