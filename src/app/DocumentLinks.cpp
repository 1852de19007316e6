/*
 * Hands each command to the document first, then asks it to pause its sending.
 */
#include "app/DocumentLinks.h"

#include "server/KelDoc.h"

namespace kel {

void DocumentGameCommands::sendEchoed(const QString& text, int pauseAfterMs)
{
    m_doc.SendCommand(text, true);
    m_doc.PauseSending(pauseAfterMs);
}

} // namespace kel
