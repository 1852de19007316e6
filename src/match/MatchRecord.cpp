/*
 * Keeps the list of opponents, the selected row and the file in step. Changes go to the model
 * first; the resulting row then passes through select(), which stores it and tells the window by
 * signal. Deleting and sorting touch only the list in memory, and save() writes that list out
 * whole, on OK or with the next counted result.
 */
#include "match/MatchRecord.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"

#include <QCoreApplication>

#include <utility>

namespace kel {

MatchRecord::MatchRecord(ServerLink& link, MatchRecordFile file)
    : m_link(link), m_file(std::move(file))
{
    m_sortDirections.fill(1);
    load();
}

void MatchRecord::setRecordSelected(int row)
{
    m_nRecordSelected = row >= 0 && row < m_model.rowCount() ? row : -1;
}

void MatchRecord::AddResult(const QString& opponent, MatchResult result)
{
    if (opponent.isEmpty())
        return;
    select(m_model.addResult(opponent, result));
    save();
}

void MatchRecord::OnOK()
{
    save();
}

void MatchRecord::OnCancel()
{
    load();
}

void MatchRecord::OnDelete()
{
    // Copied first, because removing the row can move the view's current row, which comes back
    // through setRecordSelected(). Deleting row 2 of three then selects row 1, the new last one;
    // an emptied list gives -1.
    const int row = m_nRecordSelected;
    if (row < 0 || row >= m_model.rowCount())
        return;
    m_model.removeRecord(row);
    select(qMin(row, m_model.rowCount() - 1));
}

void MatchRecord::OnStats()
{
    const int row = m_nRecordSelected;
    if (!m_link.record().m_bConnected || row < 0 || row >= m_model.rowCount())
        return;
    m_link.SendCommand(QLatin1String("stats ") + m_model.rows()[row].opponent(), false);
}

void MatchRecord::OnHeaderClick(int column)
{
    if (column < 0 || column >= MatchRecordRow::FieldCount)
        return;
    int& direction = m_sortDirections[static_cast<size_t>(column)];
    const QList<int> newIndexOf = m_model.sortByColumn(column, direction);
    direction = -direction;
    // The selection stays with its record.
    if (m_nRecordSelected >= 0)
        select(newIndexOf[m_nRecordSelected]);
}

void MatchRecord::load()
{
    m_model.setRows(m_file.load());
    // A row number from before the reading could now point at another opponent.
    select(-1);
}

void MatchRecord::save()
{
    QString error;
    if (m_file.save(m_model.rows(), &error)) {
        m_bWriteFailureReported = false;
        return;
    }
    // Sets the flag and tests its old value in one step, so only the first failure in a series
    // gets past here.
    if (std::exchange(m_bWriteFailureReported, true))
        return;
    m_link.AppendToTerminal(QCoreApplication::translate("kel::MatchRecord",
                                                        "The match record could not be saved in "
                                                        "%1 (%2); the window keeps its counts.")
                                .arg(m_file.path(), error) +
                            QLatin1String("\r\n"));
}

void MatchRecord::select(int row)
{
    m_nRecordSelected = row;
    emit selectionMoved(row);
}

} // namespace kel
