/*
 * Feeds the lines of two server layouts into one table of players. A header or separator line
 * empties the table, rows still waiting included, and returns true. Other lines add at most one
 * row and return false, whether or not a row came out of them.
 */
#include "lists/UserListModel.h"

#include <QCoreApplication>

namespace kel {

namespace {

// The order must match the Column enum and UserRow::field, since the base model uses one column
// number for title, alignment, sorting and cell text. Titles are only marked here; the base
// constructor translates them.
const QList<ListColumn> Columns = {
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Name"), Qt::AlignLeft, 100, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Rank"), Qt::AlignLeft, 50, SortKind::Rank},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Won"), Qt::AlignRight, 45, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Lost"), Qt::AlignRight, 45, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Ob"), Qt::AlignRight, 30, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "PL"), Qt::AlignRight, 30, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Idle"), Qt::AlignLeft, 50, SortKind::Idle},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Flag"), Qt::AlignLeft, 50, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Information"), Qt::AlignLeft, 140, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Country"), Qt::AlignLeft, 80, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Language"), Qt::AlignLeft, 80, SortKind::Text},
};

} // namespace

UserListModel::UserListModel(QObject* parent) : RowTableModel(Columns, parent) {}

bool UserListModel::addIgsLine(QStringView line)
{
    if (userline::isIgsHeader(line)) {
        clear();
        return true;
    }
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
    // Only the headings change: columns 2 and 3 still sort as numbers, column 8 as text.
    setColumnTitle(Won, column2);
    setColumnTitle(Lost, column3);
    setColumnTitle(Info, column8);
}

} // namespace kel
