#pragma once

#include "lists/WhoReply.h"

#include <QByteArray>
#include <QString>

// The server text of a busy moment on IGS in client mode, about 1.1 MB: a
// who reply of 3,000 players, a games reply of 600 games, the moves of 20
// games of 150 moves each, and 10,000 shouts and tells. The last line is a
// shout carrying BurstEndMarker.
inline constexpr int BurstGames = 600;
inline constexpr int BurstBoards = 20;
inline constexpr int BurstMoves = 150;
inline constexpr int BurstChatLines = 10000;
inline constexpr char BurstEndMarker[] = "the last line of the burst";

inline QByteArray burstGamesReply()
{
    QByteArray bytes =
        "7 [##]  white name [ rk ]      black name [ rk ] (Move size H Komi BY FR) (###)\r\n";
    for (int game = 1; game <= BurstGames; ++game) {
        const QString line =
            QStringLiteral("7 [%1] %2 [%3] vs. %4 [%5] (%6   19  0  6.5 10  I) (%7)")
                .arg(game, 3)
                .arg(QStringLiteral("w%1").arg(game, 5, 10, QLatin1Char('0')), 11)
                .arg(QStringLiteral("%1k*").arg(game % 30 + 1), 4)
                .arg(QStringLiteral("b%1").arg(game, 5, 10, QLatin1Char('0')), 11)
                .arg(QStringLiteral("%1d*").arg(game % 9 + 1), 4)
                .arg(game % 300, 3)
                .arg(game % 50, 3);
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes + "1 5\r\n";
}

// A moves reply: the game's header, then its moves, walking the board row
// by row so that no move captures.
inline QByteArray burstMovesReply(int game)
{
    static const char Columns[] = "ABCDEFGHJKLMNOPQRST";
    QByteArray bytes = "15 Game " + QByteArray::number(game) + " I: white" +
                       QByteArray::number(game) + " (0 589 22) vs black" +
                       QByteArray::number(game) + " (0 591 18)\r\n";
    for (int move = 0; move < BurstMoves; ++move) {
        const int point = move % 2 ? 360 - move / 2 : move / 2;
        const QString line = QStringLiteral("15 %1(%2): %3%4")
                                 .arg(move, 3)
                                 .arg(move % 2 ? QLatin1Char('W') : QLatin1Char('B'))
                                 .arg(QLatin1Char(Columns[point % 19]))
                                 .arg(point / 19 + 1);
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes + "1 8\r\n";
}

// Shouts of many players, every tenth line a tell of one of five players.
inline QByteArray burstChat()
{
    QByteArray bytes;
    for (int line = 0; line + 1 < BurstChatLines; ++line) {
        if (line % 10 == 9)
            bytes += "24 *friend" + QByteArray::number(line % 5) +
                     "*: are you there? shall we play a 19x19 game? this is tell number " +
                     QByteArray::number(line) + "\r\n";
        else
            bytes += "21 !shouter" + QByteArray::number(line % 97) +
                     "!: anyone 12k for a teaching game on a 19x19 board? this is shout number " +
                     QByteArray::number(line) + "\r\n";
    }
    return bytes + "21 !shouter0!: " + BurstEndMarker + "\r\n1 5\r\n";
}

inline QByteArray burstText()
{
    QByteArray bytes = whoReply(WhoPlayers) + burstGamesReply();
    for (int game = 1; game <= BurstBoards; ++game)
        bytes += burstMovesReply(100 + game);
    return bytes + burstChat();
}
