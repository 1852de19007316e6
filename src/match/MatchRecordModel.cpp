/*
 * Holds the match record's rows and offers them to Qt views as a flat table. Counting, removing
 * and sorting go through methods that announce the change to the views, so rows must not be
 * altered in another way. Counts stay text in the rows and become numbers only while they are
 * increased or compared. Sorting also answers where each row went, which lets a caller follow a
 * selected record.
 */
#include "match/MatchRecordModel.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <numeric>

namespace kel {

namespace {

using Field = MatchRecordRow::Field;

// The counts each outcome increases.
QVarLengthArray<Field, 2> countsOf(MatchResult result)
{
    switch (result) {
    case MatchResult::WonOnScore: return {Field::Win};
    case MatchResult::LostOnScore: return {Field::Loss};
    case MatchResult::WonByResignation: return {Field::Win, Field::WinByResignation};
    case MatchResult::LostByResignation: return {Field::Loss, Field::LossByResignation};
    case MatchResult::WonOnTime: return {Field::Win, Field::WinOnTime};
    case MatchResult::LostOnTime: return {Field::Loss, Field::LossOnTime};
    }
    return {};
}

// A count as a number; text that is not one counts as 0.
qint64 countValue(const QString& text)
{
    return text.toLongLong();
}

} // namespace

int MatchRecordModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MatchRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MatchRecordRow::FieldCount;
}

QVariant MatchRecordModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return m_rows[index.row()].fields[static_cast<size_t>(index.column())];
    if (role == Qt::TextAlignmentRole && index.column() != Field::Opponent)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant MatchRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= MatchRecordRow::FieldCount)
        return {};
    // The counts stand right, under their titles.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((section == Field::Opponent ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // The titles stand in the order of MatchRecordRow::Field. They are only marked for translation
    // here and translated on each request, because the array is built once.
    static const char* const Titles[MatchRecordRow::FieldCount] = {
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "Against..."),
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "Win"),
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "Loss"),
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "W/R"),
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "L/R"),
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "W/T"),
        QT_TRANSLATE_NOOP("kel::MatchRecordModel", "L/T"),
    };
    return QCoreApplication::translate("kel::MatchRecordModel", Titles[section]);
}

void MatchRecordModel::setRows(const QList<MatchRecordRow>& rows)
{
    // A reset makes views drop their selection and any indexes they hold, so the caller has to
    // select afresh.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int MatchRecordModel::addResult(const QString& opponent, MatchResult result)
{
    auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const MatchRecordRow& row) {
        return row.opponent() == opponent;
    });
    // The row number is taken before the insertion, as prepending invalidates the iterator.
    int row = static_cast<int>(found - m_rows.begin());
    if (found == m_rows.end()) {
        row = 0;
        beginInsertRows({}, 0, 0);
        m_rows.prepend(MatchRecordRow::fresh(opponent));
        endInsertRows();
    }
    for (const Field field : countsOf(result)) {
        QString& count = m_rows[row].fields[field];
        const qint64 value = countValue(count);
        // The count stops at the largest qint64 instead of overflowing. With WonOnTime, a Win of
        // "3" becomes "4" and an empty W/T becomes "1".
        count = QString::number(value < std::numeric_limits<qint64>::max() ? value + 1 : value);
        emit dataChanged(index(row, field), index(row, field));
    }
    return row;
}

void MatchRecordModel::removeRecord(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

// `order` lists old rows by new place, and the answer is its inverse. Wins of 5, 9 and 2 sorted
// ascending give the order 2, 0, 1 and the answer 1, 2, 0: old row 0 is now row 1. An unknown
// column changes nothing and maps each row to itself.
QList<int> MatchRecordModel::sortByColumn(int column, int direction)
{
    QList<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (column < 0 || column >= MatchRecordRow::FieldCount)
        return order;
    const auto field = static_cast<size_t>(column);
    auto compare = [&](int a, int b) {
        const QString& left = m_rows[a].fields[field];
        const QString& right = m_rows[b].fields[field];
        if (column == Field::Opponent)
            return QString::compare(left, right, Qt::CaseInsensitive);
        const qint64 l = countValue(left);
        const qint64 r = countValue(right);
        return l < r ? -1 : (l > r ? 1 : 0);
    };
    // Multiplying the comparison by the direction leaves equal rows at 0 both ways, so they keep
    // their order; reversing an ascending result would turn them round.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(a, b) * direction < 0; });

    emit layoutAboutToBeChanged();
    QList<MatchRecordRow> sorted;
    sorted.reserve(m_rows.size());
    QList<int> newIndexOf(m_rows.size());
    for (int i = 0; i < order.size(); ++i) {
        sorted.append(m_rows[order[i]]);
        newIndexOf[order[i]] = i;
    }
    // Must be read after layoutAboutToBeChanged, since views may store further persistent indexes
    // in answer to that signal. Each one is then moved to its record's new row with its column
    // unchanged, which keeps selections on the right record.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before)
        after.append(index(newIndexOf[old.row()], old.column()));
    m_rows = sorted;
    changePersistentIndexList(before, after);
    emit layoutChanged();
    return newIndexOf;
}

} // namespace kel
