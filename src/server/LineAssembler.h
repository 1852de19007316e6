#pragma once

#include "server/ServerCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kel {

// Cuts received bytes into lines at line feeds, removes trailing white space
// (the carriage return with it) and decodes each line once. Takes no socket:
// bytes go in with append(), whole lines come out of takeLine().
//
// Beyond plain splitting it knows two things about real servers:
// - a prompt that the server leaves without a line end ("#> ", "1 1",
//   "Login: ") is a line of its own as soon as it stands at the end of the
//   received text, because nothing follows it until the client answers;
// - a "#> " prompt glued in front of the next reply is split off it.
// So that the lines do not depend on where reads end, what would have joined
// such a prompt in one read (the rest of "#> " or "1 1\r\n", a line end
// right after it) is dropped when it arrives later.
// A line that never ends is kept only up to MaxLineBytes; the rest of it is
// dropped and the line is marked as cut.
class LineAssembler
{
public:
    static constexpr qsizetype MaxLineBytes = qsizetype{64} * 1024;

    struct Line
    {
        QString text;
        bool cut = false; // bytes beyond MaxLineBytes were dropped
    };

    void append(QByteArrayView bytes);
    std::optional<Line> takeLine();
    void clear();

    ServerCodec& codec() { return m_codec; }
    qsizetype pendingBytes() const { return m_buffer.size() - m_nOffset; }

private:
    Line makeLine(QByteArrayView bytes, bool cut);

    ServerCodec m_codec;
    QByteArray m_buffer;
    qsizetype m_nOffset = 0;    // start of the unread text in m_buffer
    bool m_bDiscarding = false; // inside the dropped tail of a cut line
    QByteArray m_promptTail;    // what may still follow an open prompt handed out
};

} // namespace kel
