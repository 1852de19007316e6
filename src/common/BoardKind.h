#pragma once

namespace kel {

// What a board carries (a board's m_nKind).
namespace BoardKind {
constexpr int Released = 0; // new or released, no header seen yet
constexpr int OwnGame = 1;
constexpr int Observed = -1;
constexpr int Local = 3;
constexpr int Scratch = 5;
constexpr int File = 6;
constexpr int LookedAt = 7;
constexpr int Slave = 8;
} // namespace BoardKind

// Special game numbers of boards.
namespace GameNumber {
constexpr int Free = -1;
constexpr int NoGame = 0;
constexpr int Slave = 990;
// A position looked at through "status" takes the first two comments sent
// for it; its number counts them down from LookedAt.
constexpr int LookedAt = 1000;
constexpr int LookedAtOneComment = 999;
constexpr int LookedAtTwoComments = 998;
constexpr int FirstLocal = 1001;
// In fan-out calls, numbers no server game has: the board the user plays on,
// and the comments for the position looked at.
constexpr int OwnGame = -10;
constexpr int LookComment = -11;
} // namespace GameNumber

} // namespace kel
