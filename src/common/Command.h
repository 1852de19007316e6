#pragma once

namespace kel {

// Every command of the main window's menus, toolbars and accelerators. One
// QAction stands for each (CommandTable); menus and toolbars share it, so a
// toolbar button shows the same enabled state and check mark as its menu item.
// clang-format off
enum class Command {
    None, // separators and submenu headers

    // File
    Connect, Disconnect, LocalPlay, NewBoard, OpenFile, Save, SaveAs, SaveAsHtml,
    Print, PrintPreview, PrintSetup, Send, Exit,
    // View
    ShowStandardBar, ShowBoardBar, ShowOptionBar, ShowCommandBar, ShowChatBar,
    ShowMatchBar, ShowMatchInfobar, ShowStatusBar,
    MyStats, MyResult, MyStoredGames, MyMatchRecord, Uptime, NotifyList, Probability,
    ClearWindow, RefreshBoard, RecycleBoard, SlaveBoard, FullScreen,
    // Command
    Stats, Who, User, Games, Result, Stored, Trail, Observe, Unobserve, Observers,
    SelectedPlayers, IndexedGames, Request,
    // Match
    Match, Adjourn, Resign, Komi, Handicap, SealedMove, Undo, Pass, Done, Addtime, Score,
    Previous, Next, ToBeginning, ToEnd, AutoForward, ContinuousPlay,
    Look, Load, Delete, SgfFile, Teach,
    // Chat
    Shout, Tell, Beep, Say, Kibitz, Chatter, ListChannels, Yell, ChangeChannel,
    LeaveChannel, Message,
    // Option
    Info, Defaults, ToggleQuiet, ToggleShout, ToggleKibitz, ToggleChatter, ToggleOpen,
    ToggleLooking, ToggleAutomail, ToggleBell, Language, Alias, TerminalFont,
    WarningSound, StoneSound, UseBitmapStone, UseBitmapBoard, ChangeBoardColor,
    SetDefaultColor, BoardLayout, KeepAlive, AutoAlert, AutoUpdateWho, AutoUpdateUser,
    AutoUpdateGames, AutoCommand, ToggleAutoReply, AutoReplySetup, ComputerKibitz,
    AutomaticPilot, GameRecords, MainSetup,
    // Help
    HelpHomePage, UsersGuide, ReleaseNote, IgsHelp, Translate, IgsEtiquette, GoTutorial,
    JosekiWizard, KelvaraHomePage, IgsHome, NngsHome, WingHome, LgsHome, CwsHome,
    GoPage1, GoPage2, GoPage3, GoPage4, GoPage5, CustomizeWebPages, TipOfTheDay, About,
    // Accelerators without a menu item
    NextPane, PreviousPane, EditCopy, EditCut, EditPaste, EditUndo,

    Count
};
// clang-format on

constexpr int commandCount = static_cast<int>(Command::Count);

} // namespace kel
