/*
 * Passes the menu commands' requests straight on to the document, adding no state or checks of its
 * own.
 */
#include "commands/CatalogueDocumentHost.h"

#include "server/KelDoc.h"

namespace kel {

ConnectionRecord& CatalogueDocumentHost::record()
{
    return m_doc.record();
}

void CatalogueDocumentHost::SendCommand(const QString& text, bool echo)
{
    m_doc.SendCommand(text, echo);
}

void CatalogueDocumentHost::pauseSending(int ms)
{
    // The interface and the document spell this call differently, so the adapter also bridges the
    // names.
    m_doc.PauseSending(ms);
}

void CatalogueDocumentHost::ArmConnectionTimer(int id)
{
    m_doc.ArmConnectionTimer(id);
}

void CatalogueDocumentHost::StopConnectionTimer(int id)
{
    m_doc.StopConnectionTimer(id);
}

void CatalogueDocumentHost::OnDisconnect()
{
    m_doc.OnDisconnect();
}

} // namespace kel
