/*
 * Connects the catalogue's commands to menu and toolbar actions, with one handler to run each and
 * one to refresh its look.
 */
#include "commands/CatalogueBinding.h"

#include "commands/CommandTable.h"

#include <QAction>

namespace kel {

void applyCommandState(const CommandState& state, QAction& action)
{
    action.setVisible(state.visible);
    // A hidden action is disabled as well.
    action.setEnabled(state.enabled && state.visible);
    if (action.isCheckable())
        action.setChecked(state.checked);
    // Empty text means the action keeps the label it has.
    if (!state.text.isEmpty())
        action.setText(state.text);
}

void bindCatalogue(CommandTable& table, CommandCatalogue& catalogue)
{
    for (const Command command : CommandCatalogue::commands()) {
        table.setHandler(
            command, [&catalogue, command] { catalogue.run(command); },
            [&catalogue, command](QAction& action) {
                applyCommandState(catalogue.state(command), action);
            });
    }
}

} // namespace kel
