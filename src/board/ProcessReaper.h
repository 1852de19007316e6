#pragma once

#include <QObject>

class QProcess;

namespace kel {

// Child processes on their way out. A process handed over has been asked to
// end (an engine's "quit"); it is terminated when it has not gone after a
// grace period, killed after another, and deleted once it has ended, all
// without waiting on the caller's thread. The reaper lives as long as the
// application object: what is still running when that goes is ended there
// with short bounded waits, so that no process is left behind and none is
// destroyed while it runs.
class ProcessReaper : public QObject
{
    Q_OBJECT

public:
    // Each of the waits at the program's end.
    static constexpr int kExitWaitMs = 500;

    // The one reaper, a child of the application object; none without one.
    static ProcessReaper* instance();
    ~ProcessReaper() override;
    ProcessReaper(const ProcessReaper&) = delete;
    ProcessReaper& operator=(const ProcessReaper&) = delete;

    // Takes the process over; it escalates after `graceMs`.
    void take(QProcess* process, int graceMs);
    // Ends the process now, waiting at most kExitWaitMs for each step: what
    // it was asked, then SIGTERM, then SIGKILL.
    static void endNow(QProcess& process);

private:
    explicit ProcessReaper(QObject* parent);
};

} // namespace kel
