#pragma once

#include <QTimer>
#include <QToolBar>

class QLabel;
class QPushButton;

namespace kel {

class Reconnector;

// The bar across the main window while a lost link is being brought back:
// "Connection lost. Reconnecting in 5 s…" counting down, with
// [Reconnect now] and [Stay off line]; when the reconnecting gives up with
// a reason, the reason and [Close]. It never holds the window up.
class ReconnectBar : public QToolBar
{
    Q_OBJECT

public:
    explicit ReconnectBar(Reconnector& reconnector, QWidget* parent = nullptr);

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

    QLabel* m_pText = nullptr;
    QPushButton* m_pNow = nullptr;
    QPushButton* m_pStay = nullptr;
    QPushButton* m_pClose = nullptr;
    QTimer m_countdown;
    int m_nSecondsLeft = 0;
};

} // namespace kel
