#pragma once

#include "common/DocumentView.h"

#include <QPointer>

class CMatchRecordDlg;
class QWidget;

namespace kel {

class MatchRecord;
class ServerLink;

// The match record of a session and its window, a view of the document from
// the moment it is made. At each log-in the record of that account on that
// server is read from the program's data folder; when the connection closes
// it goes. Results counted while the window is hidden are saved all the same;
// between sessions there is no record to count them in.
class MatchRecordWindows : public DocumentView
{
public:
    // `mainWindow` gets the focus back when the window closes.
    MatchRecordWindows(ServerLink& link, QWidget* mainWindow);
    ~MatchRecordWindows() override;

    void createSessionWindows(bool igsStatistics = false) override;
    void destroySessionWindows() override;
    void recordMatchResult(const QString& opponent, MatchResult result) override;
    void showMatchRecord() override;

    // The session's record and window; none between sessions.
    MatchRecord* record() const;
    CMatchRecordDlg* dialog() const;

private:
    ServerLink& m_link;
    QWidget* m_pMainWindow;
    QPointer<MatchRecord> m_pRecord;
    QPointer<CMatchRecordDlg> m_pDlg;
};

} // namespace kel
