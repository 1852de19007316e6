/*
 * Replays a game read from a file into a record, setting size, komi and handicap before the
 * entries.
 */
#include "board/FileGame.h"

#include "board/MoveRecord.h"

namespace kel {

void replayFileGame(const FileGame& game, MoveRecord& record)
{
    record.setBoardSize(game.boardSize);
    record.setKomi(game.komi);
    record.setHandicap(game.handicap);
    for (const FileGame::Entry& e : game.entries)
        record.appendRecorded(e.colour, {e.x, e.y}, e.placing == FileGame::Placing::Move);
    // Cleared after the entries are in, so that loading does not count as an edit.
    record.setModified(false);
    record.recountPrisoners(record.moveCount());
    record.setShownPrisoners(record.blackPrisoners(), record.whitePrisoners());
}

} // namespace kel
