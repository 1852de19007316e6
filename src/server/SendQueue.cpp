#include "server/SendQueue.h"

#include "server/TimerService.h"

#include <algorithm>

namespace kel {

SendQueue::SendQueue(TimerService& timers, std::function<void(const QByteArray&)> write)
    : m_timers(timers), m_write(std::move(write))
{
}

bool SendQueue::send(const QByteArray& bytes)
{
    if (m_items.size() >= size_t(MaxWaiting))
        return false;
    m_items.push_back(Item{bytes, 0});
    drain();
    return true;
}

void SendQueue::pause(int ms)
{
    if (ms <= 0)
        return;
    // Clock readings are whole milliseconds: one more keeps the real spacing
    // at least `ms`.
    ++ms;
    if (m_items.empty())
        m_nNotBeforeMs = std::max(m_nNotBeforeMs, m_timers.nowMs() + ms);
    else
        m_items.push_back(Item{QByteArray(), ms});
}

void SendQueue::onTimer()
{
    drain();
}

void SendQueue::clear()
{
    m_items.clear();
    m_nNotBeforeMs = 0;
    m_timers.stop(timer::SendQueue);
}

void SendQueue::drain()
{
    // A write can fail and clear the queue from inside m_write; the guard
    // keeps a nested send from overtaking the commands before it.
    if (m_bDraining)
        return;
    m_bDraining = true;
    while (!m_items.empty()) {
        const qint64 now = m_timers.nowMs();
        Item& front = m_items.front();
        if (front.bytes.isEmpty()) {
            m_nNotBeforeMs = std::max(m_nNotBeforeMs, now + front.pauseMs);
            m_items.pop_front();
            continue;
        }
        if (now < m_nNotBeforeMs) {
            m_timers.start(timer::SendQueue, int(m_nNotBeforeMs - now));
            break;
        }
        const QByteArray bytes = std::move(front.bytes);
        m_items.pop_front();
        m_write(bytes);
    }
    m_bDraining = false;
}

} // namespace kel
