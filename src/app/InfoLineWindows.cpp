#include "app/InfoLineWindows.h"

#include "app/SessionWindowSet.h"
#include "board/BoardRegistry.h"
#include "server/AutoReply.h"
#include "server/ViewFanOut.h"

namespace kel {

void InfoLineWindows::setOwnGameKomi(QStringView line)
{
    m_boards.setOwnGameKomi(line);
}

void InfoLineWindows::setGameCaption(int game, const QString& title)
{
    m_boards.setGameCaption(game, title);
}

void InfoLineWindows::clearReceivedMessages()
{
    m_windows.clearReceivedMessages();
}

void InfoLineWindows::addStatsLine(QStringView line)
{
    m_views.AppendToTerminal(line.toString() + QStringLiteral("\r\n"));
}

// Without a notify window there is no list of players to mark.
void InfoLineWindows::notifyPlayerOnLine(const QString&) {}
void InfoLineWindows::notifyPlayerNotOn(const QString&) {}

void InfoLineWindows::showMatchRequest(const QString& terms, int)
{
    m_views.AppendToTerminal(QStringLiteral("Match request: %1\r\n").arg(terms));
}

// Without a match record file there is nothing to count the result in.
void InfoLineWindows::recordMatchResult(const QString&, int) {}

void InfoLineWindows::AutoReply(QStringView text)
{
    kel::AutoReply(text, m_chat, m_views);
}

} // namespace kel
