#pragma once

#include <QList>
#include <QStringView>
#include <Qt>

#include "lists/RankCompare.h"

namespace kel {

// How a column's cells compare when its header is clicked.
enum class SortKind { Text, Number, Rank, Idle };

int compareCells(SortKind kind, QStringView a, QStringView b);

// One column of a server list: header, alignment, default width in pixels
// and how it sorts.
struct ListColumn
{
    const char* title;
    Qt::AlignmentFlag alignment;
    int width;
    SortKind sort;
};

// The columns' default widths, in order.
inline QList<int> defaultWidths(const QList<ListColumn>& columns)
{
    QList<int> widths;
    for (const ListColumn& column : columns)
        widths.append(column.width);
    return widths;
}

inline int compareCells(SortKind kind, QStringView a, QStringView b)
{
    switch (kind) {
    case SortKind::Number: return compareNumbers(a, b);
    case SortKind::Rank: return CompareRanks(a, b);
    case SortKind::Idle: return compareIdle(a, b);
    case SortKind::Text: break;
    }
    return compareText(a, b);
}

} // namespace kel
