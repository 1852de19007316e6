/*
 * Joins the command catalogue to its dialog boxes and registers its commands in the main window's
 * table during construction.
 */
#include "commands/BoundCatalogue.h"

#include "commands/CatalogueBinding.h"

namespace kel {

BoundCatalogue::BoundCatalogue(CommandTable& table, ServerLink& link, Prompter& prompter,
                                     QWidget* mainWindow)
    : m_dialogs(mainWindow), m_catalogue(link, prompter, m_dialogs)
{
    bindCatalogue(table, m_catalogue);
}

} // namespace kel
