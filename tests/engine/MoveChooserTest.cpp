/*
 * Checks how the engine picks a point, first one step at a time and then as a whole. The steps are
 * wrapping a real value onto the board, pushing coordinates off the edge lines, redrawing what is
 * still on the first line, and refusing occupied or eye-like points. The chooseMove tests then run
 * these together. Scripted deviates replace the random stream in nearly all of this, so each
 * result can be worked out by hand, and the number of values drawn is checked as well as the
 * point. A changed order of draws therefore breaks these tests even if the moves remain
 * reasonable.
 */
#include "EngineRandom.h"
#include "MoveChooser.h"
#include "ScriptedDeviates.h"
#include "TestGrid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace kel::zelko;
using kel::zelko::test::ScriptedDeviates;
using kel::zelko::test::TestGrid;

struct WrapCase
{
    double m_dValue;
    int m_nSize;
    int m_nExpected;
};

class WrapCoordinate : public testing::TestWithParam<WrapCase>
{};

TEST_P(WrapCoordinate, TruncatesAndReducesOntoTheBoard)
{
    const WrapCase& c = GetParam();
    // The value is added to the failure message because WrapCase has no stream operator of its
    // own.
    EXPECT_EQ(wrapCoordinate(c.m_dValue, c.m_nSize), c.m_nExpected) << c.m_dValue;
}

// 193.99 is cut to 193, and 193 - 190 leaves 3; 208.999 is cut to 208 and leaves 18, so nothing is
// rounded up onto the next point. -0.5 is cut towards zero and gives 0, while -20.3 becomes -20,
// leaves -1 and is lifted to 18. The two values of 1e10 do not fit a 32-bit int, so the reduction
// must not pass through one first.
INSTANTIATE_TEST_SUITE_P(Values, WrapCoordinate,
                         testing::Values(WrapCase{193.99, 19, 3}, WrapCase{190.0, 19, 0}, WrapCase{208.999, 19, 18},
                                         WrapCase{209.0, 19, 0}, WrapCase{5.7, 1, 0},
                                         // Below zero only when a caller passes a previous move far off the
                                         // board: still a point on it.
                                         WrapCase{-0.5, 19, 0}, WrapCase{-1.0, 19, 18}, WrapCase{-20.3, 19, 18},
                                         WrapCase{1e10, 19, 9}, WrapCase{-1e10, 19, 10}));

struct EdgeCase
{
    const char* m_pszName;
    int m_nSize;
    int m_nCoordinate;
    // The steps to be drawn, in order. An empty list states that the coordinate must not be pushed
    // at all.
    std::vector<double> m_gaussians;
    int m_nExpected;
};

// GoogleTest prints parameters through this operator, so a failure names the case.
std::ostream& operator<<(std::ostream& out, const EdgeCase& c)
{
    return out << c.m_pszName;
}

class PushOffEdge : public testing::TestWithParam<EdgeCase>
{};

// Every scripted step must be taken, and no more: the count of steps is
// what tells one push from two.
TEST_P(PushOffEdge, StepsAsOftenAsTheLineAsks)
{
    const EdgeCase& c = GetParam();
    // No uniform values are scripted, so a push that drew one would fail the test.
    ScriptedDeviates deviates({}, c.m_gaussians);
    EXPECT_EQ(pushOffEdge(c.m_nCoordinate, c.m_nSize, deviates), c.m_nExpected);
    EXPECT_TRUE(deviates.allDrawn());
    EXPECT_EQ(deviates.gaussiansDrawn(), static_cast<int>(c.m_gaussians.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PushOffEdge,
    testing::Values(
        EdgeCase{"19: third line stays", 19, 2, {}, 2},
        EdgeCase{"19: third line from the far edge stays", 19, 16, {}, 16}, EdgeCase{"19: centre stays", 19, 9, {}, 9},
        EdgeCase{"19: second line pushed once and may stay", 19, 1, {0.0}, 1},
        EdgeCase{"19: far second line pushed once and may stay", 19, 17, {0.0}, 17},
        EdgeCase{"19: second line pushed inwards", 19, 1, {1.0}, 3},
        EdgeCase{"19: second line pushed onto the first is pushed again", 19, 1, {-0.2, 0.0}, 0},
        EdgeCase{"19: first line pushed twice when the first step stays", 19, 0, {0.0, 1.0}, 2},
        EdgeCase{"19: a step off the far edge wraps round", 19, 18, {0.5, 0.5}, 1},
        EdgeCase{"13: second line avoided", 13, 11, {0.0}, 11}, EdgeCase{"11: second line not avoided", 11, 9, {}, 9},
        EdgeCase{"9: second line not avoided", 9, 1, {}, 1}, EdgeCase{"9: far second line not avoided", 9, 7, {}, 7},
        EdgeCase{"9: first line pushed once even if it stays", 9, 0, {0.0}, 0},
        EdgeCase{"9: far first line pushed once, wrapping to the edge", 9, 8, {1.0}, 0},
        EdgeCase{"9: far first line pushed inwards", 9, 8, {-1.0}, 6}));

struct LastResortCase
{
    const char* m_pszName;
    int m_nSize;
    int m_nCoordinate;
    std::vector<double> m_uniforms;
    int m_nExpected;
};

std::ostream& operator<<(std::ostream& out, const LastResortCase& c)
{
    return out << c.m_pszName;
}

class LastResort : public testing::TestWithParam<LastResortCase>
{};

// A coordinate off the first line must come back unchanged without using a uniform value; an extra
// draw would shift everything that follows in the stream.
TEST_P(LastResort, RedrawsOnlyTheFirstLine)
{
    const LastResortCase& c = GetParam();
    ScriptedDeviates deviates(c.m_uniforms, {});
    EXPECT_EQ(lastResort(c.m_nCoordinate, c.m_nSize, deviates), c.m_nExpected);
    EXPECT_TRUE(deviates.allDrawn());
    EXPECT_EQ(deviates.uniformsDrawn(), static_cast<int>(c.m_uniforms.size()));
}

// The redraw is the uniform value times the size, cut to an integer: 0.5 * 19 = 9.5 gives 9, 0.3 *
// 9 = 2.7 gives 2, and 0.99999 * 19 = 18.9998 gives 18. It is made once, so a result on the edge
// is kept.
INSTANTIATE_TEST_SUITE_P(Lines, LastResort,
                         testing::Values(LastResortCase{"19: second line kept", 19, 1, {}, 1},
                                         LastResortCase{"19: far second line kept", 19, 17, {}, 17},
                                         LastResortCase{"19: first line redrawn", 19, 0, {0.5}, 9},
                                         LastResortCase{"19: a redraw on the edge stands", 19, 18, {0.0}, 0},
                                         LastResortCase{
                                             "19: the highest redraw is the far edge", 19, 18, {0.99999}, 18},
                                         LastResortCase{"9: first line redrawn", 9, 8, {0.3}, 2},
                                         LastResortCase{"9: second line kept", 9, 1, {}, 1}));

struct TestCase
{
    const char* m_pszName;
    std::vector<TestGrid::Stone> m_stones;
    int m_nX;
    int m_nY;
    bool m_bAccepted;
};

std::ostream& operator<<(std::ostream& out, const TestCase& c)
{
    return out << c.m_pszName;
}

class CandidateTest : public testing::TestWithParam<TestCase>
{};

// Stones are 1 for Black and -1 for White, and the cases fit a limit on the sum of the direct
// neighbours: a size of three or more refuses the point. Three black and a white add up to 2 and
// pass, although all four neighbours are taken.
TEST_P(CandidateTest, RefusesOccupiedAndEyeLikePoints)
{
    const TestCase& c = GetParam();
    TestGrid grid(19);
    for (const TestGrid::Stone& stone : c.m_stones)
        grid.at(stone.m_nX, stone.m_nY) = stone.m_nColour;
    EXPECT_EQ(passesCandidateTest(grid.rows(), grid.size(), c.m_nX, c.m_nY), c.m_bAccepted);
}

// In a corner two stones of one colour give only 2, so the point is accepted; on an edge three are
// enough to refuse it. The last two cases place a stone on the opposite edge: a lookup that
// wrapped round would count it and change the sum to 3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CandidateTest,
    testing::Values(
        TestCase{"open point", {}, 9, 9, true}, TestCase{"black stone on it", {{9, 9, 1}}, 9, 9, false},
        TestCase{"white stone on it", {{9, 9, -1}}, 9, 9, false},
        TestCase{"two black around", {{8, 9, 1}, {10, 9, 1}}, 9, 9, true},
        TestCase{"three black around", {{8, 9, 1}, {10, 9, 1}, {9, 8, 1}}, 9, 9, false},
        TestCase{"three white around", {{8, 9, -1}, {9, 10, -1}, {9, 8, -1}}, 9, 9, false},
        TestCase{"four black around", {{8, 9, 1}, {10, 9, 1}, {9, 8, 1}, {9, 10, 1}}, 9, 9, false},
        TestCase{"three black and a white", {{8, 9, 1}, {10, 9, 1}, {9, 8, 1}, {9, 10, -1}}, 9, 9, true},
        TestCase{"two of each", {{8, 9, 1}, {10, 9, -1}, {9, 8, 1}, {9, 10, -1}}, 9, 9, true},
        TestCase{"diagonal stones do not count", {{8, 8, 1}, {10, 10, 1}, {8, 10, 1}, {10, 8, 1}}, 9, 9, true},
        TestCase{"corner with both neighbours black", {{1, 0, 1}, {0, 1, 1}}, 0, 0, true},
        TestCase{"far corner with both neighbours white", {{17, 18, -1}, {18, 17, -1}}, 18, 18, true},
        TestCase{"left edge, three black", {{1, 9, 1}, {0, 8, 1}, {0, 10, 1}}, 0, 9, false},
        TestCase{"right edge, three white", {{17, 9, -1}, {18, 8, -1}, {18, 10, -1}}, 18, 9, false},
        TestCase{"top edge, three black", {{8, 0, 1}, {10, 0, 1}, {9, 1, 1}}, 9, 0, false},
        TestCase{"bottom edge, two black and a white", {{8, 18, 1}, {10, 18, 1}, {9, 17, -1}}, 9, 18, true},
        TestCase{"right edge, the stone across the board is no neighbour",
                 {{17, 9, -1}, {18, 8, -1}, {0, 9, -1}},
                 18,
                 9,
                 true},
        TestCase{
            "top edge, the stone across the board is no neighbour", {{8, 0, 1}, {10, 0, 1}, {9, 18, 1}}, 9, 0, true}));

TEST(CandidateTest, OnePointBoardIsItsOwnNeighbour)
{
    TestGrid grid(1);
    // With a single point there is no other stone to count, so only its own state decides.
    EXPECT_TRUE(passesCandidateTest(grid.rows(), 1, 0, 0));
    grid.at(0, 0) = 1;
    EXPECT_FALSE(passesCandidateTest(grid.rows(), 1, 0, 0));
}

// Fixes the order of draws: one uniform value to choose near or far, then the step for x, the step
// for y, and after these the pushes. Here x lands on 4 and needs no push, so the third Gaussian
// value goes to y.
TEST(ChooseMove, NearMoveDrawsXThenYAroundThePreviousMoveAndPushesY)
{
    TestGrid grid(19);
    // x: 190 + 1.52 + 3 -> 4; y: 190 - 1.52 + 3 -> 1, the second line,
    // pushed by 190 + 5.7 + 1 -> 6.
    ScriptedDeviates deviates({0.5}, {1.0, -1.0, 2.0});
    const MoveChoice choice = chooseMove(deviates, grid.rows(), 19, 3, 3);
    EXPECT_TRUE(choice.m_bFound);
    EXPECT_EQ(choice.m_point.m_nX, 4);
    EXPECT_EQ(choice.m_point.m_nY, 6);
    EXPECT_EQ(choice.m_nDrawn, 1);
    EXPECT_TRUE(deviates.allDrawn());
}

TEST(ChooseMove, FarMoveCentresOnTheBoardFromUniformPointNinetyFive)
{
    TestGrid grid(19);
    // x: 190 + 0.5 * 19 -> 9; y: 190 + (0.5 - 0.35) * 19 -> 2.
    ScriptedDeviates deviates({0.95}, {0.0, -0.5});
    const MoveChoice choice = chooseMove(deviates, grid.rows(), 19, 3, 3);
    EXPECT_EQ(choice.m_point.m_nX, 9);
    EXPECT_EQ(choice.m_point.m_nY, 2);
    EXPECT_TRUE(deviates.allDrawn());

    // One step below the limit the move is near again, and with no spread it returns the previous
    // point.
    ScriptedDeviates justBelow({0.9499}, {0.0, 0.0});
    const MoveChoice near = chooseMove(justBelow, grid.rows(), 19, 3, 3);
    EXPECT_EQ(near.m_point.m_nX, 3);
    EXPECT_EQ(near.m_point.m_nY, 3);
}

TEST(ChooseMove, LastResortRedrawsWhatThePushesLeftOnTheFirstLine)
{
    TestGrid grid(19);
    // From the corner (0, 18) with no spread both coordinates stay on the
    // first line through both pushes; the last resort then redraws x to 9
    // and y to 0, which stands.
    ScriptedDeviates deviates({0.5, 0.5, 0.0}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    // The uniform values go to the near choice, x and y in that order. Of the six Gaussian values
    // two make the candidate and two push each coordinate.
    const MoveChoice choice = chooseMove(deviates, grid.rows(), 19, 0, 18);
    EXPECT_EQ(choice.m_point.m_nX, 9);
    EXPECT_EQ(choice.m_point.m_nY, 0);
    EXPECT_TRUE(deviates.allDrawn());
}

TEST(ChooseMove, RefusedCandidateIsFollowedByOneAroundThePreviousMove)
{
    TestGrid grid(19);
    grid.at(10, 9) = 1;
    // First candidate (10, 9) is occupied; the second step of y is taken
    // from the previous move (9, 9), not from the refused candidate.
    ScriptedDeviates deviates({0.5, 0.5}, {1.0, 0.0, 0.0, 1.0});
    // Had the second candidate started from the refused one, x would be 10 here instead of 9. Each
    // candidate also draws its own near or far choice, hence two uniform values.
    const MoveChoice choice = chooseMove(deviates, grid.rows(), 19, 9, 9);
    EXPECT_TRUE(choice.m_bFound);
    EXPECT_EQ(choice.m_point.m_nX, 9);
    EXPECT_EQ(choice.m_point.m_nY, 10);
    EXPECT_EQ(choice.m_nDrawn, 2);
}

struct BudgetCase
{
    int m_nRefusedFirst;
    bool m_bFound;
    int m_nDrawn;
};

class CandidateBudget : public testing::TestWithParam<BudgetCase>
{};

// The previous move's point is occupied; the scripted candidates hit it a
// given number of times before one lands on the open point beside it.
TEST_P(CandidateBudget, HundredCandidatesAreTestedAndTheNextIsNot)
{
    const BudgetCase& c = GetParam();
    TestGrid grid(19);
    grid.at(9, 9) = 1;
    // Each refused candidate takes two zeros, which keep it on (9, 9). That point is far from the
    // edges, so no push adds to the count of two Gaussian values per candidate.
    std::vector<double> gaussians(2 * static_cast<std::size_t>(c.m_nRefusedFirst), 0.0);
    gaussians.push_back(1.0);
    gaussians.push_back(0.0);
    // The last value of each list repeats, so the single 0.5 makes every candidate a near one. The
    // lists never run empty in this mode, which is why the counters are compared and not allDrawn.
    ScriptedDeviates deviates({0.5}, gaussians, true);

    const MoveChoice choice = chooseMove(deviates, grid.rows(), 19, 9, 9);
    EXPECT_EQ(choice.m_bFound, c.m_bFound);
    EXPECT_EQ(choice.m_nDrawn, c.m_nDrawn);
    EXPECT_EQ(deviates.uniformsDrawn(), c.m_nDrawn);
    EXPECT_EQ(deviates.gaussiansDrawn(), 2 * c.m_nDrawn);
    // On success the open point; after resigning the last one tested.
    EXPECT_EQ(choice.m_point.m_nX, c.m_bFound ? 10 : 9);
    EXPECT_EQ(choice.m_point.m_nY, 9);
}

// With 99 refusals the hundredth candidate is accepted. With 100 the open point comes as number
// 101: it is drawn and counted but not tested, so the search fails and x stays 9.
INSTANTIATE_TEST_SUITE_P(Boundary, CandidateBudget,
                         testing::Values(BudgetCase{0, true, 1}, BudgetCase{99, true, 100},
                                         BudgetCase{100, false, 101}));

TEST(ChooseMove, FullOrEyeOnlyBoardSpendsTheWholeBudget)
{
    TestGrid full(19, 1);
    TestGrid eyesOnly(5, -1);
    // The open centre has four white neighbours and the open edge point three, so both are refused
    // and no playable point is left.
    eyesOnly.at(2, 2) = 0;
    eyesOnly.at(0, 2) = 0;
    for (TestGrid* grid : {&full, &eyesOnly}) {
        EngineRandom random(2024);
        const MoveChoice choice = chooseMove(random, grid->rows(), grid->size(), 2, 2);
        EXPECT_FALSE(choice.m_bFound);
        // The extra one is the candidate that is drawn after the last test and then dropped.
        EXPECT_EQ(choice.m_nDrawn, kCandidateBudget + 1);
    }
}

} // namespace
