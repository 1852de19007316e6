/*
 * Ignores the session window calls and forwards text meant for the messages window to the
 * terminal.
 */
#include "app/NoSessionWindows.h"

#include "server/ViewFanOut.h"

namespace kel {

void NoSessionWindows::createSessionWindows(bool) {}
void NoSessionWindows::destroySessionWindows() {}

void NoSessionWindows::toMessages(QStringView text)
{
    m_views.AppendToTerminal(text);
}

void NoSessionWindows::notifySelectedOnLine() {}

} // namespace kel
