#pragma once

#include <QObject>

class QWidget;

namespace kel {

// Measures the start-up for scripts/measure-startup.sh: the time from the
// moment given in KELVARA_STARTUP_T0 (seconds since the epoch, as the shell's
// EPOCHREALTIME gives it, taken just before the program is run) to the end of
// the main window's first paint (and the processor time used until then,
// which the machine's load does not change), and the resident memory after the program
// has been idle for a while. It prints both and ends the program. Only made
// when KELVARA_STARTUP_T0 is set.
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
    double m_dFirstPaintMs = 0;
    double m_dFirstPaintProcessorMs = 0;
    bool m_bPainted = false;
};

} // namespace kel
