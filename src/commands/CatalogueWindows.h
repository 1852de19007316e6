#pragma once

#include "common/WindowRequests.h"

namespace kel {

// What the menu commands ask of the session's modeless windows beyond the
// terminal's requests: the statistics, notify, match record and messages
// windows and the channel dialog. The windows (or one adapter over them)
// implement it, tests fake it.
class CatalogueWindows : public WindowRequests
{
public:
    // Whether the statistics window's player field is empty (no window: true).
    virtual bool statisticsPlayerEmpty() const = 0;
    virtual void showStatistics() = 0;
    virtual void showNotifyList() = 0;
    virtual void showMatchRecord() = 0;
    virtual void showMessages() = 0;
    // The channel dialog and what its OK does.
    virtual void changeChannel() = 0;
};

} // namespace kel
