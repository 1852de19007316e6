#pragma once

#include <QString>

namespace kel {

struct ConnectionRecord;

// What the chat, channel and messages code needs of the document: its record
// and the paced command sending. CKelDoc has all three under these names.
class ChatHost
{
public:
    virtual ~ChatHost() = default;

    virtual ConnectionRecord& record() = 0;
    // Trims, drops the text while not connected, adds "\r\n" and sends; with
    // echo, ">> " and the command go to the terminal.
    virtual void SendCommand(const QString& text, bool echo) = 0;
    // The next command leaves at least `ms` after the last one sent; nothing
    // waits on the spot.
    virtual void pauseSending(int ms) = 0;
};

} // namespace kel
