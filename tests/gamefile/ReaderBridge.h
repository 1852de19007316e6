#pragma once

#include <QByteArray>
#include <optional>

namespace kel::test {

// Reads an SGF file with the reader and writes its game again with the
// writer; nothing when the reader refuses the file.
std::optional<QByteArray> readAndWriteAgain(const QByteArray& file);

} // namespace kel::test
