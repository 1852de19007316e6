/*
 * Implements the command host by forwarding: the record, sending and terminal text go to the
 * document, board chat and list tabs to the view fan-out. It keeps only references, so both
 * objects must outlive it.
 */
#include "commands/DocumentCommandHost.h"

#include "server/KelDoc.h"
#include "server/ViewFanOut.h"

namespace kel {

DocumentCommandHost::DocumentCommandHost(CKelDoc& doc, ViewFanOut& views)
    : m_doc(doc), m_views(views)
{
}

const ConnectionRecord& DocumentCommandHost::record() const
{
    return m_doc.record();
}

ConnectionRecord& DocumentCommandHost::record()
{
    return m_doc.record();
}

void DocumentCommandHost::SendCommand(const QString& text, bool echo)
{
    m_doc.SendCommand(text, echo);
}

void DocumentCommandHost::AppendToTerminal(const QString& text)
{
    m_doc.AppendToTerminal(text);
}

void DocumentCommandHost::ToBoardChat(int game, QStringView text)
{
    m_views.ToBoardChat(game, text);
}

void DocumentCommandHost::showListTab(int listIndex)
{
    m_views.showListTab(listIndex);
}

} // namespace kel
