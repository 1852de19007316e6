/*
 * Forwards window requests to one of two optional targets: the terminal's request receiver or the
 * chat windows. A missing target turns its requests into no-ops, so callers need no null checks of
 * their own.
 */
#include "commands/CatalogueSessionWindows.h"

#include "server/ChatWindows.h"

namespace kel {

void CatalogueSessionWindows::openChat(const ChatOpening& opening)
{
    if (m_pRequests)
        m_pRequests->openChat(opening);
}

void CatalogueSessionWindows::showMatchRequest(const QString& terms, int kind)
{
    if (m_pRequests)
        m_pRequests->showMatchRequest(terms, kind);
}

void CatalogueSessionWindows::showNotify(const QString& name)
{
    if (m_pRequests)
        m_pRequests->showNotify(name);
}

void CatalogueSessionWindows::clearReceivedMessages()
{
    if (m_pRequests)
        m_pRequests->clearReceivedMessages();
}

void CatalogueSessionWindows::showMessages()
{
    // The two targets are tested separately, as either can be null without the other.
    if (m_pChat)
        m_pChat->showMessages();
}

void CatalogueSessionWindows::changeChannel()
{
    if (m_pChat)
        m_pChat->OnChangeChannel();
}

} // namespace kel
