/*
 * Applies a rewritten command to the host: record fields change first, then the line is sent, then
 * terminal, board chat and window requests follow. The fields are tested independently, so one
 * outcome can have several effects.
 */
#include "commands/CommandHost.h"

#include "commands/CommandRewriter.h"
#include "common/WindowRequests.h"

namespace kel {

void applyCommandOutcome(const CommandOutcome& outcome, CommandHost& host, WindowRequests* windows)
{
    ConnectionRecord& record = host.record();
    if (outcome.channel)
        record.m_nChannel = *outcome.channel;
    if (outcome.gameMode)
        record.m_nGameMode = *outcome.gameMode;
    if (outcome.language)
        record.m_strLanguage = *outcome.language;
    if (outcome.info)
        record.m_strInfo = *outcome.info;
    // Clearing comes before the send, so it cannot wipe the answer to this same command.
    if (outcome.clearMessages && windows)
        windows->clearReceivedMessages();
    if (outcome.send)
        host.SendCommand(outcome.send->text, outcome.send->echo);
    if (!outcome.terminal.isEmpty())
        host.AppendToTerminal(outcome.terminal);
    if (outcome.boardChat)
        host.ToBoardChat(outcome.boardChat->game, outcome.boardChat->text);
    if (outcome.listTab >= 0)
        host.showListTab(outcome.listTab);
    if (outcome.notifyName && windows)
        windows->showNotify(*outcome.notifyName);
}

} // namespace kel
