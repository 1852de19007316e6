/*
 * Turns stored-list lines into table rows. A summary line sets a mark shared by every model of the
 * program; the next line, even another summary, empties the model it reaches before being parsed.
 * Other lines lower the mark.
 */
#include "lists/StoredListModel.h"

#include <QCoreApplication>

namespace kel {

namespace {

const QList<ListColumn> Columns = {
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Index"), Qt::AlignLeft, 200, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "White"), Qt::AlignLeft, 120, SortKind::Text},
    {QT_TRANSLATE_NOOP("kel::ListColumn", "Black"), Qt::AlignLeft, 120, SortKind::Text},
};

bool g_bFresh = true;

} // namespace

StoredListModel::StoredListModel(QObject* parent) : RowTableModel(Columns, parent) {}

bool StoredListModel::isFresh()
{
    return g_bFresh;
}

void StoredListModel::setFresh(bool fresh)
{
    g_bFresh = fresh;
}

QString StoredListModel::addLine(QStringView line)
{
    if (g_bFresh)
        clear();
    StoredLine parsed = storedline::parse(line);
    if (parsed.summary) {
        g_bFresh = true;
        return parsed.summaryText;
    }
    g_bFresh = false;
    // Each insertion goes on top, so a line's last entry ends up above its first.
    for (StoredRow& row : parsed.entries)
        insertTop(std::move(row));
    return {};
}

} // namespace kel
