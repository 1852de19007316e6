/*
 * Decides what a click on a board point does, according to the kind of board. clickBoard drops
 * points off the board and then branches: a click may send a command to the server, change the
 * BoardModel or put a question through the Prompter. What is left for the caller comes back in
 * ClickOutcome, such as points to repaint, a local move or a refusal. In full-screen mode the
 * Prompter is never used; a click that would need it is refused instead.
 */
#include "board/BoardClick.h"

#include "board/BoardModel.h"
#include "board/PointMark.h"
#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"

#include <QCoreApplication>

#include <algorithm>

namespace kel {

namespace {

// Clears the whole kMaxBoardSize square, so the result does not depend on the size of the board in
// play.
void resetPointMarks(MoveRecord& record)
{
    for (int x = 0; x < kMaxBoardSize; ++x)
        for (int y = 0; y < kMaxBoardSize; ++y)
            record.setGridAt(x, y, PointMark::Empty);
}

// Makes the shown position the end of the record, without the marks of the
// server's board display.
void cutAtShownMove(MoveRecord& record)
{
    record.cutAt(record.shownMove());
    resetPointMarks(record);
}

void placeStone(BoardModel& board, BoardPoint point)
{
    board.placeStone(point.x, point.y, true);
}

// Places no stone: the move goes out as text and the point is only marked as sent.
void clickOwnGame(BoardModel& board, BoardPoint point, ServerLink& link, Prompter& prompter,
                  ClickMode mode, ClickOutcome& outcome)
{
    // In this mode the clicked point does not matter; the same command goes out and nothing is
    // marked.
    if (board.gameMode() == 2) {
        link.SendCommand(QStringLiteral(">"), false);
        return;
    }
    const bool fullScreen = mode == ClickMode::FullScreen;
    if (!board.showsLatestPosition()) {
        if (fullScreen)
            outcome.refused = true;
        else
            prompter.inform(QCoreApplication::translate(
                "kel::BoardClick",
                "Coordinate not sent:\nYou need to see the entire moves before you play"));
        return;
    }
    const QString text = pointText(point, board.record().boardSize());
    // A full-screen click sends the bare coordinate even to IGS, without game number and time.
    if (link.record().isIgs() && !fullScreen) {
        // IGS wants the seconds the player to move has spent since the last
        // header, a little less than measured.
        const int used = board.secondsSinceHeader(board.sideToMove());
        // The cast drops the fraction: 30 seconds give 29.7 and are reported as 29, and 1 second
        // becomes 0. The max keeps a negative measurement from being sent.
        const int reported = std::max(0, static_cast<int>(used * 0.99));
        link.SendCommand(QStringLiteral("%1 %2 %3").arg(text).arg(board.gameNumber()).arg(reported),
                         false);
    } else {
        link.SendCommand(text, false);
    }
    // The earlier pending point has to be noted before markMoveSent replaces it, or its mark would
    // not be repainted away.
    if (board.hasPendingMove())
        outcome.repaint.append(board.pendingMove());
    board.markMoveSent(point);
    outcome.repaint.append(point);
}

void clickScratch(BoardModel& board, BoardPoint point, Prompter& prompter, ClickMode mode,
                  ClickOutcome& outcome)
{
    if (board.showsLatestPosition()) {
        placeStone(board, point);
        return;
    }
    // Playing at an earlier position throws the rest of the record away:
    // asked once per board.
    if (!board.isEditAllowed()) {
        if (mode == ClickMode::FullScreen) {
            outcome.refused = true;
            return;
        }
        if (!prompter.askYesNo(QCoreApplication::translate(
                "kel::BoardClick",
                "Modify current board?\nIf you answer yes, this will not be asked again.")))
            return;
        // The click that wins consent places no stone. The next one at an earlier position finds
        // editing allowed and goes on to cut and play.
        board.allowEditing();
        board.setCaption(BoardModel::productName());
        board.setAutoForward(false);
        return;
    }
    board.setAutoForward(false);
    // The full-screen board leaves the cut to the placing itself.
    if (mode == ClickMode::Window)
        cutAtShownMove(board.record());
    placeStone(board, point);
}

// Asks nothing: the click itself ends the synchronisation. At the latest position there is nothing
// to cut, so the point marks stay as well.
void clickSlave(BoardModel& board, BoardPoint point, ClickMode mode)
{
    board.setAutoForward(false);
    board.setSynchronized(false);
    if (!board.showsLatestPosition() && mode == ClickMode::Window)
        cutAtShownMove(board.record());
    placeStone(board, point);
}

// Takes no point because it places no stone. Allowing editing at once spares the user the similar
// question in clickScratch.
void clickFile(BoardModel& board, Prompter& prompter)
{
    if (!prompter.askYesNo(
            QCoreApplication::translate("kel::BoardClick", "Modify current sgf file?")))
        return;
    board.becomeScratch();
    board.allowEditing();
    board.setCaption(BoardModel::productName());
    board.setAutoForward(false);
}

void clickOther(BoardModel& board, BoardPoint point, Prompter& prompter, ClickMode mode,
                ClickOutcome& outcome)
{
    // A free board holds no game to lose, so the stone goes down without a question.
    if (board.gameNumber() == GameNumber::Free) {
        board.becomeScratch();
        placeStone(board, point);
        return;
    }
    if (mode == ClickMode::FullScreen) {
        outcome.refused = true;
        return;
    }
    // A finished game still on screen: only with the user's consent.
    if (!prompter.askYesNo(
            QCoreApplication::translate("kel::BoardClick", "Use this board as scratch pad?")))
        return;
    board.setAutoForward(false);
    // Cuts at the position on the screen before the stone is placed, so the new move follows what
    // the user sees.
    cutAtShownMove(board.record());
    board.forgetFile();
    board.becomeScratch();
    // Read after forgetFile and becomeScratch, so the tool tip has the title as it stands after
    // both.
    outcome.titleToolTip = board.title();
    board.setCaption(BoardModel::productName());
    placeStone(board, point);
}

} // namespace

ClickOutcome clickBoard(BoardModel& board, BoardPoint point, ServerLink& link, Prompter& prompter,
                        ClickMode mode)
{
    ClickOutcome outcome;
    // The outcome returned here is empty, and the branches below can rely on a point within the
    // board.
    if (!point.isOn(board.record().boardSize()))
        return outcome;

    switch (board.kind()) {
    case BoardKind::OwnGame: clickOwnGame(board, point, link, prompter, mode, outcome); break;
    case BoardKind::Observed: {
        // Only a text is prepared and nothing is sent: with Black to move it is "b", a space and
        // the point.
        const QChar side = board.sideToMove() == kBlack ? QLatin1Char('b') : QLatin1Char('w');
        outcome.kibitzText = side + QLatin1Char(' ') + pointText(point, board.record().boardSize());
        break;
    }
    case BoardKind::Local:
        // While the engine is to move the click goes nowhere.
        if (!board.isUserToMove())
            break;
        // The move is not played here but handed back in localMove, and only from the latest
        // position.
        if (board.showsLatestPosition())
            outcome.localMove = point;
        else if (mode == ClickMode::FullScreen)
            outcome.refused = true;
        else
            prompter.inform(QCoreApplication::translate("kel::BoardClick",
                                                        "You are not looking at the whole board!"));
        break;
    case BoardKind::Scratch: clickScratch(board, point, prompter, mode, outcome); break;
    case BoardKind::Slave: clickSlave(board, point, mode); break;
    case BoardKind::File:
        if (mode == ClickMode::FullScreen)
            outcome.refused = true;
        else
            clickFile(board, prompter);
        break;
    // Ignored without being reported as refused.
    case BoardKind::LookedAt: break;
    default: clickOther(board, point, prompter, mode, outcome); break;
    }
    return outcome;
}

} // namespace kel
