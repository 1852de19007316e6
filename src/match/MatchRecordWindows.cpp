#include "match/MatchRecordWindows.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "match/MatchRecord.h"
#include "match/MatchRecordDlg.h"

#include <QDir>
#include <QStandardPaths>

namespace kel {

MatchRecordWindows::MatchRecordWindows(ServerLink& link, QWidget* mainWindow)
    : m_link(link), m_pMainWindow(mainWindow)
{
    link.views().addView(*this);
}

MatchRecordWindows::~MatchRecordWindows()
{
    delete m_pDlg;
    delete m_pRecord;
}

MatchRecord* MatchRecordWindows::record() const
{
    return m_pRecord;
}

CMatchRecordDlg* MatchRecordWindows::dialog() const
{
    return m_pDlg;
}

void MatchRecordWindows::createSessionWindows(bool)
{
    destroySessionWindows();
    const ConnectionRecord& connection = m_link.record();
    MatchRecordFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                         QDir::currentPath(),
                         matchRecordFileName(connection.m_strUserId, connection.m_strServerKind));
    m_pRecord = new MatchRecord(m_link, std::move(file));
    m_pDlg = new CMatchRecordDlg(*m_pRecord, m_pMainWindow);
}

// The window may be in the middle of one of its own handlers (Stats on a
// connection that turned out broken): it goes once control is back in the
// event loop, and the record it shows with it.
void MatchRecordWindows::destroySessionWindows()
{
    if (m_pDlg) {
        m_pDlg->hide();
        m_pDlg->deleteLater();
    }
    if (m_pRecord)
        m_pRecord->deleteLater();
    m_pDlg = nullptr;
    m_pRecord = nullptr;
}

void MatchRecordWindows::recordMatchResult(const QString& opponent, MatchResult result)
{
    if (m_pRecord)
        m_pRecord->AddResult(opponent, result);
}

void MatchRecordWindows::showMatchRecord()
{
    if (!m_pDlg)
        return;
    m_pDlg->show();
    m_pDlg->raise();
    m_pDlg->activateWindow();
}

} // namespace kel
