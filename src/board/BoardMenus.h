#pragma once

#include <QList>
#include <QString>

#include <optional>

class QMenu;
class QWidget;

namespace kel {

class BoardBitmaps;
class BoardModel;

// The commands of a board's context menus.
enum class BoardMenuCommand {
    Separator,
    // server commands and the chat window
    Kibitz, Say, Chatter,
    StatsWhite, StatsBlack, ResultWhite, ResultBlack, TrailWhite, TrailBlack,
    OpponentStats, OpponentResult, OpponentStored,
    RefreshBoard, Observers, Unobserve, Mark, MarkThisMove, Title,
    // the user's own game
    Undo, Pass, Done, Adjourn, Resign,
    // a reviewed game
    MoveForward, MoveBackward, ContinuousPlay,
    // navigation and board management
    Previous, Next, AutoForward, ToBeginning, ToEnd, Recycle,
    SlaveBoard, Synchronized, RemoveSlave, FullScreen,
    LocalResign,
    // appearance
    UseBitmapStone, UseBitmapBoard, ChangeBoardColour, SetDefaultColour, BoardLayout,
};

struct BoardMenuEntry
{
    BoardMenuCommand command = BoardMenuCommand::Separator;
    QString text;
};

// What the menus' enabled and ticked states depend on.
struct BoardMenuState
{
    int gameNumber = -1;
    int kind = 0;
    int gameMode = 0;
    int shownMove = 0;
    int moveCount = 0;
    int handicap = 0;
    bool igs = false;
    bool synchronized = false;
    bool autoForward = false;
    bool stonesAvailable = true;
    bool textureAvailable = true;
    bool stoneSwitch = true;
    bool textureSwitch = false;
};

BoardMenuState menuStateOf(const BoardModel& board, const BoardBitmaps& bitmaps, bool igs);

// The context menu over the board, chosen by the board's kind (and game
// mode for the user's own game); the trail entries only on IGS.
QList<BoardMenuEntry> boardMenuEntries(const BoardMenuState& state);
// The menu outside the board: the board's appearance.
QList<BoardMenuEntry> outsideMenuEntries();

bool isCommandEnabled(BoardMenuCommand command, const BoardMenuState& state);
// Ticked or not for the commands that switch something; nothing for the rest.
std::optional<bool> isCommandChecked(BoardMenuCommand command, const BoardMenuState& state);

// A menu of the entries; each action carries its command as int data.
QMenu* buildMenu(const QList<BoardMenuEntry>& entries, const BoardMenuState& state, QWidget* parent);

} // namespace kel
