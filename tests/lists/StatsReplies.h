#pragma once

// The stats replies of the real transcripts, as the information-line
// interpreter receives them: the texts of the code-9 lines after the
// client's "stats" command up to the next prompt, without the code and with
// trailing white space removed (as the dispatcher hands them over).

#include "support/TestData.h"
#include "support/Transcript.h"

#include <QStringList>

namespace kel::test {

inline QStringList replyTo(const QList<TranscriptStep>& steps, const QByteArray& command)
{
    QStringList texts;
    bool answering = false;
    QByteArray pending;
    for (const TranscriptStep& step : steps) {
        if (step.kind == TranscriptStep::ClientLine) {
            if (answering)
                break;
            answering = step.bytes == command;
            continue;
        }
        if (!answering)
            continue;
        pending += step.bytes;
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith("1 "))
                return texts;
            if (line.startsWith("9 "))
                texts << QString::fromUtf8(line.mid(2));
        }
    }
    return texts;
}

// From an IGS session file (tests/data/server/igs/...).
inline QStringList igsStatsReply(const QString& file, const QByteArray& command)
{
    return replyTo(parseSession(readData(QStringLiteral("server/igs/") + file)), command);
}

// From an NNGS capture log (tests/data/server/nngs/...).
inline QStringList nngsStatsReply(const QString& file, const QByteArray& command)
{
    return replyTo(parseCaptureLog(readData(QStringLiteral("server/nngs/") + file)), command);
}

} // namespace kel::test
