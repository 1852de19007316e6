/*
 * Describes the main window's toolbars as constant tables and turns them into Qt toolbars. Button
 * tables hold commands with untranslated texts, and the bars table ties each of them to an object
 * name and a title. buildToolBars walks bars to create the widgets, using the actions of the
 * CommandTable, while prepareToolBarIcons walks the same tables to draw the images ahead. Both
 * take their icons from commandIcon, so a button added to a table reaches both without further
 * code.
 */
#include "app/ToolBars.h"

#include "app/ToolIcons.h"
#include "commands/CommandTable.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>

#include <iterator>

namespace kel {

namespace {

// One entry of a toolbar. The texts are pointers to untranslated literals, so the tables do not
// depend on the interface language; the lookup happens when the bars are built.
struct Button
{
    Command command; // None: a separator
    // Stays null in a separator, whose entry is passed over before its texts are read.
    const char* toolTip = nullptr;
    const char* statusTip = nullptr;
};

// One toolbar, with a borrowed view of its button table. The pointer refers to an array of static
// storage, so nothing is copied or freed.
struct Bar
{
    // Never translated: QMainWindow's saveState and restoreState recognise a toolbar by its object
    // name, so a changed name loses the docking position a user has saved.
    const char* objectName;
    const char* title;
    const Button* buttons;
    // Counts the entries of buttons, separators included.
    size_t count;
};

constexpr Button separator{Command::None};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for extraction in the context
// CMainFrame. translated() must pass the same context, or the lookup finds nothing and the English
// text appears. The entries stand in the order of the buttons on the bar.
const Button standardToolBarButtons[] = {
    {Command::Connect, QT_TRANSLATE_NOOP("CMainFrame", "Connect"),
     QT_TRANSLATE_NOOP("CMainFrame", "Log in to a Go server")},
    {Command::Disconnect, QT_TRANSLATE_NOOP("CMainFrame", "Disconnect"),
     QT_TRANSLATE_NOOP("CMainFrame", "Close the connection to the server")},
    separator,
    {Command::NewBoard, QT_TRANSLATE_NOOP("CMainFrame", "New Board"),
     QT_TRANSLATE_NOOP("CMainFrame", "Show a free board")},
    {Command::OpenFile, QT_TRANSLATE_NOOP("CMainFrame", "Open File"),
     QT_TRANSLATE_NOOP("CMainFrame", "Open a game record file")},
    {Command::Save, QT_TRANSLATE_NOOP("CMainFrame", "Save"),
     QT_TRANSLATE_NOOP("CMainFrame", "Save the current board as a game record file")},
};
// Separators take up entries too: this table has six, which give five buttons and one dividing
// line.
const Button optionToolBarButtons[] = {
    {Command::ToggleOpen, QT_TRANSLATE_NOOP("CMainFrame", "Toggle Open"),
     QT_TRANSLATE_NOOP("CMainFrame", "Accept or refuse match requests")},
    {Command::ToggleLooking, QT_TRANSLATE_NOOP("CMainFrame", "Toggle Looking"),
     QT_TRANSLATE_NOOP("CMainFrame", "Tell others you are looking for a game")},
    separator,
    {Command::AutoUpdateWho, QT_TRANSLATE_NOOP("CMainFrame", "Auto-update Who"),
     QT_TRANSLATE_NOOP("CMainFrame", "Refresh the player list by itself")},
    {Command::AutoUpdateUser, QT_TRANSLATE_NOOP("CMainFrame", "Auto-update User"),
     QT_TRANSLATE_NOOP("CMainFrame", "Refresh the user list by itself")},
    {Command::AutoUpdateGames, QT_TRANSLATE_NOOP("CMainFrame", "Auto-update Games"),
     QT_TRANSLATE_NOOP("CMainFrame", "Refresh the games list by itself")},
};
const Button commandToolBarButtons[] = {
    {Command::Stats, QT_TRANSLATE_NOOP("CMainFrame", "Stats"),
     QT_TRANSLATE_NOOP("CMainFrame", "Show a player's statistics")},
    {Command::Trail, QT_TRANSLATE_NOOP("CMainFrame", "Trail"),
     QT_TRANSLATE_NOOP("CMainFrame", "Follow a player's games")},
    separator,
    {Command::Who, QT_TRANSLATE_NOOP("CMainFrame", "Who"),
     QT_TRANSLATE_NOOP("CMainFrame", "List the players on line")},
    {Command::User, QT_TRANSLATE_NOOP("CMainFrame", "User"),
     QT_TRANSLATE_NOOP("CMainFrame", "List the users on line")},
    {Command::Games, QT_TRANSLATE_NOOP("CMainFrame", "Games"),
     QT_TRANSLATE_NOOP("CMainFrame", "List the games being played")},
    {Command::Result, QT_TRANSLATE_NOOP("CMainFrame", "Result"),
     QT_TRANSLATE_NOOP("CMainFrame", "List the results of finished games")},
    {Command::Stored, QT_TRANSLATE_NOOP("CMainFrame", "Stored"),
     QT_TRANSLATE_NOOP("CMainFrame", "List a player's stored games")},
};
const Button chatToolBarButtons[] = {
    {Command::Shout, QT_TRANSLATE_NOOP("CMainFrame", "Shout"),
     QT_TRANSLATE_NOOP("CMainFrame", "Shout to everyone on the server")},
    {Command::Tell, QT_TRANSLATE_NOOP("CMainFrame", "Tell"),
     QT_TRANSLATE_NOOP("CMainFrame", "Tell a player something")},
    {Command::Beep, QT_TRANSLATE_NOOP("CMainFrame", "Beep"),
     QT_TRANSLATE_NOOP("CMainFrame", "Ring a player's bell")},
    {Command::ChangeChannel, QT_TRANSLATE_NOOP("CMainFrame", "Channel"),
     QT_TRANSLATE_NOOP("CMainFrame", "Join another channel")},
    {Command::Yell, QT_TRANSLATE_NOOP("CMainFrame", "Yell"),
     QT_TRANSLATE_NOOP("CMainFrame", "Talk on the current channel")},
    separator,
    {Command::Say, QT_TRANSLATE_NOOP("CMainFrame", "Say"),
     QT_TRANSLATE_NOOP("CMainFrame", "Talk to your opponent")},
    {Command::Kibitz, QT_TRANSLATE_NOOP("CMainFrame", "Kibitz"),
     QT_TRANSLATE_NOOP("CMainFrame", "Comment on the game you observe")},
};
const Button boardToolBarButtons[] = {
    {Command::FullScreen, QT_TRANSLATE_NOOP("CMainFrame", "Full Screen"),
     QT_TRANSLATE_NOOP("CMainFrame", "Show the board on the whole screen")},
    separator,
    {Command::ToBeginning, QT_TRANSLATE_NOOP("CMainFrame", "To Beginning"),
     QT_TRANSLATE_NOOP("CMainFrame", "Go to the start of the game")},
    {Command::Previous, QT_TRANSLATE_NOOP("CMainFrame", "Previous"),
     QT_TRANSLATE_NOOP("CMainFrame", "Go back one move")},
    {Command::AutoForward, QT_TRANSLATE_NOOP("CMainFrame", "Auto Forward"),
     QT_TRANSLATE_NOOP("CMainFrame", "Replay the moves one after another")},
    {Command::Next, QT_TRANSLATE_NOOP("CMainFrame", "Next"),
     QT_TRANSLATE_NOOP("CMainFrame", "Go forward one move")},
    {Command::ToEnd, QT_TRANSLATE_NOOP("CMainFrame", "To End"),
     QT_TRANSLATE_NOOP("CMainFrame", "Go to the last move")},
};
// The two separators split seven buttons into three groups, so the count stored in bars is nine.
const Button matchToolBarButtons[] = {
    {Command::Match, QT_TRANSLATE_NOOP("CMainFrame", "Match"),
     QT_TRANSLATE_NOOP("CMainFrame", "Ask a player for a game")},
    {Command::Adjourn, QT_TRANSLATE_NOOP("CMainFrame", "Adjourn"),
     QT_TRANSLATE_NOOP("CMainFrame", "Adjourn your game")},
    {Command::Resign, QT_TRANSLATE_NOOP("CMainFrame", "Resign"),
     QT_TRANSLATE_NOOP("CMainFrame", "Resign your game")},
    separator,
    {Command::Undo, QT_TRANSLATE_NOOP("CMainFrame", "Undo"),
     QT_TRANSLATE_NOOP("CMainFrame", "Take back the last move")},
    {Command::Pass, QT_TRANSLATE_NOOP("CMainFrame", "Pass"),
     QT_TRANSLATE_NOOP("CMainFrame", "Pass your move")},
    {Command::Done, QT_TRANSLATE_NOOP("CMainFrame", "Done"),
     QT_TRANSLATE_NOOP("CMainFrame", "Count the game by sending done")},
    separator,
    {Command::ShowMatchInfobar, QT_TRANSLATE_NOOP("CMainFrame", "Toggle Infobar"),
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the match information bar")},
};

// This order decides how the bars are added to the window, how the returned list is sorted and
// which images are drawn first. std::size needs the arrays themselves, not pointers to them, so
// the button tables have to be defined above.
const Bar bars[] = {
    {"StandardToolBar", QT_TRANSLATE_NOOP("CMainFrame", "Standard Tool Bar"),
     standardToolBarButtons, std::size(standardToolBarButtons)},
    {"OptionToolBar", QT_TRANSLATE_NOOP("CMainFrame", "Option Tool Bar"), optionToolBarButtons,
     std::size(optionToolBarButtons)},
    {"CommandToolBar", QT_TRANSLATE_NOOP("CMainFrame", "IGS Command Tool Bar"),
     commandToolBarButtons, std::size(commandToolBarButtons)},
    {"ChatToolBar", QT_TRANSLATE_NOOP("CMainFrame", "Chat Tool Bar"), chatToolBarButtons,
     std::size(chatToolBarButtons)},
    {"BoardToolBar", QT_TRANSLATE_NOOP("CMainFrame", "Board Tool Bar"), boardToolBarButtons,
     std::size(boardToolBarButtons)},
    {"MatchToolBar", QT_TRANSLATE_NOOP("CMainFrame", "Match Tool Bar"), matchToolBarButtons,
     std::size(matchToolBarButtons)},
};

// Looks the text up at the moment of the call, so the translator must be installed before the bars
// are built. Without a match Qt hands back the source text.
QString translated(const char* text)
{
    return QCoreApplication::translate("CMainFrame", text);
}

} // namespace

void prepareToolBarIcons(const std::function<bool()>& enough)
{
    // This is the size a QToolBar takes from its style by default. The final style must therefore
    // be set before this runs, or the images could be drawn at a size the bars do not use.
    const int side = QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    // There is no window yet whose screen could be asked; the application's ratio is the highest
    // among the screens.
    const qreal ratio = qApp->devicePixelRatio();
    for (const Bar& bar : bars) {
        for (size_t i = 0; i < bar.count; ++i) {
            // Asked before every entry, so at most one image is still drawn after the answer turns
            // true. Stopping early, even before the first image, leaves no button without an icon,
            // since buildToolBars sets all of them itself.
            if (enough())
                return;
            // The pixmap is dropped at once; the call is made for the drawing it causes.
            if (bar.buttons[i].command != Command::None)
                commandIcon(bar.buttons[i].command).pixmap(QSize(side, side), ratio);
        }
    }
}

// The window is the parent of the bars and deletes them, so the returned pointers are for use only
// and last no longer than the window does.
QList<QToolBar*> buildToolBars(QMainWindow& window, CommandTable& commands)
{
    QList<QToolBar*> toolBars;
    for (const Bar& bar : bars) {
        auto* toolBar = new QToolBar(translated(bar.title), &window);
        toolBar->setObjectName(QLatin1String(bar.objectName));
        for (size_t i = 0; i < bar.count; ++i) {
            const Button& button = bar.buttons[i];
            // Has to come before the action lookup, because None stands for no command and the
            // entry's texts are null.
            if (button.command == Command::None) {
                toolBar->addSeparator();
                continue;
            }
            // The action is fetched, not created here. The icon and texts set on it show wherever
            // else the same action is used, and addAction does not make the toolbar its owner.
            QAction* action = commands.action(button.command);
            action->setIcon(commandIcon(button.command));
            action->setToolTip(translated(button.toolTip));
            action->setStatusTip(translated(button.statusTip));
            toolBar->addAction(action);
        }
        // Bars added to the same area line up in the order of these calls.
        window.addToolBar(Qt::TopToolBarArea, toolBar);
        toolBars.append(toolBar);
    }
    return toolBars;
}

} // namespace kel
