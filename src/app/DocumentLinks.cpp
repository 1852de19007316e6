#include "app/DocumentLinks.h"

#include "server/KelDoc.h"

namespace kel {

ConnectionRecord& DocumentChatHost::record()
{
    return m_doc.record();
}

void DocumentChatHost::SendCommand(const QString& text, bool echo)
{
    m_doc.SendCommand(text, echo);
}

void DocumentChatHost::pauseSending(int ms)
{
    m_doc.PauseSending(ms);
}

void DocumentGameCommands::sendEchoed(const QString& text, int pauseAfterMs)
{
    m_doc.SendCommand(text, true);
    m_doc.PauseSending(pauseAfterMs);
}

} // namespace kel
