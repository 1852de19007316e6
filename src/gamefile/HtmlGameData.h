#pragma once

#include "board/FileGame.h"

#include <QJsonObject>
#include <QString>

namespace kel {

// The game information a page shows in its table, taken from the game and
// from the information lines the reader put in its kibitz lines.
struct HtmlGameInfo
{
    QString white, whiteRank;
    QString black, blackRank;
    QString result;
    QString gameName;
    QString event, place, date, rights;
    double komi = 0.0;
    int handicap = 0;
};
HtmlGameInfo htmlGameInfo(const FileGame& game);

// The record entry the page starts at: the handicap declaration with its
// stones, and the stones set up before the first move, are the start
// position; move 1 of the page is the entry after them.
int htmlStartEntry(const FileGame& game);

// What the page's script steps through: the board size and star points, the
// stones of the start position, one step per record entry after it (the
// stone with the stones it captured, a point the file empties, or a pass by
// the player to move) and the comment of each step, worked out by the
// board's own rules.
QJsonObject htmlGameData(const FileGame& game);

} // namespace kel
