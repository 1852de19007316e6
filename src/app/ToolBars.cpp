/*
 * Lays out the main window's toolbars from constant tables: one array of buttons for each bar, and
 * one table of bars that sets their order. Both public functions walk these tables. One draws the
 * images ahead into the pixmap cache, the other makes the toolbars and gives icons and texts to
 * the actions that CommandTable supplies. Drawing ahead is of use only when it comes before the
 * toolbars are first painted.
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

struct Button
{
    Command command; // None: a separator
    const char* toolTip = nullptr;
    const char* statusTip = nullptr;
};

struct Bar
{
    const char* objectName;
    const char* title;
    const Button* buttons;
    size_t count;
};

// Marks a text for translation but leaves it a plain literal, as static tables need. The lookup
// comes later in translated(), which must name the same context, "CMainFrame", or the translations
// are not found.
#define TIP(text) QT_TRANSLATE_NOOP("CMainFrame", text)
constexpr Button separator{Command::None};

const Button standardToolBarButtons[] = {
    {Command::Connect, TIP("Connect"), TIP("Log in to a Go server")},
    {Command::Disconnect, TIP("Disconnect"), TIP("Close the connection to the server")},
    separator,
    {Command::NewBoard, TIP("New Board"), TIP("Show a free board")},
    {Command::OpenFile, TIP("Open File"), TIP("Open a game record file")},
    {Command::Save, TIP("Save"), TIP("Save the current board as a game record file")},
};
const Button optionToolBarButtons[] = {
    {Command::ToggleOpen, TIP("Toggle Open"), TIP("Accept or refuse match requests")},
    {Command::ToggleLooking, TIP("Toggle Looking"), TIP("Tell others you are looking for a game")},
    separator,
    {Command::AutoUpdateWho, TIP("Auto-update Who"), TIP("Refresh the player list by itself")},
    {Command::AutoUpdateUser, TIP("Auto-update User"), TIP("Refresh the user list by itself")},
    {Command::AutoUpdateGames, TIP("Auto-update Games"), TIP("Refresh the games list by itself")},
};
const Button commandToolBarButtons[] = {
    {Command::Stats, TIP("Stats"), TIP("Show a player's statistics")},
    {Command::Trail, TIP("Trail"), TIP("Follow a player's games")},
    separator,
    {Command::Who, TIP("Who"), TIP("List the players on line")},
    {Command::User, TIP("User"), TIP("List the users on line")},
    {Command::Games, TIP("Games"), TIP("List the games being played")},
    {Command::Result, TIP("Result"), TIP("List the results of finished games")},
    {Command::Stored, TIP("Stored"), TIP("List a player's stored games")},
};
const Button chatToolBarButtons[] = {
    {Command::Shout, TIP("Shout"), TIP("Shout to everyone on the server")},
    {Command::Tell, TIP("Tell"), TIP("Tell a player something")},
    {Command::Beep, TIP("Beep"), TIP("Ring a player's bell")},
    {Command::ChangeChannel, TIP("Channel"), TIP("Join another channel")},
    {Command::Yell, TIP("Yell"), TIP("Talk on the current channel")},
    separator,
    {Command::Say, TIP("Say"), TIP("Talk to your opponent")},
    {Command::Kibitz, TIP("Kibitz"), TIP("Comment on the game you observe")},
};
const Button boardToolBarButtons[] = {
    {Command::FullScreen, TIP("Full Screen"), TIP("Show the board on the whole screen")},
    separator,
    {Command::ToBeginning, TIP("To Beginning"), TIP("Go to the start of the game")},
    {Command::Previous, TIP("Previous"), TIP("Go back one move")},
    {Command::AutoForward, TIP("Auto Forward"), TIP("Replay the moves one after another")},
    {Command::Next, TIP("Next"), TIP("Go forward one move")},
    {Command::ToEnd, TIP("To End"), TIP("Go to the last move")},
};
const Button matchToolBarButtons[] = {
    {Command::Match, TIP("Match"), TIP("Ask a player for a game")},
    {Command::Adjourn, TIP("Adjourn"), TIP("Adjourn your game")},
    {Command::Resign, TIP("Resign"), TIP("Resign your game")},
    separator,
    {Command::Undo, TIP("Undo"), TIP("Take back the last move")},
    {Command::Pass, TIP("Pass"), TIP("Pass your move")},
    {Command::Done, TIP("Done"), TIP("Count the game by sending done")},
    separator,
    {Command::ShowMatchInfobar, TIP("Toggle Infobar"),
     TIP("Show or hide the match information bar")},
};

// The counts are taken from the arrays, so a button added above needs no change here. The object
// names are the keys under which QMainWindow saves the docking state: a renamed bar loses its
// saved place.
const Bar bars[] = {
    {"StandardToolBar", TIP("Standard Tool Bar"), standardToolBarButtons,
     std::size(standardToolBarButtons)},
    {"OptionToolBar", TIP("Option Tool Bar"), optionToolBarButtons,
     std::size(optionToolBarButtons)},
    {"CommandToolBar", TIP("IGS Command Tool Bar"), commandToolBarButtons,
     std::size(commandToolBarButtons)},
    {"ChatToolBar", TIP("Chat Tool Bar"), chatToolBarButtons, std::size(chatToolBarButtons)},
    {"BoardToolBar", TIP("Board Tool Bar"), boardToolBarButtons, std::size(boardToolBarButtons)},
    {"MatchToolBar", TIP("Match Tool Bar"), matchToolBarButtons, std::size(matchToolBarButtons)},
};
#undef TIP

QString translated(const char* text)
{
    return QCoreApplication::translate("CMainFrame", text);
}

} // namespace

void prepareToolBarIcons(const std::function<bool()>& enough)
{
    // Size and ratio must match what the toolbars ask for later, since the size is part of the
    // cache key. With a side of 24 and a ratio of 2 the image is drawn 48 pixels wide.
    const int side = QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    const qreal ratio = qApp->devicePixelRatio();
    for (const Bar& bar : bars) {
        for (size_t i = 0; i < bar.count; ++i) {
            // Asked before each entry, separators included, so drawing stops between two images
            // and never within one. The function must hold a callable.
            if (enough())
                return;
            // The pixmap itself is dropped; the call is made for the copy it leaves in the cache.
            // The icon made later for the same command finds it there by name.
            if (bar.buttons[i].command != Command::None)
                commandIcon(bar.buttons[i].command).pixmap(QSize(side, side), ratio);
        }
    }
}

QList<QToolBar*> buildToolBars(QMainWindow& window, CommandTable& commands)
{
    QList<QToolBar*> toolBars;
    for (const Bar& bar : bars) {
        auto* toolBar = new QToolBar(translated(bar.title), &window);
        toolBar->setObjectName(QLatin1String(bar.objectName));
        for (size_t i = 0; i < bar.count; ++i) {
            const Button& button = bar.buttons[i];
            // A separator is not a command, so it is dealt with before an action is looked up.
            if (button.command == Command::None) {
                toolBar->addSeparator();
                continue;
            }
            // The icon and the texts are set on the shared action, not on the button, so they also
            // reach other places that show this action. The command table must have an action for
            // each command listed above.
            QAction* action = commands.action(button.command);
            action->setIcon(commandIcon(button.command));
            action->setToolTip(translated(button.toolTip));
            action->setStatusTip(translated(button.statusTip));
            toolBar->addAction(action);
        }
        window.addToolBar(Qt::TopToolBarArea, toolBar);
        toolBars.append(toolBar);
    }
    // The window is the parent of the bars and deletes them; the list only points to them.
    return toolBars;
}

} // namespace kel
