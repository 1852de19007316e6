#include "app/SessionWindowSet.h"

#include "server/ChatWindows.h"
#include "server/ViewFanOut.h"

namespace kel {

void SessionWindowSet::createSessionWindows(bool)
{
    if (m_pChat)
        m_pChat->createSessionWindows();
}

void SessionWindowSet::destroySessionWindows()
{
    if (m_pChat)
        m_pChat->destroySessionWindows();
}

void SessionWindowSet::toMessages(QStringView text)
{
    // Without the chat code the text still reaches the user.
    if (m_pChat)
        m_pChat->toMessages(text);
    else
        m_views.AppendToTerminal(text);
}

// There is no notify window yet, hence no selected entry.
void SessionWindowSet::notifySelectedOnLine() {}

void SessionWindowSet::openChat(const ChatOpening& opening)
{
    if (m_pChat)
        m_pChat->openChat(opening);
}

// The match request and notify windows come later; until then these
// requests open nothing.
void SessionWindowSet::showMatchRequest(const QString&, int) {}
void SessionWindowSet::showNotify(const QString&) {}

void SessionWindowSet::clearReceivedMessages()
{
    if (m_pChat)
        m_pChat->clearReceivedMessages();
}

} // namespace kel
