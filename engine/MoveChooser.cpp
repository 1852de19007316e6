/*
 * Draws random board points, steers them off the edge and accepts the first that passes the
 * neighbour test. chooseMove drives the loop: drawCandidate gives a raw point, pushOffEdge and
 * then lastResort correct each coordinate, and passesCandidateTest looks at the board. The draws
 * come from one Deviates stream, so changing their number or order changes the moves that a given
 * seed produces.
 */
#include "MoveChooser.h"

#include "Deviates.h"

#include <cstdint>

namespace kel::zelko {

namespace {
constexpr double kFarMoveFrom = 0.95;
constexpr double kNearSpread = 0.08;
constexpr double kFarSpread = 0.7;
constexpr double kFarCentre = 0.5;
constexpr double kPushSpread = 0.15;
constexpr double kWrapOffset = 10.0; // keeps the dividend positive for on-board input
constexpr int kLargeBoard = 13;
constexpr int kEyeSum = 3;

bool onFirstLine(int c, int size)
{
    return c <= 0 || c >= size - 1;
}

bool onFirstTwoLines(int c, int size)
{
    return c <= 1 || c >= size - 2;
}

int push(int c, int size, Deviates& deviates)
{
    const double n = size;
    return wrapCoordinate(kWrapOffset * n + kPushSpread * n * deviates.gaussian() + c, size);
}
} // namespace

int wrapCoordinate(double value, int size)
{
    // C++ gives the remainder the sign of the dividend, so -1 on 19 lines is first -1 and becomes
    // 18.
    const std::int64_t remainder = static_cast<std::int64_t>(value) % size;
    return static_cast<int>(remainder < 0 ? remainder + size : remainder);
}

GridPoint drawCandidate(Deviates& deviates, int size, int px, int py)
{
    const double n = size;
    GridPoint point;
    if (deviates.uniform() < kFarMoveFrom) {
        point.m_nX =
            wrapCoordinate(kWrapOffset * n + kNearSpread * n * deviates.gaussian() + px, size);
        point.m_nY =
            wrapCoordinate(kWrapOffset * n + kNearSpread * n * deviates.gaussian() + py, size);
    } else {
        point.m_nX = wrapCoordinate(
            kWrapOffset * n + (kFarCentre + kFarSpread * deviates.gaussian()) * n, size);
        point.m_nY = wrapCoordinate(
            kWrapOffset * n + (kFarCentre + kFarSpread * deviates.gaussian()) * n, size);
    }
    return point;
}

int pushOffEdge(int c, int size, Deviates& deviates)
{
    if (size >= kLargeBoard) {
        if (onFirstTwoLines(c, size)) {
            c = push(c, size, deviates);
            // Landing on the second line is accepted here; just the outermost line earns a second
            // push, whose result is left to lastResort.
            if (onFirstLine(c, size))
                c = push(c, size, deviates);
        }
    } else if (onFirstLine(c, size)) {
        c = push(c, size, deviates);
    }
    return c;
}

int lastResort(int c, int size, Deviates& deviates)
{
    if (onFirstLine(c, size))
        c = static_cast<int>(deviates.uniform() * size);
    return c;
}

bool passesCandidateTest(const int* const* board, int size, int x, int y)
{
    if (board[x][y] != 0)
        return false;
    // An off-board neighbour is replaced by the point itself, which is known to be empty by now
    // and so adds 0.
    const int left = x > 0 ? x - 1 : x;
    const int right = x < size - 1 ? x + 1 : x;
    const int up = y > 0 ? y - 1 : y;
    const int down = y < size - 1 ? y + 1 : y;
    // Summed wide: a grid with values other than -1, 0 and 1 must not overflow.
    const std::int64_t sum =
        std::int64_t{board[left][y]} + board[right][y] + board[x][up] + board[x][down];
    // Three Black and one empty sum to 3 and fail; three Black and one White sum to 2 and pass.
    return sum > -kEyeSum && sum < kEyeSum;
}

MoveChoice chooseMove(Deviates& deviates, const int* const* board, int size, int px, int py)
{
    MoveChoice choice;
    for (;;) {
        GridPoint candidate = drawCandidate(deviates, size, px, py);
        candidate.m_nX = pushOffEdge(candidate.m_nX, size, deviates);
        candidate.m_nY = pushOffEdge(candidate.m_nY, size, deviates);
        candidate.m_nX = lastResort(candidate.m_nX, size, deviates);
        candidate.m_nY = lastResort(candidate.m_nY, size, deviates);
        // Candidate 101 is drawn but not tested, so m_point still holds the hundredth.
        if (++choice.m_nDrawn > kCandidateBudget)
            return choice;
        choice.m_point = candidate;
        if (passesCandidateTest(board, size, candidate.m_nX, candidate.m_nY)) {
            choice.m_bFound = true;
            return choice;
        }
    }
}

} // namespace kel::zelko
