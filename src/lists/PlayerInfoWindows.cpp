#include "lists/PlayerInfoWindows.h"

#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "lists/NotifyDlg.h"
#include "lists/StatsDlg.h"

namespace kel {

PlayerInfoWindows::PlayerInfoWindows(ServerLink& link, QWidget* mainWindow)
    : m_pMainWindow(mainWindow), m_stats(link), m_notifyCommands(link, m_notifyList)
{
    link.views().addView(*this);
}

PlayerInfoWindows::~PlayerInfoWindows() = default;

void PlayerInfoWindows::createSessionWindows(bool igsStatistics)
{
    destroySessionWindows();
    m_stats.startSession(igsStatistics ? StatsLayout::Basic : StatsLayout::Extended);
    m_pStatsDlg = std::make_unique<CStatsDlg>(m_stats, m_pMainWindow);
    m_pNotifyDlg = std::make_unique<CNotifyDlg>(m_notifyList, m_notifyCommands, m_pMainWindow);
}

// The windows may be in the middle of one of their own handlers (a send that
// found the connection broken): they go once control is back in the event loop.
void PlayerInfoWindows::destroySessionWindows()
{
    for (QDialog* window : {static_cast<QDialog*>(m_pStatsDlg.release()),
                            static_cast<QDialog*>(m_pNotifyDlg.release())}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
}

bool PlayerInfoWindows::addStatsLine(QStringView line)
{
    if (!m_pStatsDlg)
        return false;
    const bool kept = m_stats.addLine(line);
    m_pStatsDlg->showFields();
    return kept;
}

bool PlayerInfoWindows::statisticsPlayerEmpty() const
{
    return !m_pStatsDlg || m_pStatsDlg->playerName().trimmed().isEmpty();
}

void PlayerInfoWindows::showStatistics()
{
    if (!m_pStatsDlg)
        return;
    m_pStatsDlg->showWindow();
    m_pStatsDlg->raise();
    m_pStatsDlg->activateWindow();
}

void PlayerInfoWindows::showNotify(const QString& name)
{
    if (m_pNotifyDlg)
        m_pNotifyDlg->showWithName(name);
}

void PlayerInfoWindows::showNotifyList()
{
    if (m_pNotifyDlg)
        m_pNotifyDlg->showList();
}

void PlayerInfoWindows::notifySelectedOnLine()
{
    m_notifyList.setStatus(m_notifyList.selected(), NotifyList::OnLine);
}

void PlayerInfoWindows::notifyPlayerOnLine(const QString& name)
{
    // The window comes up without taking the focus from what the user types.
    if (m_notifyList.setPlayerStatus(name, NotifyList::OnLine) && m_pNotifyDlg) {
        m_pNotifyDlg->show();
        m_pNotifyDlg->raise();
    }
}

void PlayerInfoWindows::notifyPlayerNotOn(const QString& name)
{
    m_notifyList.setPlayerStatus(name, NotifyList::NotOn);
}

} // namespace kel
