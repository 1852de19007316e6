/*
 * Describes the columns of the games table and fills it line by line: a header empties it, a line
 * that parses adds a row, and a shorter one is dropped.
 */
#include "lists/GamesListModel.h"

namespace kel {

namespace {

// Position i here, in the Column enum and in GameRow::field must mean the same value; an entry
// moved here alone would put its title and sort order on another field.
const QList<ListColumn> Columns = {
    {"###", Qt::AlignLeft, 50, SortKind::Number},  {"White", Qt::AlignLeft, 80, SortKind::Text},
    {"WR", Qt::AlignLeft, 45, SortKind::Rank},     {"Black", Qt::AlignLeft, 80, SortKind::Text},
    {"BR", Qt::AlignLeft, 45, SortKind::Rank},     {"Mv", Qt::AlignRight, 40, SortKind::Number},
    {"Obs", Qt::AlignRight, 40, SortKind::Number}, {"Sz", Qt::AlignRight, 40, SortKind::Number},
    {"H", Qt::AlignRight, 30, SortKind::Number},   {"K", Qt::AlignRight, 40, SortKind::Number},
    {"B", Qt::AlignRight, 30, SortKind::Number},   {"F", Qt::AlignRight, 30, SortKind::Text},
};

} // namespace

GamesListModel::GamesListModel(QObject* parent) : RowTableModel(Columns, parent) {}

bool GamesListModel::addLine(QStringView line)
{
    if (gameline::isHeader(line)) {
        clear();
        return true;
    }
    if (auto row = gameline::parse(line))
        insertTop(std::move(*row));
    return false;
}

} // namespace kel
