/*
 * Keeps one reusable single-shot timer per id, created on the id's first start and owned by this
 * object, and reports expiries with their id to a single shared handler. Time is counted in
 * milliseconds from construction.
 */
#include "server/QtTimerService.h"

#include <QTimer>

namespace kel {

QtTimerService::QtTimerService(QObject* parent) : QObject(parent)
{
    m_clock.start();
}

qint64 QtTimerService::nowMs() const
{
    return m_clock.elapsed();
}

void QtTimerService::start(int id, int ms)
{
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (m_handler)
                m_handler(id);
        });
    }
    // Starting an id that is already running restarts its wait; a negative delay counts as 0.
    timer->start(qMax(ms, 0));
}

void QtTimerService::stop(int id)
{
    if (QTimer* timer = m_timers.value(id))
        timer->stop();
}

bool QtTimerService::isRunning(int id) const
{
    const QTimer* timer = m_timers.value(id);
    return timer && timer->isActive();
}

void QtTimerService::setExpiryHandler(std::function<void(int id)> handler)
{
    m_handler = std::move(handler);
}

} // namespace kel
