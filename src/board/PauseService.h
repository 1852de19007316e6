#pragma once

#include <QObject>

#include <functional>

namespace kel {

// Pauses that never block: `done` runs once, `ms` from now, from the event
// loop of this thread (never from inside after()). The program uses
// QtPauseService; tests end pauses by hand.
class PauseService
{
public:
    virtual ~PauseService() = default;
    virtual void after(int ms, std::function<void()> done) = 0;
};

// Single-shot timers; a pause still running when the service goes is dropped.
class QtPauseService : public PauseService
{
public:
    void after(int ms, std::function<void()> done) override;

private:
    QObject m_context;
};

} // namespace kel
