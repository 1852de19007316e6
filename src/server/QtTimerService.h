#pragma once

#include "server/TimerService.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace kel {

// The timer service of the running program: one precise single-shot QTimer
// per identifier on the owner's thread.
class QtTimerService : public QObject, public TimerService
{
    Q_OBJECT

public:
    explicit QtTimerService(QObject* parent = nullptr);

    qint64 nowMs() const override;
    void start(int id, int ms) override;
    void stop(int id) override;
    bool isRunning(int id) const override;
    void setExpiryHandler(std::function<void(int id)> handler) override;

private:
    QElapsedTimer m_clock;
    QHash<int, QTimer*> m_timers;
    std::function<void(int id)> m_handler;
};

} // namespace kel
