#include "ReaderBridge.h"

namespace kel::test {

// The reader comes in its own change; this is where the round trip reaches
// it: read `file` into a board (with its kibitz lines) and return
// writeSgf(board, kibitz).
std::optional<QByteArray> readAndWriteAgain(const QByteArray& /*file*/)
{
    return std::nullopt;
}

} // namespace kel::test
