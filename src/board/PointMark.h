#pragma once

namespace kel {

// The marks of the server's board display (the rows "r: 0122..." of the
// answer to "status"), one digit a point, kept in the move record's grid.
// A counted position marks every point; before counting the free points
// read Empty.
namespace PointMark {
constexpr int BlackStone = 0; // drawn as a stone only on a looked-at position
constexpr int WhiteStone = 1;
constexpr int Empty = 2;     // also what other characters and points off the grid read
constexpr int Neutral = 3;   // nobody's point: the yellow mark
constexpr int WhiteArea = 4; // the blue mark
constexpr int BlackArea = 5; // the red mark
} // namespace PointMark

} // namespace kel
