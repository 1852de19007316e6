/*
 * Shows the reconnector's state in one tool bar, its signals choosing the text and which buttons
 * can be seen. Waiting starts a countdown, an attempt stops it, and success, a log-in or a give-up
 * without a reason takes the bar away. The countdown is display only: nothing here starts an
 * attempt when it runs out, and Close merely hides the bar without telling the reconnector.
 */
#include "app/ReconnectBar.h"

#include "server/KelDoc.h"
#include "server/Reconnector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kel {

ReconnectBar::ReconnectBar(Reconnector& reconnector, CKelDoc& doc, QWidget* parent)
    : QToolBar(tr("Connection"), parent)
{
    // QMainWindow::saveState tells tool bars apart by this name.
    setObjectName(QStringLiteral("ReconnectBar"));
    setMovable(false);
    setFloatable(false);
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 2, 6, 2);
    m_pText = new QLabel(row);
    m_pNow = new QPushButton(tr("Reconnect now"), row);
    m_pStay = new QPushButton(tr("Stay off line"), row);
    m_pClose = new QPushButton(tr("Close"), row);
    layout->addWidget(m_pText, 1);
    layout->addWidget(m_pNow);
    layout->addWidget(m_pStay);
    layout->addWidget(m_pClose);
    addWidget(row);
    hide();

    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &ReconnectBar::tick);
    connect(m_pNow, &QPushButton::clicked, &reconnector, &Reconnector::reconnectNow);
    connect(m_pStay, &QPushButton::clicked, &reconnector, &Reconnector::stayOffline);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(&reconnector, &Reconnector::waiting, this, &ReconnectBar::showWaiting);
    connect(&reconnector, &Reconnector::attempting, this, &ReconnectBar::showAttempting);
    connect(&reconnector, &Reconnector::reconnected, this, &ReconnectBar::dismiss);
    connect(&reconnector, &Reconnector::gaveUp, this, &ReconnectBar::showGivenUp);
    // A log-in by hand after a give-up: the reason is old news.
    connect(&doc, &CKelDoc::loggedIn, this, &ReconnectBar::dismiss);
}

void ReconnectBar::dismiss()
{
    m_countdown.stop();
    hide();
}

QString ReconnectBar::text() const
{
    return m_pText->text();
}

QString ReconnectBar::waitingText(int seconds)
{
    return tr("Connection lost. Reconnecting in %1 s…").arg(seconds);
}

void ReconnectBar::showButtons(bool reconnecting)
{
    m_pNow->setVisible(reconnecting);
    m_pStay->setVisible(reconnecting);
    m_pClose->setVisible(!reconnecting);
}

void ReconnectBar::showWaiting(int seconds)
{
    m_nSecondsLeft = seconds;
    m_pText->setText(waitingText(seconds));
    m_pNow->setEnabled(true);
    showButtons(true);
    // Starting a running QTimer begins its interval anew, so a new wait gets a full first second.
    m_countdown.start();
    show();
}

void ReconnectBar::tick()
{
    // Counting stops at 1: from 3 the ticks show 2 and 1, then change nothing until a signal from
    // the reconnector replaces the text.
    if (m_nSecondsLeft > 1)
        m_pText->setText(waitingText(--m_nSecondsLeft));
}

void ReconnectBar::showAttempting()
{
    m_countdown.stop();
    m_pText->setText(tr("Connection lost. Reconnecting…"));
    // Stays disabled until showWaiting enables it again; m_pStay remains usable during the
    // attempt.
    m_pNow->setEnabled(false);
    showButtons(true);
    show();
}

void ReconnectBar::showGivenUp(const QString& text)
{
    m_countdown.stop();
    if (text.isEmpty()) {
        hide();
        return;
    }
    m_pText->setText(text);
    showButtons(false);
    show();
}

} // namespace kel
