#pragma once

#include <QByteArray>
#include <QString>

namespace kel::test {

// Absolute path of a file under tests/data.
QString dataPath(const QString& relativePath);

// Whole contents of a file under tests/data; fails the current test when it
// cannot be read.
QByteArray readData(const QString& relativePath);

} // namespace kel::test
