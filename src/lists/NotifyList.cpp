/*
 * Keeps the listed players in memory and serves them to views as a two-column table, announcing
 * each inserted, removed or changed row. The selection is a plain row index, so inserting and
 * removing shift it to keep it on its player. Name lookups yield -1 for an unlisted player, which
 * the row methods accept and ignore.
 */
#include "lists/NotifyList.h"

namespace kel {

const QString NotifyList::Waiting = QStringLiteral(" ??? ");
const QString NotifyList::OnLine = QStringLiteral("On Line");
const QString NotifyList::NotOn = QStringLiteral("Not On");

namespace {
enum Column { UserColumn, StatusColumn, ColumnCount };
} // namespace

int NotifyList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int NotifyList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NotifyList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !isRow(index.row()))
        return {};
    const Entry& entry = m_entries[index.row()];
    if (index.column() == UserColumn)
        return entry.name;
    // The status is kept in English; it shows in the user's language.
    if (entry.status == OnLine)
        return tr("On Line");
    if (entry.status == NotOn)
        return tr("Not On");
    // Waiting arrives here and shows untranslated.
    return entry.status;
}

QVariant NotifyList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == UserColumn)
        return tr("User ID");
    if (section == StatusColumn)
        return tr("On/Off");
    return {};
}

// The match is exact, case included. Duplicates are not refused on insertion, so the topmost one
// is found.
int NotifyList::find(const QString& name) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].name == name)
            return row;
    }
    return -1;
}

QString NotifyList::name(int row) const
{
    return isRow(row) ? m_entries[row].name : QString();
}

QString NotifyList::status(int row) const
{
    return isRow(row) ? m_entries[row].status : QString();
}

void NotifyList::insertAtTop(const QString& name, const QString& status)
{
    beginInsertRows({}, 0, 0);
    m_entries.prepend({name, status});
    endInsertRows();
    // With row 2 selected, an insertion makes it row 3; -1 stays -1.
    if (m_nSelected >= 0)
        ++m_nSelected; // the same player stays selected
}

void NotifyList::setStatus(int row, const QString& status)
{
    // An unchanged status emits no signal.
    if (!isRow(row) || m_entries[row].status == status)
        return;
    m_entries[row].status = status;
    const QModelIndex cell = index(row, StatusColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void NotifyList::removeAt(int row)
{
    if (!isRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    // Removing row 1 while row 3 is selected leaves row 2 selected. Removing the selected row
    // itself leaves none, so a caller wanting a new selection must make it.
    if (m_nSelected == row)
        m_nSelected = -1;
    else if (m_nSelected > row)
        --m_nSelected;
}

bool NotifyList::setPlayerStatus(const QString& name, const QString& status)
{
    const int row = find(name);
    // True means the player is listed, even if the status was already the same.
    setStatus(row, status);
    return row >= 0;
}

void NotifyList::select(int row)
{
    // Emits nothing, so a view has to be brought in line by the caller.
    m_nSelected = isRow(row) ? row : -1;
}

} // namespace kel
