#pragma once

#include <QByteArray>
#include <QString>

namespace kel {

// Writes `bytes` as the whole of the file at `path` through QSaveFile: the
// old file stays in place until the new one is complete. False with the
// system's reason in `error` when it could not be written.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

} // namespace kel
