#pragma once

#include <QByteArray>
#include <QList>

namespace kel::test {

// A server conversation read from a transcript file: the bytes the server
// sent, in the chunks it sent them, and the lines the client sent between.
struct TranscriptStep
{
    enum Kind { ServerBytes, ClientLine } kind;
    QByteArray bytes; // a client line without its CR LF
};

// The ".log" form of the NNGS captures: "< " received text with \r \n \\ and
// \xHH escapes, "> " sent lines, "#" notes (a "received" note starts a chunk).
QList<TranscriptStep> parseCaptureLog(const QByteArray& log);

// The IGS session form: raw server lines, "#send X" for a client line,
// "#partial X" for bytes without a line end, "# " comments.
QList<TranscriptStep> parseSession(const QByteArray& session);

// All server bytes of the steps, in order.
QByteArray serverBytes(const QList<TranscriptStep>& steps);

} // namespace kel::test
