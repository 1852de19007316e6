#pragma once

#include "common/AlarmSettings.h"

#include <QString>

namespace kel {

// The state of the one server connection, with the value each member has in a
// fresh document. CKelDoc owns the only instance; the dispatcher and the later
// chat, command and board code read and change it by these names.
struct ConnectionRecord
{
    QString m_strServerKind; // "IGS", "NNGS", "WING", "CWS", "LGS", "HGS" or the host text
    QString m_strHost;
    int m_nPort = 0;
    QString m_strUserId;   // replaced by the server-assigned name for guests
    QString m_strPassword; // empty: guest log-in; never shown, logged or echoed
    QString m_strOpponent;
    // The opponent of the user's game that a score line has just counted,
    // until the next information line: some servers follow the score with a
    // resignation of the loser, which must not count again.
    QString m_strScoredOpponent;
    QString m_strDotTarget;

    bool m_bConnected = false;
    int m_nLoginState = 0; // 0 wait for log-in prompt, 1 wait for password prompt,
                           // 2 set-up pending, 3 logged in
    bool m_bClientMode = false;

    // Server toggles as last known.
    bool m_bBell = false;
    bool m_bAutomail = false;
    bool m_bOpen = false;
    bool m_bLooking = false;
    bool m_bQuiet = false;
    bool m_bShout = false;
    bool m_bChatter = false;
    bool m_bKibitz = false;

    QString m_strInfo;
    QString m_strRank;
    QString m_strRating;
    QString m_strLanguage;
    int m_nDefaultChannel = 98; // 1..98 joins that channel after log-in
    int m_nChannel = -1;
    // A session logged in again after its link dropped: the server's version
    // line joins m_nChannel (the channel the lost session was in) once, in
    // place of the default channel.
    bool m_bRejoinChannel = false;

    bool m_bAutoAlert = false;
    int m_nAutoAlertTime = 0;
    bool m_bAlertSound = false;
    int m_nAlertSoundTime = 0;
    bool m_bAutoResponse = false;
    bool m_bKeepAlive = false;
    bool m_bComputerKibitz = false;
    bool m_bAutonomousPlay = false;
    bool m_bWarningSound = false;
    bool m_bStoneSound = true;
    bool m_bAutoWho = false;
    bool m_bAutoUser = false;
    bool m_bAutoGames = false;
    bool m_bAutoCommand = false;
    QString m_strAutoCommand;
    int m_nAutoCommandInterval = -1;
    bool m_bFullScreen = false;

    // Match defaults.
    QString m_strDefColor = QStringLiteral("B");
    int m_nDefTime = 90;
    int m_nDefSize = 19;
    int m_nDefByoTime = 0;
    int m_nDefByoStones = 25;

    int m_nCurrentGame = 0;
    int m_nGameMode = 0;
    bool m_bOwnRatingPending = false;
    bool m_bOwnInfoPending = false;

    // The values the connection members get again when a connection is closed.
    void resetAfterClose();

    bool isIgs() const { return m_strServerKind == QLatin1String("IGS"); }
    bool isWing() const { return m_strServerKind == QLatin1String("WING"); }
    // IGS and WING share the user-list layout and statistics window.
    bool isIgsFamily() const { return isIgs() || isWing(); }
    AlarmSettings alarmSettings() const
    {
        return {m_bAutoAlert, m_nAutoAlertTime, m_bAlertSound, m_nAlertSoundTime};
    }
};

} // namespace kel
