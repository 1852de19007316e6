#pragma once

#include "lists/ListColumn.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace kel {

// The rows of one server list, the newest on top, each owning its record
// (Row: static ColumnCount and field(column)). Rows added while a reply
// arrives wait and go in together when control returns to the event loop
// (or at flush()), so a reply of hundreds of lines costs one insertion and
// one repaint. A header click sorts by that column and flips its direction;
// selections follow their rows.
template <typename Row>
class RowTableModel : public QAbstractTableModel
{
public:
    RowTableModel(QList<ListColumn> columns, QObject* parent)
        : QAbstractTableModel(parent), m_columns(std::move(columns)),
          m_sortDirections(m_columns.size(), 1)
    {
        for (const ListColumn& column : m_columns)
            m_titles.append(QCoreApplication::translate("kel::ListColumn", column.title));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        if (role == Qt::DisplayRole)
            return m_rows[index.row()].field(index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment(m_columns[index.column()].alignment | Qt::AlignVCenter));
        if (role == Qt::DecorationRole && index.column() == 0)
            return m_rowIcon;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
            return {};
        if (role == Qt::DisplayRole)
            return m_titles[section];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment(m_columns[section].alignment | Qt::AlignVCenter));
        return {};
    }

    const QList<ListColumn>& columns() const { return m_columns; }
    const Row& row(int index) const { return m_rows[index]; }
    int sortDirection(int column) const { return m_sortDirections[column]; }

    void setColumnTitle(int column, const QString& title)
    {
        m_titles[column] = title;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    // The picture every row shows before its first cell (the windows give
    // it; the model only hands it on).
    void setRowIcon(const QVariant& icon) { m_rowIcon = icon; }

    void insertTop(Row row)
    {
        m_pending.append(std::move(row));
        if (!m_bFlushQueued) {
            m_bFlushQueued = true;
            QMetaObject::invokeMethod(
                this, [this] { flush(); }, Qt::QueuedConnection);
        }
    }

    // Puts the waiting rows in now, the last one added on top.
    void flush()
    {
        m_bFlushQueued = false;
        if (m_pending.isEmpty())
            return;
        QList<Row> rows;
        rows.reserve(m_pending.size() + m_rows.size());
        std::move(m_pending.rbegin(), m_pending.rend(), std::back_inserter(rows));
        std::move(m_rows.begin(), m_rows.end(), std::back_inserter(rows));
        beginInsertRows({}, 0, int(m_pending.size()) - 1);
        m_rows = std::move(rows);
        m_pending.clear();
        endInsertRows();
    }

    void clear()
    {
        m_pending.clear();
        if (m_rows.isEmpty())
            return;
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

    void sortByColumn(int column)
    {
        if (column < 0 || column >= m_columns.size())
            return;
        flush();
        const int direction = m_sortDirections[column];
        m_sortDirections[column] = -direction;
        const SortKind kind = m_columns[column].sort;

        QList<int> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return direction *
                       compareCells(kind, m_rows[a].field(column), m_rows[b].field(column)) <
                   0;
        });

        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        QList<int> newPosition(m_rows.size());
        QList<Row> sorted;
        sorted.reserve(m_rows.size());
        for (int i = 0; i < order.size(); ++i) {
            newPosition[order[i]] = i;
            sorted.append(std::move(m_rows[order[i]]));
        }
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after.append(this->index(newPosition[index.row()], index.column()));
        m_rows = std::move(sorted);
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    QList<ListColumn> m_columns;
    QStringList m_titles;
    QList<int> m_sortDirections;
    QList<Row> m_rows;
    QList<Row> m_pending;
    QVariant m_rowIcon;
    bool m_bFlushQueued = false;
};

} // namespace kel
