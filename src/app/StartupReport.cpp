#include "app/StartupReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include <sys/resource.h>

namespace kel {

namespace {

// How long the program sits idle before its memory is read.
constexpr int idleMs = 2000;

double nowSeconds()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// VmRSS of this process in kibibytes, 0 when unreadable.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Processor time this process has used so far, in milliseconds.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

StartupReport* StartupReport::createIfAsked(QWidget& window)
{
    bool ok = false;
    const double start = qEnvironmentVariable("KELVARA_STARTUP_T0").toDouble(&ok);
    if (!ok)
        return nullptr;
    return new StartupReport(window, start);
}

StartupReport::StartupReport(QWidget& window, double startSeconds)
    : QObject(&window), m_window(window), m_dStartSeconds(startSeconds)
{
    window.installEventFilter(this);
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(this);
}

bool StartupReport::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = m_window.windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && m_dMappedMs < 0 &&
        handle->isExposed())
        m_dMappedMs = (nowSeconds() - m_dStartSeconds) * 1000.0;
    if (watched == &m_window && event->type() == QEvent::Paint && !m_bPainted) {
        m_bPainted = true;
        // The paint and the flush to the screen finish before posted calls run.
        QTimer::singleShot(0, this, &StartupReport::firstPaintDone);
    }
    return false;
}

void StartupReport::firstPaintDone()
{
    m_dFirstPaintMs = (nowSeconds() - m_dStartSeconds) * 1000.0;
    m_dFirstPaintProcessorMs = processorMs();
    QTimer::singleShot(idleMs, this, &StartupReport::report);
}

void StartupReport::report()
{
    // An expose that came before the report was made is not seen.
    if (m_dMappedMs >= 0)
        std::printf("window mapped: %.1f ms\n", m_dMappedMs);
    std::printf("first paint: %.1f ms\nprocessor time to first paint: %.1f ms\n"
                "idle resident memory: %.1f MB\n",
                m_dFirstPaintMs, m_dFirstPaintProcessorMs, double(residentKiB()) / 1024.0);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace kel
