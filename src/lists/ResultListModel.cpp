/*
 * Describes the columns of the finished games and turns each line that parses into one row for the
 * base model. Emptying the table between replies is left to the caller, as no line is treated as a
 * header.
 */
#include "lists/ResultListModel.h"

#include <QCoreApplication>

namespace kel {

namespace {

// The order follows the Column enum. Number columns compare whole leading digits, so a komi of
// "5.5" counts as 5 and ties with "5".
const QList<ListColumn> Columns = {
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Sgf File"), Qt::AlignLeft, 90, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Winner"), Qt::AlignLeft, 80, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "WR"), Qt::AlignLeft, 45, SortKind::Rank},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Loser"), Qt::AlignLeft, 80, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "LR"), Qt::AlignLeft, 45, SortKind::Rank},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Result"), Qt::AlignLeft, 80, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "H"), Qt::AlignRight, 30, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "K"), Qt::AlignRight, 40, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Sz"), Qt::AlignRight, 40, SortKind::Number},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "F"), Qt::AlignLeft, 30, SortKind::Text},
};

} // namespace

ResultListModel::ResultListModel(QObject* parent) : RowTableModel(Columns, parent) {}

void ResultListModel::addLine(QStringView line, bool igs)
{
    // A line too short to parse adds nothing, and the caller is not told.
    if (auto row = resultline::parse(line, igs))
        insertTop(std::move(*row));
}

} // namespace kel
