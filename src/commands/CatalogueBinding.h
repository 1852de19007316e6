#pragma once

#include "commands/CommandCatalogue.h"

class QAction;

namespace kel {

class CommandTable;

// Gives every command of the catalogue its handler and state query in the
// main window's command table: the menu item and toolbar button run the
// command, and each state update sets the item's enabled state, check mark,
// text and whether it shows at all.
void bindCatalogue(CommandTable& table, CommandCatalogue& catalogue);

// A state as the action shows it.
void applyCommandState(const CommandState& state, QAction& action);

} // namespace kel
