/*
 * Works out where handicap stones stand for a board size and limits a requested handicap by that
 * size and by the number of points.
 */
#include "board/Handicap.h"

#include <QCoreApplication>

namespace kel {

HandicapPoints handicapPoints(int boardSize, int handicap)
{
    const int n = boardSize;
    const int c = n / 2;
    // Distance of the outer lines from the edge, counted from 0: size 19 gives near 3, far 15 and
    // centre 9. On 7 x 7, four stones give 2 and 4, five give 1 and 5. Below size 5 it stays 0,
    // the edge itself.
    int near = 0;
    if (n >= 12)
        near = 3;
    else if (n >= 8 || (n == 7 && handicap <= 4))
        near = 2;
    else if (n >= 5)
        near = 1;
    const int far = n - 1 - near;
    return {{{c, c},
             {far, near},
             {near, far},
             {near, near},
             {far, far},
             {near, c},
             {far, c},
             {c, near},
             {c, far}}};
}

HandicapCheck validateHandicap(int boardSize, int handicap)
{
    if (boardSize < 2 || boardSize > kMaxBoardSize)
        return {0, QCoreApplication::translate("kel::Handicap", "No handicap game in small board")};
    if (handicap > kMaxHandicap)
        return {kMaxHandicap, QCoreApplication::translate(
                                  "kel::Handicap", "Cannot handle more than 9 handicap stones")};
    return {handicap, {}};
}

} // namespace kel
