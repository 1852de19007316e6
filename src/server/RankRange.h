#pragma once

#include <QString>

namespace kel {

// The rank range the automatic who and user requests of an IGS server ask
// for, around the user's own rating r (the rank word without its "*"):
// "5k" gives "4k-6k", "2d" "3d-1d", "6d" "9d-3d", "15k" "11k-20k". Words that
// are no kyu or dan rank a range can be built from ("NR", "", "9p", "0k")
// come back unchanged.
QString rankRange(const QString& rating);

} // namespace kel
