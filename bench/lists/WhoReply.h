#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a who reply of an IGS server in client mode: header, lines
// of two players each in the server's columns (flags, observed and played
// game, name, idle time, rank with its "*"), the trailer and the prompt.
// Ranks run through 30k to 9d, "NR" and guests.
inline QByteArray whoReply(int players)
{
    const auto half = [](int i) {
        const int kind = i % 44;
        QString name = QStringLiteral("pl%1").arg(i, 5, 10, QLatin1Char('0'));
        QString rank;
        if (kind < 30)
            rank = QStringLiteral("%1k").arg(30 - kind);
        else if (kind < 39)
            rank = QStringLiteral("%1d").arg(kind - 29);
        else if (kind < 41)
            rank = QStringLiteral("NR");
        else {
            rank = QStringLiteral("NR");
            name = QStringLiteral("guest%1").arg(i % 10000);
        }
        const QString idle =
            i % 3 ? QStringLiteral("%1s").arg(i % 60) : QStringLiteral("%1m").arg(i % 9);
        const QString flags = i % 7 ? QStringLiteral("Q ") : QStringLiteral("Q!");
        return QLatin1Char(' ') + flags + QLatin1String(" --   -- ") + name.leftJustified(10) +
               idle.rightJustified(4) + QLatin1String("    ") + rank.rightJustified(3) +
               (kind < 39 && i % 2 ? QLatin1Char('*') : QLatin1Char(' '));
    };
    QByteArray bytes =
        "27  Info       Name       Idle   Rank |  Info       Name       Idle   Rank\r\n";
    for (int i = 0; i + 1 < players; i += 2)
        bytes += "27 " + (half(i) + QLatin1String(" | ") + half(i + 1)).toLatin1() + "\r\n";
    bytes += "27                 ******** " + QByteArray::number(players) +
             " Players 467 Total Games ********\r\n1 5\r\n";
    return bytes;
}

constexpr int WhoPlayers = 3000;
