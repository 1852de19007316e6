/*
 * Lets tests name a file alone, with folder and legacy code page fixed here.
 */
#include "SgfFixtures.h"

#include "support/TestData.h"

namespace kel::test {

SgfReadResult readFixture(const QString& name)
{
    return readSgfFile(dataPath(QStringLiteral("sgf/") + name), "EUC-KR");
}

} // namespace kel::test
