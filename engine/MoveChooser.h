#pragma once

namespace kel::zelko {

class Deviates;

// Candidates tested within one call before the engine resigns.
constexpr int kCandidateBudget = 100;

struct GridPoint
{
    int m_nX = 0;
    int m_nY = 0;
};

struct MoveChoice
{
    bool m_bFound = false;
    // The accepted point, or after resigning the last one tested.
    GridPoint m_point;
    // Candidates drawn; on resigning one more than were tested.
    int m_nDrawn = 0;
};

// trunc(value) rem size, taken non-negative so that any value lands on the
// board. The value is built from ints and bounded deviates, far inside the
// 64-bit range of the truncation.
int wrapCoordinate(double value, int size);

// A raw candidate: near the previous move (px, py), or one time in twenty
// around the centre of the board.
GridPoint drawCandidate(Deviates& deviates, int size, int px, int py);

// Steps a coordinate off the edge lines. From 13 lines on, the first two
// lines are avoided, with one more step when the first lands on the first
// line; smaller boards avoid only the first line, with one step.
int pushOffEdge(int c, int size, Deviates& deviates);

// A coordinate still on the first line is drawn afresh, uniformly; that
// draw stands even on the edge.
int lastResort(int c, int size, Deviates& deviates);

// Accepts an empty point unless three or more of its neighbours are of one
// colour without a balancing stone; a neighbour off the board counts 0.
bool passesCandidateTest(const int* const* board, int size, int x, int y);

// Draws candidates until one passes the test or the budget is spent.
MoveChoice chooseMove(Deviates& deviates, const int* const* board, int size, int px, int py);

} // namespace kel::zelko
