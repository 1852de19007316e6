#pragma once

#include "commands/CatalogueDialogBoxes.h"
#include "commands/CatalogueDocumentHost.h"
#include "commands/CatalogueSessionWindows.h"
#include "commands/CommandCatalogue.h"

#include <functional>

class CKelDoc;
class QWidget;

namespace kel {

class ChatWindows;
class CommandTable;
class Prompter;
class ViewFanOut;
class WindowRequests;

// The command catalogue as the program runs it: over the document, its
// views and session windows, with its dialogs over the main window, bound
// to the main window's command table when made.
class CatalogueCommands
{
public:
    // `requests` and `chat` may be null (their windows are not opened).
    CatalogueCommands(CommandTable& table, CKelDoc& doc, ViewFanOut& views, Prompter& prompter,
                      WindowRequests* requests, ChatWindows* chat, QWidget* mainWindow);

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
    CatalogueDocumentHost m_host;
    CatalogueDialogBoxes m_dialogs;
    CatalogueSessionWindows m_windows;
    CommandCatalogue m_catalogue;
};

} // namespace kel
