#pragma once

#include "common/MatchResult.h"
#include "match/MatchRecordRow.h"

#include <QAbstractTableModel>
#include <QList>

namespace kel {

// The rows of the match record in display order, the order in which they are
// also written: "Against...", "Win", "Loss", "W/R", "L/R", "W/T", "L/T".
class MatchRecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QList<MatchRecordRow>& rows() const { return m_rows; }
    void setRows(const QList<MatchRecordRow>& rows);

    // Counts the result against the opponent, whose record (the first with
    // exactly that name) is made at the top when there is none yet; its row.
    int addResult(const QString& opponent, MatchResult result);
    void removeRecord(int row);
    // Orders the rows by a column, the name as text without regard to case,
    // the counts as numbers; `direction` +1 ascending, -1 descending. Rows
    // that compare equal keep their order. A row's old index maps to its new
    // one in the answer.
    QList<int> sortByColumn(int column, int direction);

private:
    QList<MatchRecordRow> m_rows;
};

} // namespace kel
