/*
 * Turns two text forms of a transcript into the same list of steps, line by line. Both parsers
 * keep a newChunk flag and pass server text to appendServerBytes(), which extends the last step or
 * starts another. A client line ends the current chunk.
 */
#include "support/Transcript.h"

namespace kel::test {

namespace {

QByteArray unescape(QByteArrayView text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out.append(text[i]);
            continue;
        }
        const char c = text[++i];
        if (c == 'r') {
            out.append('\r');
        } else if (c == 'n') {
            out.append('\n');
        } else if (c == 'x' && i + 2 < text.size()) {
            // Both digits must be present: \x41 gives "A", while \x4 at the end falls through and
            // gives "x4".
            out.append(char(QByteArray(text.sliced(i + 1, 2).toByteArray()).toInt(nullptr, 16)));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

void appendServerBytes(QList<TranscriptStep>& steps, const QByteArray& bytes, bool newChunk)
{
    if (!newChunk && !steps.isEmpty() && steps.last().kind == TranscriptStep::ServerBytes)
        steps.last().bytes += bytes;
    else
        steps.append({TranscriptStep::ServerBytes, bytes});
}

QList<QByteArray> linesOf(const QByteArray& text)
{
    // Splitting "a\nb\n" leaves an empty third piece, which is no line; blank lines before it
    // stay.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QList<TranscriptStep> parseCaptureLog(const QByteArray& log)
{
    QList<TranscriptStep> steps;
    bool newChunk = true;
    for (const QByteArray& line : linesOf(log)) {
        if (line.startsWith("< ")) {
            appendServerBytes(steps, unescape(QByteArrayView(line).sliced(2)), newChunk);
            newChunk = false;
        } else if (line.startsWith("> ")) {
            // The line end is written as escapes in the log, so it can be cut off only after
            // unescaping.
            QByteArray sent = unescape(QByteArrayView(line).sliced(2));
            if (sent.endsWith("\r\n"))
                sent.chop(2);
            steps.append({TranscriptStep::ClientLine, sent});
            newChunk = true;
        } else if (line.startsWith('#') && line.contains(" received ")) {
            newChunk = true;
        }
    }
    return steps;
}

QList<TranscriptStep> parseSession(const QByteArray& session)
{
    QList<TranscriptStep> steps;
    bool newChunk = true;
    for (const QByteArray& line : linesOf(session)) {
        if (line.startsWith("#send ")) {
            steps.append({TranscriptStep::ClientLine, line.mid(6)});
            newChunk = true;
        } else if (line.startsWith("#partial ")) {
            // The chunk stays open: "#partial ab" followed by "cd" gives "abcd\n" in one step.
            appendServerBytes(steps, line.mid(9), newChunk);
            newChunk = false;
        } else if (!line.startsWith('#')) {
            // Puts back the line feed that the split removed.
            appendServerBytes(steps, line + '\n', newChunk);
            newChunk = false;
        }
    }
    return steps;
}

QByteArray serverBytes(const QList<TranscriptStep>& steps)
{
    QByteArray bytes;
    for (const TranscriptStep& step : steps)
        if (step.kind == TranscriptStep::ServerBytes)
            bytes += step.bytes;
    return bytes;
}

} // namespace kel::test
