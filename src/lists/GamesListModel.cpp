/*
 * Turns the lines of the reply into table rows for the base model. A header line empties the table
 * first, and a later line that parses is handed on as one row.
 */
#include "lists/GamesListModel.h"

#include <QCoreApplication>

namespace kel {

namespace {

// The entries stand in the order of the Column enum. Rank columns need their own comparison: as
// text "1d" would sort before "9k", while by rank the weaker "9k" comes first.
const QList<ListColumn> Columns = {
    {QT_TRANSLATE_NOOP("kel::ListColumn", "###"), Qt::AlignLeft, 50, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "White"), Qt::AlignLeft, 80, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "WR"), Qt::AlignLeft, 45, SortKind::Rank},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Black"), Qt::AlignLeft, 80, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "BR"), Qt::AlignLeft, 45, SortKind::Rank},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Mv"), Qt::AlignRight, 40, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Obs"), Qt::AlignRight, 40, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Sz"), Qt::AlignRight, 40, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "H"), Qt::AlignRight, 30, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "K"), Qt::AlignRight, 40, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "B"), Qt::AlignRight, 30, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "F"), Qt::AlignRight, 30, SortKind::Text},
};

} // namespace

GamesListModel::GamesListModel(QObject* parent) : RowTableModel(Columns, parent) {}

bool GamesListModel::addLine(QStringView line)
{
    // Tested before parsing, because parse goes by length and would turn a long enough header into
    // a row.
    if (gameline::isHeader(line)) {
        clear();
        return true;
    }
    if (auto row = gameline::parse(line))
        insertTop(std::move(*row));
    return false;
}

} // namespace kel
