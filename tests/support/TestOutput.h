#pragma once

#include <QDir>
#include <QString>

namespace kel::test {

// The file `name` in the test's build folder (KELVARA_TEST_OUTPUT_DIR), where
// a test leaves pictures to look at.
inline QString outputFile(const QString& name)
{
    return QDir(QStringLiteral(KELVARA_TEST_OUTPUT_DIR)).filePath(name);
}

} // namespace kel::test
