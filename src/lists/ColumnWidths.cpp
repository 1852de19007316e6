/*
 * Stores column widths as text with fixed positions and reads them back, so each width is found by
 * its place in the text and not by counting blanks.
 */
#include "lists/ColumnWidths.h"

#include "lists/RankCompare.h"

#include <QStringList>

namespace kel::columnwidths {

QString format(const QList<int>& widths)
{
    QStringList parts;
    for (int width : widths)
        parts.append(QStringLiteral("%1").arg(width, 4));
    return parts.join(u' ');
}

QList<int> parse(const QString& text, const QList<int>& defaults)
{
    QList<int> widths = defaults;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        // Four characters and a blank make a step of five: in "  50   80" column 1 starts at 5 and
        // reads "  80".
        const int width = leadingNumber(QStringView(text).mid(i * 5, 4));
        if (width > 0)
            widths[i] = width;
    }
    return widths;
}

} // namespace kel::columnwidths
