#pragma once

#include "board/BoardPoint.h"

#include <QString>

#include <array>

namespace kel {

constexpr int kMaxHandicap = 9;

using HandicapPoints = std::array<BoardPoint, 9>;

// The nine handicap points of a board in placement order: the centre, then
// the four corners' star points, then the four sides'. On 7 x 7 the handicap
// decides whether the third or the second line is used.
HandicapPoints handicapPoints(int boardSize, int handicap);

// A handicap reported by a server, corrected to what a board can hold.
struct HandicapCheck
{
    int handicap = 0;
    QString message; // shown to the user when the handicap was corrected
};
HandicapCheck validateHandicap(int boardSize, int handicap);

} // namespace kel
