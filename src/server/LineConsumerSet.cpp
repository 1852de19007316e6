/*
 * Passes each line's text on unchanged: the two information-line methods call m_info, the other
 * nine call m_chat. Nothing is stored or interpreted on the way. Both handlers are held by
 * reference, so they must outlive this object, and the text view is only lent for the length of
 * the call.
 */
#include "server/LineConsumerSet.h"

#include "server/ChatLineHandler.h"

namespace kel {

void LineConsumerSet::HandleInfoLineIgs(QStringView text)
{
    m_info.HandleInfoLineIgs(text);
}
void LineConsumerSet::HandleInfoLineOther(QStringView text)
{
    m_info.HandleInfoLineOther(text);
}
void LineConsumerSet::HandleKibitz(QStringView text)
{
    m_chat.HandleKibitz(text);
}
void LineConsumerSet::HandleLook(QStringView text)
{
    m_chat.HandleLook(text);
}
void LineConsumerSet::HandleSay(QStringView text)
{
    m_chat.HandleSay(text);
}
void LineConsumerSet::HandleScore(QStringView text)
{
    m_chat.HandleScore(text);
}
void LineConsumerSet::HandleShout(QStringView text)
{
    m_chat.HandleShout(text);
}
void LineConsumerSet::HandleTell(QStringView text)
{
    m_chat.HandleTell(text);
}
void LineConsumerSet::HandleUndo(QStringView text)
{
    m_chat.HandleUndo(text);
}
void LineConsumerSet::HandleYell(QStringView text)
{
    m_chat.HandleYell(text);
}
void LineConsumerSet::HandleAutomatchRequest(QStringView text)
{
    m_chat.HandleAutomatchRequest(text);
}

} // namespace kel
