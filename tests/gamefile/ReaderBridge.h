#pragma once

#include <QByteArray>
#include <optional>

namespace kel::test {

// Reads an SGF file into a fresh board with the reader and writes that
// board again with the writer. Empty while the program has no reader.
std::optional<QByteArray> readAndWriteAgain(const QByteArray& file);

} // namespace kel::test
