#pragma once

#include <QObject>

class QWidget;

namespace kel {

// Measures the start-up for scripts/measure-startup.sh: the time from the
// moment given in KELVARA_STARTUP_T0 (seconds since the epoch, as the shell's
// EPOCHREALTIME gives it, taken just before the program is run) to the main
// window's mapping on the screen (its first expose) and to the end of its
// first paint (with the processor time used until then), and the resident
// memory after the program has been idle for a while. It prints them and ends
// the program. Only made when KELVARA_STARTUP_T0 is set; the window must have
// been shown.
class StartupReport : public QObject
{
    Q_OBJECT

public:
    // Nothing when the environment asks for no report.
    static StartupReport* createIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StartupReport(QWidget& window, double startSeconds);
    void firstPaintDone();
    void report();

    QWidget& m_window;
    double m_dStartSeconds;
    double m_dMappedMs = -1; // -1 until the window is first exposed
    double m_dFirstPaintMs = 0;
    double m_dFirstPaintProcessorMs = 0;
    bool m_bPainted = false;
};

} // namespace kel
