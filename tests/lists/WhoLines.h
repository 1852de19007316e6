#pragma once

#include "support/TestData.h"

#include <QStringList>

namespace kel::test {

// The code 27 lines of a capture of raw server bytes, code, blank and line
// end removed, as the dispatcher hands them on.
inline QStringList whoLinesOf(const QString& rawFile)
{
    QStringList lines;
    for (const QByteArray& line : readData(rawFile).split('\n'))
        if (line.startsWith("27 "))
            lines.append(QString::fromUtf8(line.sliced(3)).remove(QLatin1Char('\r')));
    return lines;
}

// The IGS reply of August 2012: 855 entry lines between header and trailer.
inline QStringList igsWhoLines()
{
    return whoLinesOf(QStringLiteral("server/igs/captured/05-who-list.raw"));
}

// NNGS, two registered players without a rank (06-commands.A-alice.log).
inline const QStringList NngsWhoLines{
    QStringLiteral(" Info       Name       Idle   Rank |  Info       Name       Idle   Rank"),
    QStringLiteral(" Q  --   -- bobby       0s     NR  |  Q  --   -- alice       0s     NR   "),
    QStringLiteral("                ********   2 Players 0 Total Games ********"),
};

} // namespace kel::test
