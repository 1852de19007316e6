/*
 * Puts adapters over the document, session windows and dialogs under one command catalogue.
 */
#include "commands/CatalogueCommands.h"

#include "commands/CatalogueBinding.h"

namespace kel {

CatalogueCommands::CatalogueCommands(CommandTable& table, CKelDoc& doc, ViewFanOut& views,
                                     Prompter& prompter, WindowRequests* requests,
                                     ChatWindows* chat, QWidget* mainWindow)
    : m_host(doc), m_dialogs(mainWindow), m_windows(requests, chat),
      m_catalogue(m_host, views, prompter, m_dialogs)
{
    // The windows are handed over before binding, so the table's handlers start with them in
    // place.
    m_catalogue.setWindows(&m_windows);
    bindCatalogue(table, m_catalogue);
}

} // namespace kel
