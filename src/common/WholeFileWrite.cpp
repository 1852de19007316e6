/*
 * Runs open, write and commit as one chain; a short write skips commit, so QSaveFile discards its
 * temporary file.
 */
#include "common/WholeFileWrite.h"

#include <QSaveFile>

namespace kel {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error = file.errorString();
    return false;
}

} // namespace kel
