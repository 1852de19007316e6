#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace kel {

enum class Command;

// The commands that act on the board of the current tab: those of the
// boards' context menus and those the main window's menus reach.
enum class BoardMenuCommand {
    Separator,
    // server commands and the chat window
    Kibitz,
    Say,
    Chatter,
    StatsWhite,
    StatsBlack,
    ResultWhite,
    ResultBlack,
    TrailWhite,
    TrailBlack,
    OpponentStats,
    OpponentResult,
    OpponentStored,
    RefreshBoard,
    Observers,
    Unobserve,
    Mark,
    MarkThisMove,
    Title,
    Komi,
    Handicap,
    Addtime,
    // the user's own game
    Undo,
    Pass,
    Done,
    Adjourn,
    Resign,
    Sealed,
    Score,
    // a reviewed game
    MoveForward,
    MoveBackward,
    ContinuousPlay,
    ContinuousPlaySetup,
    // navigation and board management
    Previous,
    Next,
    AutoForward,
    AutoForwardSetup,
    ToBeginning,
    ToEnd,
    Recycle,
    SlaveBoard,
    Synchronized,
    RemoveSlave,
    FullScreen,
    NewBoard,
    ClearKibitz,
    Print,
    PrintPreview,
    LocalResign,
    LocalPass,
    LocalDone,
    // appearance
    UseBitmapStone,
    UseBitmapBoard,
    ChangeBoardColour,
    SetDefaultColour,
    BoardLayout,
};

// What the commands' enabled and ticked states depend on.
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
    // Known to the board-tab view only; a lone board window assumes them.
    bool connected = true;
    bool kibitzEmpty = false;
    bool continuousPlay = false;
    bool fullScreen = false;
    // A local game that plays to a count: the user may pass while to move,
    // and accept the count while it is counted.
    bool localPlaysToCount = false;
    bool localCounting = false;
    bool userToMove = false;
};

bool isCommandEnabled(BoardMenuCommand command, const BoardMenuState& state);
// Ticked or not for the commands that switch something; nothing for the rest.
std::optional<bool> isCommandChecked(BoardMenuCommand command, const BoardMenuState& state);

// The menu text "&Clear Window" takes while the board tabs are the active pane.
inline const char* const kClearKibitzText = QT_TRANSLATE_NOOP("CBordView", "&Clear Kibitz Window");

// The board command a main-window command stands for, when it acts on the
// board of the current tab. "&Auto Forward\tCtrl+F" and the main menu's
// "&Continuous Play" open their setup dialogs; "&Clear Window" empties the
// kibitz area only while the board tabs are the active pane (the frame
// decides that).
std::optional<BoardMenuCommand> boardCommandFor(Command command);

} // namespace kel
