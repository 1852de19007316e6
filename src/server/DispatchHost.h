#pragma once

#include <QString>

namespace kel {

struct ConnectionRecord;

// The part of the document that the line dispatcher works on: the connection
// record and the paced, silent command sending.
class DispatchHost
{
public:
    virtual ~DispatchHost() = default;

    virtual ConnectionRecord& record() = 0;
    // Sends a command without echo (dropped while not connected).
    virtual void sendCommand(const QString& command) = 0;
    // The next command leaves at least `ms` after the last one sent.
    virtual void pauseSending(int ms) = 0;
};

} // namespace kel
