#pragma once

#include <QStringView>

// Comparisons of list cells. Each returns -1, 0 or +1.
namespace kel::listsort {

// Case-insensitive text.
int compareText(QStringView a, QStringView b);
// Decimal values: leading blanks skipped, conversion stops at the first
// non-digit ("5.5" is 5, an empty text 0).
int compareNumber(QStringView a, QStringView b);
// Ranks ("30k" .. "1k", "1d" .. "9d", "1p" ..; "*" marks an established rank;
// "NR" and "?"): -1 when a is the weaker rank.
int compareRank(QStringView a, QStringView b);
// Idle times: seconds ("12s") before minutes ("3m"), then by the number.
int compareIdle(QStringView a, QStringView b);

// The decimal conversion of compareNumber.
int leadingNumber(QStringView text);

} // namespace kel::listsort
