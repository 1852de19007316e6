/*
 * Sends a file's game through a fresh MoveRecord, so what the writer gives back is what the record
 * holds plus the names, ranks, result and kibitz text handed over beside it.
 */
#include "ReaderBridge.h"

#include "board/MoveRecord.h"
#include "gamefile/SgfReader.h"
#include "gamefile/SgfWriter.h"

namespace kel::test {

std::optional<QByteArray> readAndWriteAgain(const QByteArray& file)
{
    const SgfReadResult read = readSgf(file, "EUC-KR");
    if (read.isRefused())
        return std::nullopt;
    MoveRecord record;
    replayFileGame(read.game, record);
    const FileGame& game = read.game;
    // The kibitz lines carry their own line ends, so nothing is put between them.
    return writeSgf(record, {game.white, game.whiteRank, game.black, game.blackRank, game.result},
                    game.kibitzLines.join(QString()));
}

} // namespace kel::test
