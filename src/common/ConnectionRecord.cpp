/*
 * Puts the log-in state, server toggles, alarms, match defaults and pending flags back to a fresh
 * record's values, while host, account and channel members keep theirs.
 */
#include "common/ConnectionRecord.h"

namespace kel {

void ConnectionRecord::resetAfterClose()
{
    m_bConnected = false;
    m_nLoginState = 0;
    // m_nChannel survives the reset, so a rejoin needs this flag set again afterwards.
    m_bRejoinChannel = false;
    m_bClientMode = false;
    m_bBell = m_bAutomail = m_bOpen = m_bLooking = false;
    m_bQuiet = m_bShout = m_bChatter = m_bKibitz = false;
    m_bAutoAlert = false;
    m_nAutoAlertTime = 0;
    m_bAlertSound = false;
    m_nAlertSoundTime = 0;
    m_bAutoResponse = false;
    m_bKeepAlive = false;
    m_bWarningSound = false;
    m_bStoneSound = true;
    m_bAutoWho = m_bAutoUser = m_bAutoGames = false;
    m_bAutoCommand = false;
    m_strAutoCommand.clear();
    m_nAutoCommandInterval = -1;
    m_strDefColor = QStringLiteral("B");
    m_nDefTime = 90;
    m_nDefSize = 19;
    m_nDefByoTime = 0;
    m_nDefByoStones = 25;
    m_bOwnRatingPending = false;
    m_bOwnInfoPending = false;
    m_strScoredOpponent.clear();
}

} // namespace kel
