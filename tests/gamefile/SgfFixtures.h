#pragma once

#include "gamefile/SgfReader.h"

#include <QString>

namespace kel::test {

// Reads tests/data/sgf/<name> with the reader, EUC-KR as the legacy code page.
SgfReadResult readFixture(const QString& name);

} // namespace kel::test
