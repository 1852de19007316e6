#pragma once

#include <QList>
#include <QString>

namespace kel::columnwidths {

// Widths as the profile keeps them: each in four characters ("%4d"), one
// blank between.
QString format(const QList<int>& widths);
// Reads five-character slices; a slice that is missing or holds no positive
// width keeps the default of its column, so a damaged value never hides a
// column.
QList<int> parse(const QString& text, const QList<int>& defaults);

} // namespace kel::columnwidths
