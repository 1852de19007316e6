#pragma once

#include <QList>

#include <functional>

class QMainWindow;
class QToolBar;

namespace kel {

class CommandTable;

// The six toolbars of the main window, in their order (standard, option, IGS
// command, chat, board, match), each docked at the top and dockable on any
// side. Their buttons are the commands' actions, with the buttons' tool tips
// and status-bar texts; every bar has a fixed object name so that its docking
// state can be saved and restored.
QList<QToolBar*> buildToolBars(QMainWindow& window, CommandTable& commands);

// Draws the toolbars' images ahead, at the size and pixel ratio the toolbars
// will ask for, so that the window's first paint finds them drawn: bar by bar
// in their order on the screen, until `enough` says to stop. Needs the
// application object, not the window.
void prepareToolBarIcons(const std::function<bool()>& enough);

} // namespace kel
