/*
 * Resolves names against the directory compiled in as KELVARA_TEST_DATA_DIR; a failed read records
 * a non-fatal test failure and returns an empty array.
 */
#include "support/TestData.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kel::test {

QString dataPath(const QString& relativePath)
{
    return QDir(QStringLiteral(KELVARA_TEST_DATA_DIR)).filePath(relativePath);
}

QByteArray readData(const QString& relativePath)
{
    QFile file(dataPath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read test data " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace kel::test
