/*
 * Settles from plain values whether a board command may be chosen, whether it carries a tick, and
 * which board command a main-window command stands for. The first two answers read a
 * BoardMenuState and touch no board, so they are only as fresh as the state the caller filled in.
 * Commands without a case fall to each switch's default: enabled, no tick, no board command.
 */
#include "board/BoardCommandRules.h"

#include "common/BoardKind.h"
#include "common/Command.h"

namespace kel {

using C = BoardMenuCommand;

bool isCommandEnabled(BoardMenuCommand command, const BoardMenuState& s)
{
    // Number 0 counts as no game here, while the navigation tests below accept 0 and refuse only
    // negative numbers.
    const bool hasGame = s.gameNumber > 0;
    const bool ownGame = hasGame && s.kind == BoardKind::OwnGame;
    const bool serverGame = s.kind == BoardKind::OwnGame || s.kind == BoardKind::Observed;
    const bool reviewing = s.connected && s.kind == BoardKind::OwnGame && s.gameMode == 2;
    // Going back stops one move past the handicap. With a handicap of 2, shownMove 3 gives 3 > 3
    // and the commands are off; shownMove 4 turns them on.
    const bool canGoBack = s.gameNumber >= 0 && s.shownMove > s.handicap + 1;
    // At 50 moves, shownMove 49 can still go on and 50 cannot.
    const bool canGoOn = s.gameNumber >= 0 && s.shownMove < s.moveCount;
    switch (command) {
    case C::Separator: return false;
    case C::Kibitz: return hasGame && s.kind == BoardKind::Observed;
    case C::Say: return ownGame && s.gameMode == 0;
    case C::Chatter: return s.igs && hasGame;
    case C::RefreshBoard: return serverGame;
    case C::Observers: return hasGame && serverGame;
    case C::Unobserve: return hasGame && s.kind == BoardKind::Observed;
    case C::Mark:
    case C::MarkThisMove: return s.gameMode == 1 || s.gameMode == 2;
    case C::Title: return ownGame && s.gameMode == 1;
    case C::Addtime: return ownGame && s.gameMode == 0;
    case C::Komi:
    case C::Handicap:
    case C::Undo:
    case C::Pass:
    case C::Done:
    case C::Adjourn:
    case C::Resign:
    case C::Sealed: return ownGame;
    case C::MoveForward:
    case C::MoveBackward:
    case C::ContinuousPlay: return reviewing;
    case C::Previous:
    case C::ToBeginning: return canGoBack;
    case C::Next:
    case C::ToEnd:
    case C::AutoForward:
    case C::AutoForwardSetup: return canGoOn;
    // Number 0 is enough whatever the kind; a looked-at board qualifies whatever its number.
    case C::Recycle: return s.gameNumber == 0 || s.kind == BoardKind::LookedAt;
    case C::SlaveBoard: return serverGame || s.kind == BoardKind::Local;
    case C::Synchronized: return s.synchronized;
    case C::FullScreen: return s.kind != BoardKind::Slave;
    case C::NewBoard: return s.gameNumber >= 0;
    case C::ClearKibitz: return !s.kibitzEmpty;
    case C::LocalResign: return s.kind == BoardKind::Local;
    case C::LocalPass:
        return s.kind == BoardKind::Local && s.localPlaysToCount && !s.localCounting &&
               s.userToMove;
    case C::LocalDone: return s.kind == BoardKind::Local && s.localCounting && s.userToMove;
    case C::UseBitmapStone: return s.stonesAvailable;
    case C::UseBitmapBoard: return s.textureAvailable;
    // The plain colour gives way only to a texture that is both switched on and available. With
    // textureSwitch set but textureAvailable false, both commands stay enabled.
    case C::ChangeBoardColour:
    case C::SetDefaultColour: return !(s.textureSwitch && s.textureAvailable);
    // A command added to the enum without a case above is enabled in every state.
    default: return true;
    }
}

std::optional<bool> isCommandChecked(BoardMenuCommand command, const BoardMenuState& s)
{
    switch (command) {
    case C::Synchronized: return s.synchronized;
    // The toggle and its setup entry read the same flag, so their ticks agree.
    case C::AutoForward:
    case C::AutoForwardSetup: return s.autoForward;
    case C::ContinuousPlay:
    case C::ContinuousPlaySetup: return s.continuousPlay;
    case C::FullScreen: return s.fullScreen;
    // The tick needs the bitmaps as well as the switch: a switch left on with no stones available
    // shows unticked.
    case C::UseBitmapStone: return s.stoneSwitch && s.stonesAvailable;
    case C::UseBitmapBoard: return s.textureSwitch && s.textureAvailable;
    default: return std::nullopt;
    }
}

std::optional<BoardMenuCommand> boardCommandFor(Command command)
{
    switch (command) {
    case Command::Previous: return C::Previous;
    case Command::Next: return C::Next;
    case Command::ToBeginning: return C::ToBeginning;
    case Command::ToEnd: return C::ToEnd;
    // This is the setup variant, which CBoardDlg::runCommand passes on as commandRequested;
    // C::AutoForward would flip the board's flag at once.
    case Command::AutoForward: return C::AutoForwardSetup;
    case Command::ContinuousPlay: return C::ContinuousPlaySetup;
    case Command::NewBoard: return C::NewBoard;
    case Command::RefreshBoard: return C::RefreshBoard;
    case Command::RecycleBoard: return C::Recycle;
    case Command::SlaveBoard: return C::SlaveBoard;
    case Command::FullScreen: return C::FullScreen;
    case Command::ClearWindow: return C::ClearKibitz;
    case Command::Print: return C::Print;
    case Command::PrintPreview: return C::PrintPreview;
    case Command::Unobserve: return C::Unobserve;
    case Command::Observers: return C::Observers;
    case Command::Say: return C::Say;
    case Command::Kibitz: return C::Kibitz;
    case Command::Chatter: return C::Chatter;
    case Command::Komi: return C::Komi;
    case Command::Handicap: return C::Handicap;
    case Command::Addtime: return C::Addtime;
    case Command::SealedMove: return C::Sealed;
    case Command::Undo: return C::Undo;
    case Command::Pass: return C::Pass;
    case Command::Done: return C::Done;
    case Command::Adjourn: return C::Adjourn;
    case Command::Resign: return C::Resign;
    case Command::Score: return C::Score;
    case Command::UseBitmapStone: return C::UseBitmapStone;
    case Command::UseBitmapBoard: return C::UseBitmapBoard;
    case Command::ChangeBoardColor: return C::ChangeBoardColour;
    case Command::SetDefaultColor: return C::SetDefaultColour;
    case Command::BoardLayout: return C::BoardLayout;
    // An empty result means that the command has no board counterpart, so a caller tests it before
    // use.
    default: return std::nullopt;
    }
}

} // namespace kel
