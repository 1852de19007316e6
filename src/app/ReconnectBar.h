#pragma once

#include <QTimer>
#include <QToolBar>

class CKelDoc;
class QLabel;
class QPushButton;

namespace kel {

class Reconnector;

// The bar across the main window while a lost link is being brought back:
// "Connection lost. Reconnecting in 5 s…" counting down, with
// [Reconnect now] and [Stay off line]; when the reconnecting gives up with
// a reason, the reason and [Close] until closed or until a log-in succeeds.
// It never holds the window up.
class ReconnectBar : public QToolBar
{
    Q_OBJECT

public:
    ReconnectBar(Reconnector& reconnector, CKelDoc& doc, QWidget* parent = nullptr);

    QString text() const;
    QPushButton* reconnectNowButton() const { return m_pNow; }
    QPushButton* stayOfflineButton() const { return m_pStay; }
    QPushButton* closeButton() const { return m_pClose; }

    static QString waitingText(int seconds);

private:
    void showWaiting(int seconds);
    void tick();
    void showAttempting();
    void showGivenUp(const QString& text);
    void showButtons(bool reconnecting);
    void dismiss();

    QLabel* m_pText = nullptr;
    QPushButton* m_pNow = nullptr;
    QPushButton* m_pStay = nullptr;
    QPushButton* m_pClose = nullptr;
    QTimer m_countdown;
    int m_nSecondsLeft = 0;
};

} // namespace kel
