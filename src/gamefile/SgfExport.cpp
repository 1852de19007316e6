/*
 * Replays a game read from a file into a move record, renders that as SGF bytes and saves them at
 * the path.
 */
#include "gamefile/SgfExport.h"

#include "board/MoveRecord.h"
#include "gamefile/SgfWriter.h"

#include <QSaveFile>

namespace kel {

SgfExportOutcome writeSgfExport(const FileGame& game, const QString& path, QString& reason)
{
    MoveRecord record;
    replayFileGame(game, record);
    const SgfGameInfo info{game.white, game.whiteRank, game.black, game.blackRank, game.result};
    const QByteArray bytes = writeSgf(record, info, game.kibitzLines.join(QString()));
    QSaveFile file(path);
    // The path gets the new content at commit(); a failure before that leaves an existing file as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reason = file.errorString();
        return SgfExportOutcome::Failed;
    }
    return SgfExportOutcome::Written;
}

} // namespace kel
