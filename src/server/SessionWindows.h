#pragma once

#include <QStringView>

namespace kel {

// The modeless windows that live from a log-in to the close of its connection
// (chat, statistics, notify, match request, messages, match record). The
// windows implement it, tests fake it.
class SessionWindows
{
public:
    virtual ~SessionWindows() = default;

    // At log-in: creates the windows; the statistics window in the IGS/WING
    // layout when igsStatistics, else in the layout of the other servers.
    virtual void createSessionWindows(bool igsStatistics) = 0;
    // At close: destroys them (they are created again at the next log-in).
    virtual void destroySessionWindows() = 0;

    // Appends a text (ending in "\r\n") to the messages window and shows it.
    virtual void toMessages(QStringView text) = 0;
    // The notify window's selected entry is on line.
    virtual void notifySelectedOnLine() = 0;
};

} // namespace kel
