#pragma once

// Colour values shared by the boards, the game files and the engine.
namespace kel {
constexpr int kBlack = 1;
constexpr int kWhite = -1;
constexpr int kPass = 2;   // a record entry without a stone
constexpr int kNoMove = 0; // an empty entry, or the handicap declaration
// An entry that empties its point: a stone a game file takes off the board
// without a capture (AE). It is no stone itself.
constexpr int kRemoval = 3;
} // namespace kel

// One entry of a board's move record.
struct MoveEntry
{
    int colour = kel::kNoMove;
    // Index of the entry that took this stone off, 0 while it stands: the
    // move that captured it, or a file's removal or setup on its point.
    int capturedAt = 0;
    int x = -1; // column from the left, -1 when the entry has no point
    int y = -1; // row from the top, -1 when the entry has no point

    bool isStone() const { return colour == kel::kBlack || colour == kel::kWhite; }
    bool isAt(int px, int py) const { return x == px && y == py; }
};
