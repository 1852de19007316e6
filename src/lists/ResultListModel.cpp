/*
 * Defines the columns of the results list and hands each line that parses as a result to the row
 * table.
 */
#include "lists/ResultListModel.h"

namespace kel {

namespace {

// The order must match the Column enum, from File (0) to Flags (9), so a new column goes into both
// at the same position.
const QList<ListColumn> Columns = {
    {"Sgf File", Qt::AlignLeft, 90, SortKind::Text}, {"Winner", Qt::AlignLeft, 80, SortKind::Text},
    {"WR", Qt::AlignLeft, 45, SortKind::Rank},       {"Loser", Qt::AlignLeft, 80, SortKind::Text},
    {"LR", Qt::AlignLeft, 45, SortKind::Rank},       {"Result", Qt::AlignLeft, 80, SortKind::Text},
    {"H", Qt::AlignRight, 30, SortKind::Number},     {"K", Qt::AlignRight, 40, SortKind::Number},
    {"Sz", Qt::AlignRight, 40, SortKind::Number},    {"F", Qt::AlignLeft, 30, SortKind::Text},
};

} // namespace

ResultListModel::ResultListModel(QObject* parent) : RowTableModel(Columns, parent) {}

void ResultListModel::addLine(QStringView line, bool igs)
{
    // A line that yields no row is dropped silently.
    if (auto row = resultline::parse(line, igs))
        insertTop(std::move(*row));
}

} // namespace kel
