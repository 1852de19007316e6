/*
 * Ends child processes either by timers while the event loop runs, or by bounded blocking waits
 * when the application object goes. take() starts the first way and makes the process a child of
 * the reaper; the destructor finds what is left through that parent link and hands it to endNow().
 */
#include "board/ProcessReaper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace kel {

ProcessReaper::ProcessReaper(QObject* parent) : QObject(parent) {}

ProcessReaper* ProcessReaper::instance()
{
    // Goes null when the application object deletes the reaper, so no stale pointer is returned.
    static QPointer<ProcessReaper> reaper;
    if (reaper == nullptr && QCoreApplication::instance() != nullptr)
        reaper = new ProcessReaper(QCoreApplication::instance());
    return reaper;
}

ProcessReaper::~ProcessReaper()
{
    // The event loop has stopped: the escalation's timers will not fire.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        endNow(*process);
}

void ProcessReaper::take(QProcess* process, int graceMs)
{
    process->setParent(this);
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // The process is both timers' context object: once it is deleted, neither fires.
    QTimer::singleShot(graceMs, process, &QProcess::terminate);
    QTimer::singleShot(2 * graceMs, process, &QProcess::kill);
}

void ProcessReaper::endNow(QProcess& process)
{
    if (process.state() == QProcess::Starting)
        process.waitForStarted(kExitWaitMs);
    if (process.state() == QProcess::NotRunning)
        return;
    process.waitForBytesWritten(kExitWaitMs); // the request to quit
    if (process.waitForFinished(kExitWaitMs))
        return;
    process.terminate();
    if (process.waitForFinished(kExitWaitMs))
        return;
    process.kill();
    process.waitForFinished(kExitWaitMs);
}

} // namespace kel
