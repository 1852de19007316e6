/*
 * Replays the file's game into a record, the form the SGF writer takes, and joins the kibitz lines
 * without a separator, since the reader ends each with a line break.
 */
#include "gamefile/SgfExport.h"

#include "board/MoveRecord.h"
#include "common/WholeFileWrite.h"
#include "gamefile/SgfWriter.h"

namespace kel {

SgfExportOutcome writeSgfExport(const FileGame& game, const QString& path, QString& reason)
{
    MoveRecord record;
    replayFileGame(game, record);
    const SgfGameInfo info{game.white, game.whiteRank, game.black, game.blackRank, game.result};
    return writeWholeFile(path, writeSgf(record, info, game.kibitzLines.join(QString())), reason)
               ? SgfExportOutcome::Written
               : SgfExportOutcome::Failed;
}

} // namespace kel
