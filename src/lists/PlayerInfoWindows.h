#pragma once

#include "common/DocumentView.h"
#include "lists/NotifyCommands.h"
#include "lists/NotifyList.h"
#include "lists/StatsSheet.h"

#include <QStringView>

#include <memory>

class CNotifyDlg;
class CStatsDlg;
class QWidget;

namespace kel {

class ServerLink;

// The statistics and notify windows of a session, a view of the document
// from the moment it is made. The windows are made at each log-in (the
// statistics window in the layout of the server's family) and destroyed when
// the connection closes; the name history and the notify list stay for the
// life of the program. Between sessions the stats lines go to the terminal
// and the requests for the windows are dropped.
class PlayerInfoWindows : public DocumentView
{
public:
    // `mainWindow` gets the focus back when a window closes.
    PlayerInfoWindows(ServerLink& link, QWidget* mainWindow);
    ~PlayerInfoWindows() override;

    void createSessionWindows(bool igsStatistics) override;
    void destroySessionWindows() override;
    CStatsDlg* statsDlg() const { return m_pStatsDlg.get(); }
    CNotifyDlg* notifyDlg() const { return m_pNotifyDlg.get(); }
    const NotifyList& notifyList() const { return m_notifyList; }

    bool addStatsLine(QStringView line) override;
    bool statisticsPlayerEmpty() const override;
    void showStatistics() override;

    void showNotify(const QString& name) override;
    void showNotifyList() override;
    void notifySelectedOnLine() override;
    void notifyPlayerOnLine(const QString& name) override;
    void notifyPlayerNotOn(const QString& name) override;

private:
    QWidget* m_pMainWindow;
    StatsSheet m_stats;
    NotifyList m_notifyList;
    NotifyCommands m_notifyCommands;
    std::unique_ptr<CStatsDlg> m_pStatsDlg;
    std::unique_ptr<CNotifyDlg> m_pNotifyDlg;
};

} // namespace kel
