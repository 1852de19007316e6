/*
 * Forwards each request of the boards to the connection's document or to the prompter. Settings
 * are read from the document's record at every call and not kept here, so a change shows at the
 * next call. Both objects are held by reference and must outlive this one.
 */
#include "board/DocumentBoards.h"

#include "common/Prompter.h"
#include "server/KelDoc.h"

namespace kel {

DocumentBoards::DocumentBoards(CKelDoc& document, Prompter& prompter)
    : m_document(document), m_prompter(prompter)
{
}

QString DocumentBoards::userId() const
{
    return m_document.record().m_strUserId;
}
QString DocumentBoards::serverKind() const
{
    return m_document.record().m_strServerKind;
}
int DocumentBoards::gameMode() const
{
    return m_document.record().m_nGameMode;
}
bool DocumentBoards::stoneSound() const
{
    return m_document.record().m_bStoneSound;
}

AlarmSettings DocumentBoards::alarmSettings() const
{
    const ConnectionRecord& r = m_document.record();
    return {r.m_bAutoAlert, r.m_nAutoAlertTime, r.m_bAlertSound, r.m_nAlertSoundTime};
}

void DocumentBoards::setOpponent(const QString& name)
{
    m_document.record().m_strOpponent = name;
}

void DocumentBoards::sendCommand(const QString& text, int pauseMs)
{
    // The command is handed over before the pause is asked for; a pauseMs of zero or less asks for
    // none.
    m_document.SendCommand(text, false);
    if (pauseMs > 0)
        m_document.PauseSending(pauseMs);
}

void DocumentBoards::setCurrentGame(int gameNumber)
{
    m_document.record().m_nCurrentGame = gameNumber;
}
void DocumentBoards::appendToTerminal(const QString& text)
{
    m_document.AppendToTerminal(text);
}
bool DocumentBoards::askYesNo(const QString& question)
{
    return m_prompter.askYesNo(question);
}

} // namespace kel
