#pragma once

#include "server/ServerCodec.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QStringList>

namespace kel::test {

// The server lines of a transcript under tests/data/server, decoded as the
// link decodes them and stripped of trailing white space.
inline QStringList transcriptLines(const QString& file)
{
    const QByteArray data = readData(QStringLiteral("server/") + file);
    QByteArray bytes;
    if (file.endsWith(QLatin1String(".log")))
        bytes = serverBytes(parseCaptureLog(data));
    else if (file.endsWith(QLatin1String(".txt")))
        bytes = serverBytes(parseSession(data));
    else
        bytes = data;
    ServerCodec codec;
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n')) {
        QString text = codec.decode(line);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        lines.append(text);
    }
    return lines;
}

// The lines with that code, without the code and its blank, as the
// dispatcher hands them to the lists.
inline QStringList linesWithCode(const QStringList& lines, int code)
{
    const QString prefix = QString::number(code) + u' ';
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    return found;
}

// The lines of the first block that opens and closes with the marker
// (such as "25 File").
inline QStringList blockLines(const QStringList& lines, const QString& marker)
{
    const qsizetype open = lines.indexOf(marker);
    const qsizetype close = open < 0 ? -1 : lines.indexOf(marker, open + 1);
    if (close < 0)
        return {};
    return lines.mid(open + 1, close - open - 1);
}

} // namespace kel::test
