#pragma once

#include <QtGlobal>

#include <functional>

namespace kel {

// Identifiers of the timers the server link uses.
namespace timer {
constexpr int KeepAlive = 105;
constexpr int WhoRefresh = 115;
constexpr int GamesRefresh = 116;
constexpr int AutoCommand = 117;
constexpr int LoginSilence = 118; // the log-in has heard nothing for a while
constexpr int LoginSettle = 119;  // the reply to the password may have more to come
constexpr int UserRefresh = 121;
constexpr int SendQueue = 900; // spacing of the paced send queue
} // namespace timer

// One-shot timers by identifier and a steady millisecond clock. The program
// uses QtTimerService; tests use a fake they advance by hand. An expiry is
// delivered to the handler on the owner's thread, never from inside start().
class TimerService
{
public:
    virtual ~TimerService() = default;

    virtual qint64 nowMs() const = 0;
    // (Re)starts timer `id` to expire once, `ms` from now.
    virtual void start(int id, int ms) = 0;
    virtual void stop(int id) = 0;
    virtual bool isRunning(int id) const = 0;
    virtual void setExpiryHandler(std::function<void(int id)> handler) = 0;
};

} // namespace kel
