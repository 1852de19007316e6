#pragma once

#include "board/FileGame.h"

#include <QString>

namespace kel {

enum class SgfExportOutcome {
    Written,
    Failed, // the file could not be written; the reason is given
};

// Writes a game read from a file as an SGF file at path: the one place the
// export command meets the SGF writer.
SgfExportOutcome writeSgfExport(const FileGame& game, const QString& path, QString& reason);

} // namespace kel
