#pragma once

#include "commands/CatalogueDialogBoxes.h"
#include "commands/CommandCatalogue.h"

#include <functional>

class QWidget;

namespace kel {

class CommandTable;
class Prompter;
class ServerLink;

// The command catalogue as the program runs it, bound to the main window's
// command table when made: over the server link and its views, with its
// dialogs over the main window.
class BoundCatalogue
{
public:
    BoundCatalogue(CommandTable& table, ServerLink& link, Prompter& prompter,
                      QWidget* mainWindow);

    CommandCatalogue& catalogue() { return m_catalogue; }
    // Whether the user plays a game on some board.
    void setPlayingQuery(std::function<bool()> playing)
    {
        m_catalogue.setPlayingQuery(std::move(playing));
    }
    // For the main window's close: "Disconnect?", then the boards' check.
    bool canCloseMainWindow(const std::function<bool()>& boardsMayBeDiscarded)
    {
        return m_catalogue.canCloseMainWindow(boardsMayBeDiscarded);
    }

private:
    CatalogueDialogBoxes m_dialogs;
    CommandCatalogue m_catalogue;
};

} // namespace kel
