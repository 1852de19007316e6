/*
 * Fills one table of players from two different line layouts. In each, a start line empties the
 * table and other lines are handed to the matching parser, which may reject them.
 */
#include "lists/UserListModel.h"

namespace kel {

namespace {

// The order must stay that of the Column enum and of UserRow::field, since all three number the
// columns alike.
const QList<ListColumn> Columns = {
    {"Name", Qt::AlignLeft, 100, SortKind::Text},
    {"Rank", Qt::AlignLeft, 50, SortKind::Rank},
    {"Won", Qt::AlignRight, 45, SortKind::Number},
    {"Lost", Qt::AlignRight, 45, SortKind::Number},
    {"Ob", Qt::AlignRight, 30, SortKind::Number},
    {"PL", Qt::AlignRight, 30, SortKind::Number},
    {"Idle", Qt::AlignLeft, 50, SortKind::Idle},
    {"Flag", Qt::AlignLeft, 50, SortKind::Text},
    {"Information", Qt::AlignLeft, 140, SortKind::Text},
    {"Country", Qt::AlignLeft, 80, SortKind::Text},
    {"Language", Qt::AlignLeft, 80, SortKind::Text},
};

} // namespace

UserListModel::UserListModel(QObject* parent) : RowTableModel(Columns, parent) {}

bool UserListModel::addIgsLine(QStringView line)
{
    // The header is tested first because a long enough one would also pass parseIgs and become a
    // player called "Name".
    if (userline::isIgsHeader(line)) {
        clear();
        return true;
    }
    // A rejected line also ends in false, so false does not prove that a row was added.
    if (auto row = userline::parseIgs(line))
        insertTop(std::move(*row));
    return false;
}

bool UserListModel::addOtherLine(QStringView line)
{
    if (userline::isOtherSeparator(line)) {
        clear();
        return true;
    }
    if (auto row = userline::parseOther(line))
        insertTop(std::move(*row));
    return false;
}

void UserListModel::setColumnTitles(const QString& column2, const QString& column3,
                                    const QString& column8)
{
    setColumnTitle(Won, column2);
    setColumnTitle(Lost, column3);
    setColumnTitle(Info, column8);
}

} // namespace kel
