/*
 * Turns a flat table of rows into the main window's menu tree. The table's order is the menus'
 * order, and a row's depth decides which menu takes it, so one pass that remembers the latest menu
 * of each depth is enough. Texts are marked for translation in the tables and looked up while the
 * menus are built. The actions come from the command table instead of being made here, so text,
 * shortcut and check mark are set on the object that belongs to the command. When a top-level menu
 * opens, the command states are refreshed first and submenus with nothing to show are hidden
 * afterwards.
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
    // A row goes into the menu most recently opened one level up: a depth 2 row lands in the last
    // depth 1 submenu before it. Going back to a smaller depth closes the deeper menus without any
    // end marker.
    int depth;
    // The untranslated text, with & before the mnemonic letter and, where there is an accelerator,
    // a tab and the key names. Null is what makes a row a separator.
    const char* text;
    // Stays None for submenus and separators; with a text present, None is what tells a submenu
    // from an entry.
    Command command = Command::None;
};

// Takes the bare enumerator name and puts Command:: before it, so a misspelt command fails to
// compile.
#define ENTRY(depth, text, command)                                                                \
    {                                                                                              \
        depth, text, Command::command                                                              \
    }
// Leaves the command at its default of None. The rows of the new menu must follow directly, one
// level deeper.
#define MENU(depth, text)                                                                          \
    {                                                                                              \
        depth, text                                                                                \
    }
// The depth is that of the entries it stands between, not of a submenu that has just ended:
// SEPARATOR(1) after a run of depth 2 rows goes back into the top-level menu.
#define SEPARATOR(depth)                                                                           \
    {                                                                                              \
        depth, nullptr                                                                             \
    }

// The first row has to be of depth 0, since every deeper row needs a menu already opened above it,
// and a row may be at most one level deeper than the submenu row it belongs to. QT_TRANSLATE_NOOP
// is written out around each literal so that Qt's translation tools can find the texts. Key names
// after a tab must differ from row to row: Qt treats a shortcut shared by two enabled actions of
// one window as ambiguous and triggers neither.
constexpr MenuRow menuRows[] = {
    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "&File")),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Connect"), Connect),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Disconnect"), Disconnect),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Local Play"), LocalPlay),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&New Board\tCtrl+N"), NewBoard),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Open File...\tCtrl+O"), OpenFile),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Save\tCtrl+S"), Save),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), SaveAs),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Save As &HTML..."), SaveAsHtml),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Print...\tCtrl+P"), Print),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"), PrintPreview),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."), PrintSetup),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Sen&d..."), Send),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), Exit),

    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "&View")),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbars")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Standard &Toolbar"), ShowStandardBar),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Board Toolbar"), ShowBoardBar),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Option Toolbar"), ShowOptionBar),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Command Toolbar"), ShowCommandBar),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "C&hat Toolbar"), ShowChatBar),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Match Toolbar"), ShowMatchBar),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Match &Infobar"), ShowMatchInfobar),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Status &Bar"), ShowStatusBar),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "My &Stats"), MyStats),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "My &Result"), MyResult),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "My Store&d Games"), MyStoredGames),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "My &Match Record"), MyMatchRecord),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Uptime"), Uptime),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Notify List"), NotifyList),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Probability..."), Probability),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Clear Window"), ClearWindow),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Re&fresh Board"), RefreshBoard),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Recycle Board"), RecycleBoard),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Sl&ave Board"), SlaveBoard),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Fu&ll Screen"), FullScreen),

    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "&Command")),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Stats..."), Stats),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Who\tCtrl+W"), Who),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&User\tCtrl+U"), User),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Games\tCtrl+G"), Games),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Result..."), Result),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Store&d..."), Stored),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Trail..."), Trail),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Observe..."), Observe),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "U&nobserve"), Unobserve),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "O&bservers"), Observers),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Selected &Players"), SelectedPlayers),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Indexed Games"), IndexedGames),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Re&quest"), Request),

    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "&Match")),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Match...\tCtrl+M"), Match),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Adjourn\tCtrl+A"), Adjourn),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Resign\tCtrl+R"), Resign),
    SEPARATOR(1),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "Set&up")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Komi"), Komi),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Handicap"), Handicap),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Play &Sealed Move"), SealedMove),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "C&ommand")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Undo"), Undo),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Pass"), Pass),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Done"), Done),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Add&time"), Addtime),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "S&core"), Score),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "Mo&ve")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Previous\tCtrl+<-"), Previous),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Next\tCtrl+->"), Next),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "To &Beginning"), ToBeginning),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "To &End"), ToEnd),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Auto Forward\tCtrl+F"), AutoForward),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Continuous Play"), ContinuousPlay),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Loo&k..."), Look),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Load..."), Load),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Delete..."), Delete),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "SGF &File..."), SgfFile),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Teach..."), Teach),

    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "Ch&at")),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "S&hout"), Shout),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Tell...\tCtrl+T"), Tell),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Beep..."), Beep),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Say"), Say),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Kibitz...\tCtrl+K"), Kibitz),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Chatter..."), Chatter),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&List Channels"), ListChannels),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Yell...\tCtrl+Y"), Yell),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Chan&ge Channel..."), ChangeChannel),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Lea&ve Channel"), LeaveChannel),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Message..."), Message),

    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "&Option")),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Info..."), Info),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Defaults..."), Defaults),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "&Toggle")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Quiet"), ToggleQuiet),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Shout"), ToggleShout),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Kibitz"), ToggleKibitz),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Chatter"), ToggleChatter),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Open"), ToggleOpen),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Looking"), ToggleLooking),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Automail"), ToggleAutomail),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Bell"), ToggleBell),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "&Miscellaneous")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Language..."), Language),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Alia&s..."), Alias),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Terminal &Font..."), TerminalFont),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "Sou&nd Option")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Warning Sound"), WarningSound),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Stone Sound"), StoneSound),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "&Board Setup")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Use Bitmap &Stone"), UseBitmapStone),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Use Bitmap &Board"), UseBitmapBoard),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Change Board Color..."), ChangeBoardColor),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Set As &Default Color"), SetDefaultColor),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Board &Layout..."), BoardLayout),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Keep Alive"), KeepAlive),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Auto Alert"), AutoAlert),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "Auto U&pdate")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Who All Open"), AutoUpdateWho),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&User List"), AutoUpdateUser),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Game List"), AutoUpdateGames),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Command..."), AutoCommand),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "Auto &Response")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "Toggle &Auto-Reply"), ToggleAutoReply),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Setup..."), AutoReplySetup),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "&Smart Game Option")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Computer Kibitz"), ComputerKibitz),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Automatic Pilot"), AutomaticPilot),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Game Records..."), GameRecords),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Main Set&up..."), MainSetup),

    MENU(0, QT_TRANSLATE_NOOP("CMainFrame", "&Help")),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Help Home Page"), HelpHomePage),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&User's Guide"), UsersGuide),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Re&lease Note"), ReleaseNote),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&IGS Help"), IgsHelp),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "T&ranslate..."), Translate),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "IGS &Etiquette"), IgsEtiquette),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Go &Tutorial"), GoTutorial),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&Joseki Wizard"), JosekiWizard),
    MENU(1, QT_TRANSLATE_NOOP("CMainFrame", "Go on the &Web")),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Kelvara Home Page"), KelvaraHomePage),
    MENU(2, QT_TRANSLATE_NOOP("CMainFrame", "Go &Servers")),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "&IGS Home"), IgsHome),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "&NNGS Home"), NngsHome),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "&WING Home"), WingHome),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "&LGS Home"), LgsHome),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "&CWS Home"), CwsHome),
    MENU(2, QT_TRANSLATE_NOOP("CMainFrame", "Go &Resources")),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "Go Page 01"), GoPage1),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "Go Page 02"), GoPage2),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "Go Page 03"), GoPage3),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "Go Page 04"), GoPage4),
    ENTRY(3, QT_TRANSLATE_NOOP("CMainFrame", "Go Page 05"), GoPage5),
    SEPARATOR(2),
    ENTRY(2, QT_TRANSLATE_NOOP("CMainFrame", "&Customize..."), CustomizeWebPages),
    SEPARATOR(1),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "Ti&p of the day..."), TipOfTheDay),
    ENTRY(1, QT_TRANSLATE_NOOP("CMainFrame", "&About Kelvara..."), About),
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
    // The command whose action receives the texts. A command listed twice would keep the texts of
    // its later row.
    Command command;
    // The status text, translated when the menus are built.
    const char* text;
    // Null leaves the action's tool tip alone; Qt then derives one from the action's text unless
    // another was set.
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
    // Only actions that open a submenu are changed here; the visibility of plain entries is read
    // but never set.
    for (QAction* action : menu.actions()) {
        QMenu* submenu = action->menu();
        if (submenu == nullptr)
            continue;
        // The inner levels go first, because the test below reads the visibility this call sets.
        // If both submenus and the other entries of a submenu were hidden, it would then be hidden
        // in the same pass.
        hideEmptySubmenus(*submenu);
        // Kept in a variable so that begin and end belong to the same list; each call of actions()
        // returns a list of its own.
        const QList<QAction*> entries = submenu->actions();
        // Sets the visibility both ways, so a submenu hidden at one opening comes back at the next
        // once one of its entries is visible again. A submenu without entries gives false and is
        // hidden.
        action->setVisible(std::any_of(entries.begin(), entries.end(), [](const QAction* entry) {
            // Separators do not count: with Komi, Handicap and the sealed move all hidden, the
            // line between them would otherwise keep the Setup submenu on show.
            return entry->isVisible() && !entry->isSeparator();
        }));
    }
}

// Reads the shortcut out of the menu text, so the keys shown and the keys that work come from one
// string. "&Previous\tCtrl+<-" has its tab at index 9, leaving "Ctrl+<-", which becomes
// "Ctrl+Left".
QKeySequence acceleratorOf(const QString& text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    // An empty sequence means no shortcut, and setting it on an action also removes one set
    // earlier.
    if (tab < 0)
        return {};
    QString keys = text.mid(tab + 1);
    // The arrows are drawn with characters in the menu text, but QKeySequence knows these keys
    // only by name.
    keys.replace(QLatin1String("<-"), QLatin1String("Left"));
    keys.replace(QLatin1String("->"), QLatin1String("Right"));
    // PortableText expects the English key names whatever the locale. The text parsed here is
    // already translated, so a translation has to keep the tab and names such as "Ctrl" as they
    // are.
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

} // namespace

// Meant to run once per menu bar, as a second call would append another full set of menus.
// Translators must be installed beforehand: the texts are looked up here and are not renewed on a
// later language change.
void buildMainMenu(QMenuBar& menuBar, CommandTable& commands)
{
    // A check mark says more in a menu than a toolbar image would.
    for (const Command command : checkedCommands) {
        commands.action(command)->setCheckable(true);
        // Affects menus only; a toolbar that holds the same action still shows its image.
        commands.action(command)->setIconVisibleInMenu(false);
    }
    for (const auto& tip : menuStatusTips) {
        QAction* action = commands.action(tip.command);
        // The context has to be the same "CMainFrame" that marks the texts in the tables, or the
        // lookup finds nothing and returns the source text.
        action->setStatusTip(QCoreApplication::translate("CMainFrame", tip.text));
        if (tip.toolTip != nullptr)
            action->setToolTip(QCoreApplication::translate("CMainFrame", tip.toolTip));
    }

    // menus[d] is the menu that takes the rows of depth d + 1.
    QMenu* menus[4] = {};
    // Holds a reference to the command table itself, not to anything local to this function, so it
    // stays valid after the function returns as long as the table lives.
    const auto refreshStates = [&commands] { commands.updateStates(); };
    for (const MenuRow& row : menuRows) {
        const QString text =
            row.text ? QCoreApplication::translate("CMainFrame", row.text) : QString();
        // Depth is tested before text and command, so a depth 0 row always becomes a menu on the
        // bar.
        if (row.depth == 0) {
            menus[0] = menuBar.addMenu(text);
            // The handler below needs its own copy of the pointer: menus[0] is overwritten by the
            // next top-level row, and the array is gone by the time a menu opens.
            QMenu* top = menus[0];
            // The refresh comes before the hiding, so that submenus are judged by the current
            // state of their entries. One call covers every level below this menu. With the
            // command table as context object, the connection ends when the table is destroyed.
            QObject::connect(top, &QMenu::aboutToShow, &commands, [&commands, top] {
                commands.updateStates();
                hideEmptySubmenus(*top);
            });
            continue;
        }
        // For "&IGS Home" at depth 3 this is menus[2], set by the "Go &Servers" row; "Go
        // &Resources" later replaces it, and the Go Page rows land there instead.
        QMenu* parent = menus[row.depth - 1];
        if (!row.text) {
            parent->addSeparator();
        } else if (row.command == Command::None) {
            // Remembered under its own depth for the rows that follow. With four slots, a submenu
            // can open at depth 3 at the deepest.
            menus[row.depth] = parent->addMenu(text);
            // Submenus only refresh the states as they open; empty ones have already been hidden
            // when the top-level menu opened.
            QObject::connect(menus[row.depth], &QMenu::aboutToShow, &commands, refreshStates);
        } else {
            // The command's one shared action, so if two rows named the same command, the later
            // row's text and shortcut would apply in both places.
            QAction* action = commands.action(row.command);
            // The tab and key text stay in: Qt's menus draw what follows a tab in the shortcut
            // column, so the user sees "Ctrl+<-" as written.
            action->setText(text);
            action->setShortcut(acceleratorOf(text));
            parent->addAction(action);
        }
    }
}

// An action can sit in menus and toolbars at once; the cast skips holders that are not menus, and
// with several menus the first one listed is returned.
QMenu* menuHolding(const QAction& action)
{
    for (QObject* holder : action.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    return nullptr;
}

} // namespace kel
