/*
 * Builds the main window's menu bar from one flat constant table, so that changing a menu means
 * changing a row rather than code. buildMainMenu first prepares the shared actions of the
 * CommandTable with check marks and status texts, then walks the rows once, keeping the latest
 * menu of each depth as the parent for the deeper rows after it. Text and shortcut are set on the
 * action itself, not on a menu's copy. When a top-level menu opens, states are refreshed and
 * submenus with nothing to show are hidden.
 */
#include "app/MainMenu.h"

#include "commands/CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace kel {

namespace {

// One row of the menu table: a top-level menu (depth 0), an entry, a
// submenu (an entry without a command, followed by its own deeper rows) or
// a separator (no text).
struct MenuRow
{
    // The row goes into the nearest earlier menu one level up, so depth may drop freely but should
    // rise only by one, right after a submenu row.
    int depth;
    const char* text;
    Command command = Command::None;
};

// Naming the enumerator alone is enough: ENTRY(1, "&Connect", Connect) becomes {1, "&Connect",
// Command::Connect}. QT_TRANSLATE_NOOP yields the plain literal, which keeps the table constexpr;
// the lookup happens in buildMainMenu and must use the same context, CMainFrame.
#define ENTRY(depth, text, command)                                                                \
    {                                                                                              \
        depth, QT_TRANSLATE_NOOP("CMainFrame", text), Command::command                             \
    }
// The command keeps its default, None, and that is what tells buildMainMenu to open a submenu
// instead of adding an action.
#define MENU(depth, text)                                                                          \
    {                                                                                              \
        depth, QT_TRANSLATE_NOOP("CMainFrame", text)                                               \
    }
#define SEPARATOR(depth)                                                                           \
    {                                                                                              \
        depth, nullptr                                                                             \
    }

// Example of the nesting: "&IGS Home" at depth 3 lands in "Go &Servers" (depth 2), which lies in
// "Go on the &Web" (depth 1) under "&Help"; the later SEPARATOR(2) returns to the Web menu. Give
// each command a single row: its action is shared, so a second row would overwrite the text and
// shortcut of the first.
constexpr MenuRow menuRows[] = {
    MENU(0, "&File"),
    ENTRY(1, "&Connect", Connect),
    ENTRY(1, "&Disconnect", Disconnect),
    ENTRY(1, "&Local Play", LocalPlay),
    SEPARATOR(1),
    ENTRY(1, "&New Board\tCtrl+N", NewBoard),
    ENTRY(1, "&Open File...\tCtrl+O", OpenFile),
    ENTRY(1, "&Save\tCtrl+S", Save),
    ENTRY(1, "Save &As...", SaveAs),
    ENTRY(1, "Save As &HTML...", SaveAsHtml),
    SEPARATOR(1),
    ENTRY(1, "&Print...\tCtrl+P", Print),
    ENTRY(1, "Print Pre&view", PrintPreview),
    ENTRY(1, "P&rint Setup...", PrintSetup),
    SEPARATOR(1),
    ENTRY(1, "Sen&d...", Send),
    SEPARATOR(1),
    ENTRY(1, "E&xit", Exit),

    MENU(0, "&View"),
    MENU(1, "&Toolbars"),
    ENTRY(2, "Standard &Toolbar", ShowStandardBar),
    ENTRY(2, "&Board Toolbar", ShowBoardBar),
    ENTRY(2, "&Option Toolbar", ShowOptionBar),
    ENTRY(2, "&Command Toolbar", ShowCommandBar),
    ENTRY(2, "C&hat Toolbar", ShowChatBar),
    ENTRY(2, "&Match Toolbar", ShowMatchBar),
    ENTRY(2, "Match &Infobar", ShowMatchInfobar),
    ENTRY(1, "Status &Bar", ShowStatusBar),
    SEPARATOR(1),
    ENTRY(1, "My &Stats", MyStats),
    ENTRY(1, "My &Result", MyResult),
    ENTRY(1, "My Store&d Games", MyStoredGames),
    ENTRY(1, "My &Match Record", MyMatchRecord),
    SEPARATOR(1),
    ENTRY(1, "&Uptime", Uptime),
    ENTRY(1, "&Notify List", NotifyList),
    ENTRY(1, "&Probability...", Probability),
    SEPARATOR(1),
    ENTRY(1, "&Clear Window", ClearWindow),
    ENTRY(1, "Re&fresh Board", RefreshBoard),
    ENTRY(1, "&Recycle Board", RecycleBoard),
    SEPARATOR(1),
    ENTRY(1, "Sl&ave Board", SlaveBoard),
    ENTRY(1, "Fu&ll Screen", FullScreen),

    MENU(0, "&Command"),
    ENTRY(1, "&Stats...", Stats),
    SEPARATOR(1),
    ENTRY(1, "&Who\tCtrl+W", Who),
    ENTRY(1, "&User\tCtrl+U", User),
    ENTRY(1, "&Games\tCtrl+G", Games),
    ENTRY(1, "&Result...", Result),
    ENTRY(1, "Store&d...", Stored),
    SEPARATOR(1),
    ENTRY(1, "&Trail...", Trail),
    ENTRY(1, "&Observe...", Observe),
    ENTRY(1, "U&nobserve", Unobserve),
    ENTRY(1, "O&bservers", Observers),
    SEPARATOR(1),
    ENTRY(1, "Selected &Players", SelectedPlayers),
    ENTRY(1, "&Indexed Games", IndexedGames),
    ENTRY(1, "Re&quest", Request),

    MENU(0, "&Match"),
    ENTRY(1, "&Match...\tCtrl+M", Match),
    ENTRY(1, "&Adjourn\tCtrl+A", Adjourn),
    ENTRY(1, "&Resign\tCtrl+R", Resign),
    SEPARATOR(1),
    MENU(1, "Set&up"),
    ENTRY(2, "&Komi", Komi),
    ENTRY(2, "&Handicap", Handicap),
    SEPARATOR(2),
    ENTRY(2, "Play &Sealed Move", SealedMove),
    MENU(1, "C&ommand"),
    ENTRY(2, "&Undo", Undo),
    ENTRY(2, "&Pass", Pass),
    ENTRY(2, "&Done", Done),
    ENTRY(2, "Add&time", Addtime),
    SEPARATOR(2),
    ENTRY(2, "S&core", Score),
    MENU(1, "Mo&ve"),
    ENTRY(2, "&Previous\tCtrl+<-", Previous),
    ENTRY(2, "&Next\tCtrl+->", Next),
    ENTRY(2, "To &Beginning", ToBeginning),
    ENTRY(2, "To &End", ToEnd),
    SEPARATOR(2),
    ENTRY(2, "&Auto Forward\tCtrl+F", AutoForward),
    ENTRY(2, "&Continuous Play", ContinuousPlay),
    SEPARATOR(1),
    ENTRY(1, "Loo&k...", Look),
    ENTRY(1, "&Load...", Load),
    ENTRY(1, "&Delete...", Delete),
    SEPARATOR(1),
    ENTRY(1, "SGF &File...", SgfFile),
    ENTRY(1, "&Teach...", Teach),

    MENU(0, "Ch&at"),
    ENTRY(1, "S&hout", Shout),
    ENTRY(1, "&Tell...\tCtrl+T", Tell),
    ENTRY(1, "&Beep...", Beep),
    SEPARATOR(1),
    ENTRY(1, "&Say", Say),
    ENTRY(1, "&Kibitz...\tCtrl+K", Kibitz),
    ENTRY(1, "&Chatter...", Chatter),
    SEPARATOR(1),
    ENTRY(1, "&List Channels", ListChannels),
    ENTRY(1, "&Yell...\tCtrl+Y", Yell),
    ENTRY(1, "Chan&ge Channel...", ChangeChannel),
    ENTRY(1, "Lea&ve Channel", LeaveChannel),
    SEPARATOR(1),
    ENTRY(1, "&Message...", Message),

    MENU(0, "&Option"),
    ENTRY(1, "&Info...", Info),
    ENTRY(1, "&Defaults...", Defaults),
    MENU(1, "&Toggle"),
    ENTRY(2, "&Quiet", ToggleQuiet),
    ENTRY(2, "&Shout", ToggleShout),
    ENTRY(2, "&Kibitz", ToggleKibitz),
    ENTRY(2, "&Chatter", ToggleChatter),
    SEPARATOR(2),
    ENTRY(2, "&Open", ToggleOpen),
    ENTRY(2, "&Looking", ToggleLooking),
    SEPARATOR(2),
    ENTRY(2, "&Automail", ToggleAutomail),
    ENTRY(2, "&Bell", ToggleBell),
    MENU(1, "&Miscellaneous"),
    ENTRY(2, "&Language...", Language),
    ENTRY(2, "Alia&s...", Alias),
    SEPARATOR(1),
    ENTRY(1, "Terminal &Font...", TerminalFont),
    MENU(1, "Sou&nd Option"),
    ENTRY(2, "&Warning Sound", WarningSound),
    ENTRY(2, "&Stone Sound", StoneSound),
    MENU(1, "&Board Setup"),
    ENTRY(2, "Use Bitmap &Stone", UseBitmapStone),
    ENTRY(2, "Use Bitmap &Board", UseBitmapBoard),
    ENTRY(2, "&Change Board Color...", ChangeBoardColor),
    ENTRY(2, "Set As &Default Color", SetDefaultColor),
    SEPARATOR(2),
    ENTRY(2, "Board &Layout...", BoardLayout),
    SEPARATOR(1),
    ENTRY(1, "&Keep Alive", KeepAlive),
    ENTRY(1, "&Auto Alert", AutoAlert),
    MENU(1, "Auto U&pdate"),
    ENTRY(2, "&Who All Open", AutoUpdateWho),
    ENTRY(2, "&User List", AutoUpdateUser),
    ENTRY(2, "&Game List", AutoUpdateGames),
    SEPARATOR(2),
    ENTRY(2, "&Command...", AutoCommand),
    MENU(1, "Auto &Response"),
    ENTRY(2, "Toggle &Auto-Reply", ToggleAutoReply),
    ENTRY(2, "&Setup...", AutoReplySetup),
    MENU(1, "&Smart Game Option"),
    ENTRY(2, "&Computer Kibitz", ComputerKibitz),
    ENTRY(2, "&Automatic Pilot", AutomaticPilot),
    SEPARATOR(1),
    ENTRY(1, "Main Set&up...", MainSetup),

    MENU(0, "&Help"),
    ENTRY(1, "&Help Home Page", HelpHomePage),
    SEPARATOR(1),
    ENTRY(1, "&User's Guide", UsersGuide),
    ENTRY(1, "Re&lease Note", ReleaseNote),
    SEPARATOR(1),
    ENTRY(1, "&IGS Help", IgsHelp),
    ENTRY(1, "T&ranslate...", Translate),
    ENTRY(1, "IGS &Etiquette", IgsEtiquette),
    SEPARATOR(1),
    ENTRY(1, "Go &Tutorial", GoTutorial),
    ENTRY(1, "&Joseki Wizard", JosekiWizard),
    MENU(1, "Go on the &Web"),
    ENTRY(2, "&Kelvara Home Page", KelvaraHomePage),
    MENU(2, "Go &Servers"),
    ENTRY(3, "&IGS Home", IgsHome),
    ENTRY(3, "&NNGS Home", NngsHome),
    ENTRY(3, "&WING Home", WingHome),
    ENTRY(3, "&LGS Home", LgsHome),
    ENTRY(3, "&CWS Home", CwsHome),
    MENU(2, "Go &Resources"),
    ENTRY(3, "Go Page 01", GoPage1),
    ENTRY(3, "Go Page 02", GoPage2),
    ENTRY(3, "Go Page 03", GoPage3),
    ENTRY(3, "Go Page 04", GoPage4),
    ENTRY(3, "Go Page 05", GoPage5),
    SEPARATOR(2),
    ENTRY(2, "&Customize...", CustomizeWebPages),
    SEPARATOR(1),
    ENTRY(1, "Ti&p of the day...", TipOfTheDay),
    ENTRY(1, "&About Kelvara...", About),
};

#undef ENTRY
#undef MENU
#undef SEPARATOR

// The commands whose items carry a check mark.
constexpr Command checkedCommands[] = {
    Command::ShowStandardBar,  Command::ShowBoardBar,    Command::ShowOptionBar,
    Command::ShowCommandBar,   Command::ShowChatBar,     Command::ShowMatchBar,
    Command::ShowMatchInfobar, Command::ShowStatusBar,   Command::SlaveBoard,
    Command::FullScreen,       Command::AutoForward,     Command::ContinuousPlay,
    Command::ToggleQuiet,      Command::ToggleShout,     Command::ToggleKibitz,
    Command::ToggleChatter,    Command::ToggleOpen,      Command::ToggleLooking,
    Command::ToggleAutomail,   Command::ToggleBell,      Command::WarningSound,
    Command::StoneSound,       Command::UseBitmapStone,  Command::UseBitmapBoard,
    Command::KeepAlive,        Command::AutoAlert,       Command::AutoUpdateWho,
    Command::AutoUpdateUser,   Command::AutoUpdateGames, Command::AutoCommand,
    Command::ToggleAutoReply,  Command::ComputerKibitz,  Command::AutomaticPilot,
};

// The status texts and tool tips of commands that have no toolbar button
// (the toolbar table gives those of the others).
constexpr struct
{
    Command command;
    const char* text;
    const char* toolTip = nullptr;
} menuStatusTips[] = {
    {Command::LocalPlay, QT_TRANSLATE_NOOP("CMainFrame", "Start a new game with computer"),
     QT_TRANSLATE_NOOP("CMainFrame", "Local Play")},
    {Command::AutoAlert, QT_TRANSLATE_NOOP("CMainFrame", "Toggle auto alert feature")},
    {Command::ComputerKibitz, QT_TRANSLATE_NOOP("CMainFrame", "Toggle computer kibitz")},
    {Command::AutomaticPilot, QT_TRANSLATE_NOOP("CMainFrame", "Computer's autonomous play")},
};

// A submenu whose entries are all hidden (the smart game options) is
// hidden with them, rather than left as an empty item.
void hideEmptySubmenus(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        QMenu* submenu = action->menu();
        if (submenu == nullptr)
            continue;
        // Inner submenus come first, because their new visibility decides whether this one still
        // has something to show.
        hideEmptySubmenus(*submenu);
        const QList<QAction*> entries = submenu->actions();
        // Separators do not count, so a submenu left with nothing but separators, or with no
        // entries, is hidden. The result is set either way, which brings the submenu back once one
        // of its entries is visible again.
        action->setVisible(std::any_of(entries.begin(), entries.end(), [](const QAction* entry) {
            return entry->isVisible() && !entry->isSeparator();
        }));
    }
}

// Reads the shortcut out of the menu text: "&Previous\tCtrl+<-" has its tab at index 9, the rest
// is "Ctrl+<-", and the arrow becomes "Left", giving Ctrl+Left. Text without a tab gives an empty
// sequence.
QKeySequence acceleratorOf(const QString& text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {};
    QString keys = text.mid(tab + 1);
    keys.replace(QLatin1String("<-"), QLatin1String("Left"));
    keys.replace(QLatin1String("->"), QLatin1String("Right"));
    // The text has been translated by now, so translations must keep the tab and the portable
    // English key names such as Ctrl.
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

} // namespace

// Meant to run once per menu bar: rows are appended, so a second call on the same bar would add
// the menus again. Translations are looked up here and not later, so the translator has to be
// installed beforehand. The menus made here are owned by the bar or by their parent menu, while
// addAction leaves the ownership of an action unchanged.
void buildMainMenu(QMenuBar& menuBar, CommandTable& commands)
{
    // A check mark says more in a menu than a toolbar image would.
    for (const Command command : checkedCommands) {
        commands.action(command)->setCheckable(true);
        // This affects menus alone; the action keeps its icon for use elsewhere.
        commands.action(command)->setIconVisibleInMenu(false);
    }
    for (const auto& tip : menuStatusTips) {
        QAction* action = commands.action(tip.command);
        action->setStatusTip(QCoreApplication::translate("CMainFrame", tip.text));
        if (tip.toolTip != nullptr)
            action->setToolTip(QCoreApplication::translate("CMainFrame", tip.toolTip));
    }

    // menus[d] is the menu that takes the rows of depth d + 1.
    QMenu* menus[4] = {};
    // The connections store copies of this lambda, but what it refers to is the caller's table,
    // not a local, so it stays usable after this function returns.
    const auto refreshStates = [&commands] { commands.updateStates(); };
    for (const MenuRow& row : menuRows) {
        const QString text =
            row.text ? QCoreApplication::translate("CMainFrame", row.text) : QString();
        if (row.depth == 0) {
            menus[0] = menuBar.addMenu(text);
            // The lambda below needs its own copy of the pointer, since menus is a local array
            // whose slot 0 is overwritten by the next top-level row.
            QMenu* top = menus[0];
            // With commands as the context object the connection ends when the table is destroyed,
            // so the captured reference is not used after that.
            QObject::connect(top, &QMenu::aboutToShow, &commands, [&commands, top] {
                // States come first, because hideEmptySubmenus judges the entries by the
                // visibility they have at that moment.
                commands.updateStates();
                // This covers the whole tree under the top menu before it is shown, which is why
                // the submenus' own handlers only refresh states.
                hideEmptySubmenus(*top);
            });
            // A top-level row has no parent; going on would read menus[-1].
            continue;
        }
        // The table's deepest rows, at depth 3, read menus[2]. A submenu row at depth 4 would
        // write past the four slots, so the array must grow with the table.
        QMenu* parent = menus[row.depth - 1];
        // Must be tested before the command, because a separator also carries None and would
        // otherwise become a nameless submenu.
        if (!row.text) {
            parent->addSeparator();
        } else if (row.command == Command::None) {
            // Replaces the previous menu of this depth, so the deeper rows that follow go here:
            // after "Go &Resources", menus[2] no longer points to "Go &Servers".
            menus[row.depth] = parent->addMenu(text);
            QObject::connect(menus[row.depth], &QMenu::aboutToShow, &commands, refreshStates);
        } else {
            QAction* action = commands.action(row.command);
            // The whole text goes in, tab included: QMenu shows the part after the tab in its
            // shortcut column.
            action->setText(text);
            // An entry whose text has no tab loses any shortcut its action had before.
            action->setShortcut(acceleratorOf(text));
            parent->addAction(action);
        }
    }
}

} // namespace kel
