#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace kel {

class CommandTable;

// Fills the menu bar with the main window's menus, in their order, and gives
// each command's action its menu text and accelerator. The accelerator is the
// key text after the tab of the menu text ("Ctrl+<-" and "Ctrl+->" being the
// arrow keys). Every menu brings the command states up to date as it opens.
void buildMainMenu(QMenuBar& menuBar, CommandTable& commands);

// The menu that holds `action` among its entries; null when it is in none.
QMenu* menuHolding(const QAction& action);

} // namespace kel
