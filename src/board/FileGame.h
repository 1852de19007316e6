#pragma once

#include "board/MoveEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kel {

// One game read from a game file, ready for a board: the game information,
// the entries of the main line in record order and the lines for the
// kibitz area.
struct FileGame
{
    // How an entry goes into the record.
    enum class Placing {
        Declaration, // the handicap declaration: no stone
        Move,        // a played stone, with the capture test; or a pass
        Setup,       // a stone put on the board (AB, AW) or taken off (AE): no capture test
    };
    struct Entry
    {
        int colour = kNoMove; // kBlack, kWhite, kPass, kRemoval or kNoMove
        int x = -1;
        int y = -1;
        Placing placing = Placing::Move;
    };

    QString white, whiteRank;
    QString black, blackRank;
    QString result;
    QString gameName; // the caption when the file names the game
    int boardSize = 19;
    double komi = 0.0;
    int handicap = 0;
    QList<Entry> entries;
    // Each line ends in CR LF, as the kibitz area takes it.
    QStringList kibitzLines;
    // The file held variations or properties the record does not keep:
    // writing the board over the file would lose them.
    bool hasUnkeptParts = false;
};

class MoveRecord;

// Puts the game's size, komi, handicap and main line into an empty record,
// with its prisoners counted, as read: not modified.
void replayFileGame(const FileGame& game, MoveRecord& record);

} // namespace kel
