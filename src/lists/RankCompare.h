#pragma once

#include <QStringView>

namespace kel {

// The comparisons the lists sort their cells with. Each takes two cell texts
// and returns -1, 0 or +1; the *Less forms are the less-than a sort wants.
//
// CompareRanks: -1 when rank a is weaker than rank b, +1 when stronger. Kyu
// ("30k" weakest) below dan ("9d" strongest) below professional ("1p"); an
// established rank ("3k*") is stronger than the same rank without "*"; "?"
// below every kyu, dan or professional rank; "NR" below any other text that
// has none of k, d, p and "?". Blanks around the rank do not matter.
int CompareRanks(QStringView a, QStringView b);

// By the decimal values of the texts: leading blanks skipped, digits up to
// the first other character ("5.5" is 5, "" is 0).
int compareNumbers(QStringView a, QStringView b);

// Idle times, a number followed by "s" (seconds) or "m" (minutes): seconds
// before minutes, then the smaller number first; other pairs are equal.
int compareIdle(QStringView a, QStringView b);

// Text without regard to case.
int compareText(QStringView a, QStringView b);

inline bool rankLess(QStringView a, QStringView b)
{
    return CompareRanks(a, b) < 0;
}
inline bool numberLess(QStringView a, QStringView b)
{
    return compareNumbers(a, b) < 0;
}
inline bool idleLess(QStringView a, QStringView b)
{
    return compareIdle(a, b) < 0;
}

// The decimal number at the start of a text after leading blanks, to the
// first non-digit; 0 when there is none. Saturates instead of overflowing.
int leadingNumber(QStringView text);

} // namespace kel
