// The library as the program sees it: the exported C functions only.
#include "zelko98.h"

#include "TestGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using kel::zelko::test::TestGrid;

using Message = std::pair<std::string, std::string>;

// The context pointer is the fixture's message list, handed back by the library. Both texts are
// stored as std::string copies, so the list does not depend on the pointers after the call.
void collect(const char* title, const char* text, void* context)
{
    static_cast<std::vector<Message>*>(context)->emplace_back(title, text);
}

class NextMove : public testing::Test
{
protected:
    // Seed and handler belong to the library and not to a test object, so both are set anew for
    // each test; otherwise a result would depend on which tests ran before.
    void SetUp() override
    {
        zelkoSeed(2024);
        zelkoSetMessageHandler(collect, &m_messages);
    }
    // The message list dies with the fixture, so the library must not keep a pointer to it.
    void TearDown() override { zelkoSetMessageHandler(nullptr, nullptr); }

    // The program's call: strength 30, 20 seconds.
    static int call(TestGrid& grid, int& x, int& y, int moveCount = 0)
    {
        // x and y carry the previous move in and the answer out, so a caller that wants the same
        // starting point again has to set them again.
        return zelkoNextMove(30, 20, grid.size(), grid.rows(), moveCount, &x, &y);
    }

    std::vector<Message> m_messages;
};

TEST_F(NextMove, FullBoardResignsWithTheMessageFirst)
{
    for (int size : {19, 9, 3}) {
        m_messages.clear();
        TestGrid grid(size, 1);
        // Keeps the previous move on the smallest board: 3 % 3 is 0, while sizes 9 and 19 keep 3.
        int x = 3 % size;
        int y = 3 % size;
        EXPECT_EQ(call(grid, x, y), -1);
        // An ASSERT, because the next line reads the first element and must not run on an empty
        // list.
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], Message("zelko98", "Ambrix resigns!!!"));
    }
}

TEST_F(NextMove, BoardWithOnlyEyesLeftResigns)
{
    TestGrid grid(5, 1);
    // The centre has four black neighbours and (4, 1), on the edge, has three. Both points are
    // open, but neither passes the neighbour test.
    grid.at(2, 2) = 0;
    grid.at(4, 1) = 0;
    int x = 2;
    int y = 2;
    EXPECT_EQ(call(grid, x, y), -1);
    EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(NextMove, WithoutAHandlerTheMessageGoesToStandardError)
{
    // Replaces the handler set by SetUp; the last check confirms that nothing reached the list as
    // well. On standard error the title and text are joined by a colon and a space.
    zelkoSetMessageHandler(nullptr, nullptr);
    TestGrid grid(9, -1);
    int x = 4;
    int y = 4;
    testing::internal::CaptureStderr();
    const int result = call(grid, x, y);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(errors, "zelko98: Ambrix resigns!!!\n");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(NextMove, ZeltestShowsItsTextAndReturnsZero)
{
    EXPECT_EQ(zeltest("Hello from the engine"), 0);
    // A null text is accepted and still produces a message of its own, so two are expected below.
    EXPECT_EQ(zeltest(nullptr), 0);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0], Message("zelko98", "Hello from the engine"));
    EXPECT_EQ(m_messages[1], Message("zelko98", ""));
}

TEST_F(NextMove, AcceptedMoveIsAnOpenNonEyePointAndNothingIsShown)
{
    TestGrid grid(19);
    int x = 3;
    int y = 3;
    // Each answer is placed and becomes the next previous move, so the board fills to 150 of its
    // 361 points with no captures made.
    for (int move = 0; move < 150; ++move) {
        ASSERT_EQ(call(grid, x, y, move), 0);
        ASSERT_EQ(grid.at(x, y), 0);
        // Worked out here from the grid, apart from the engine's own test. Neighbours beyond the
        // edge count as 0, and black and white stones cancel each other.
        const int sum = (x > 0 ? grid.at(x - 1, y) : 0) + (x < 18 ? grid.at(x + 1, y) : 0) +
                        (y > 0 ? grid.at(x, y - 1) : 0) + (y < 18 ? grid.at(x, y + 1) : 0);
        ASSERT_LE(std::abs(sum), 2) << x << "," << y;
        grid.at(x, y) = move % 2 ? -1 : 1;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(NextMove, NearMovesClusterAroundThePreviousMove)
{
    TestGrid grid(19);
    const int calls = 2000;
    int close = 0;
    std::vector<int> xs;
    std::vector<int> ys;
    for (int i = 0; i < calls; ++i) {
        // Set inside the loop because the call overwrites them; otherwise the moves would wander
        // away from (3, 3). The grid stays empty, so each call meets the same position.
        int x = 3;
        int y = 3;
        ASSERT_EQ(call(grid, x, y), 0);
        close += std::abs(x - 3) <= 3 && std::abs(y - 3) <= 3;
        // Leaves out the far moves and those that wrapped to the other side. A few of them would
        // raise the spread well above that of the near steps being measured.
        if (std::abs(x - 3) <= 6 && std::abs(y - 3) <= 6) {
            xs.push_back(x);
            ys.push_back(y);
        }
    }
    // Near (3, 3) a quarter of the coordinates start on the second line or
    // below it and are pushed, some of them across the board, so fewer
    // moves stay close than around the centre.
    EXPECT_GT(close, calls * 65 / 100);
    // Standard deviation as the root of the mean square less the squared mean.
    const auto spread = [](const std::vector<int>& values) {
        double sum = 0.0;
        double squares = 0.0;
        for (int v : values) {
            sum += v;
            squares += static_cast<double>(v) * v;
        }
        const double mean = sum / static_cast<double>(values.size());
        return std::sqrt(squares / static_cast<double>(values.size()) - mean * mean);
    };
    // The bounds lie around a near step of 1.52 points on this board, with room for the cut to
    // integers, the pushes and sampling error.
    EXPECT_GT(spread(xs), 1.2);
    EXPECT_LT(spread(xs), 2.0);
    EXPECT_GT(spread(ys), 1.2);
    EXPECT_LT(spread(ys), 2.0);
}

TEST_F(NextMove, AroundTheCentreNearlyAllMovesStayWithinFourLines)
{
    TestGrid grid(19);
    const int calls = 2000;
    int close = 0;
    for (int i = 0; i < calls; ++i) {
        int x = 9;
        int y = 9;
        ASSERT_EQ(call(grid, x, y), 0);
        close += std::abs(x - 9) <= 4 && std::abs(y - 9) <= 4;
    }
    // That is more than 1840 of 2000. About one move in twenty is a far one and may land anywhere,
    // so the share cannot be expected to come close to 100 %. From (9, 9) near steps seldom reach
    // the lines that are pushed.
    EXPECT_GT(close, calls * 92 / 100);
}

// Seeds the library itself, replacing the seed from SetUp. A resignation is recorded as (-1, -1)
// and ends the list, so a game that stops early differs from a full one.
std::vector<std::pair<int, int>> playGame(unsigned seed, int size, int x, int y, int moves)
{
    zelkoSeed(seed);
    TestGrid grid(size);
    std::vector<std::pair<int, int>> played;
    for (int move = 0; move < moves; ++move) {
        if (zelkoNextMove(30, 20, size, grid.rows(), move, &x, &y) != 0) {
            played.emplace_back(-1, -1);
            break;
        }
        played.emplace_back(x, y);
        grid.at(x, y) = move % 2 ? -1 : 1;
    }
    return played;
}

TEST_F(NextMove, SameSeedGivesTheSameGame)
{
    const auto first = playGame(31337, 19, 3, 3, 60);
    EXPECT_EQ(playGame(31337, 19, 3, 3, 60), first);
    // Guards against a seed that is ignored, with which the check above would pass as well.
    EXPECT_NE(playGame(31338, 19, 3, 3, 60), first);
}

// Expected moves from tests/data/engine/reference_moves.py: each answer is
// placed (Black first) and passed back as the previous move.
TEST_F(NextMove, SeededGamesMatchTheReference)
{
    const std::vector<std::pair<int, int>> game19 = {
        {5, 2},  {4, 2},  {6, 2},  {8, 13}, {7, 12}, {4, 12}, {4, 13}, {2, 12}, {2, 10}, {17, 8},
        {2, 4},  {1, 8},  {3, 7},  {4, 5},  {4, 4},  {3, 2},  {2, 2},  {2, 3},  {15, 3}, {15, 5},
        {14, 5}, {13, 6}, {10, 6}, {10, 4}, {8, 5},  {10, 3}, {12, 2}, {11, 2}, {12, 3}, {7, 2},
        {6, 8},  {5, 4},  {7, 4},  {4, 7},  {3, 6},  {12, 6}, {10, 7}, {9, 4},  {9, 7},  {7, 7}};
    // The small board needs its own list because edge lines are treated differently there: moves
    // on the second line such as (1, 3) stand without a push.
    const std::vector<std::pair<int, int>> game9 = {{4, 3}, {2, 3}, {1, 3}, {1, 4}, {0, 3}, {6, 3}, {6, 1}, {6, 0},
                                                    {5, 7}, {6, 6}, {5, 6}, {5, 4}, {4, 4}, {3, 5}, {2, 4}, {4, 6},
                                                    {4, 5}, {3, 4}, {2, 5}, {4, 8}, {5, 3}, {5, 2}, {5, 1}, {4, 1},
                                                    {4, 7}, {3, 7}, {2, 7}, {1, 6}, {7, 6}, {6, 7}};
    // Any change in the number or order of draws shifts all later moves, so a mismatch usually
    // starts at one move and runs to the end of the list.
    EXPECT_EQ(playGame(20240601, 19, 3, 3, 40), game19);
    EXPECT_EQ(playGame(7, 9, 4, 4, 30), game9);
}

struct OffBoardCase
{
    int m_nSize;
    int m_nX;
    int m_nY;
};

class OffBoardPreviousMove : public testing::TestWithParam<OffBoardCase>
{};

// No previous move at the start of a game, or a stale one: the answer is
// still a point on the board.
TEST_P(OffBoardPreviousMove, StillAnswersAPointOnTheBoard)
{
    const OffBoardCase& c = GetParam();
    // This class does not derive from NextMove, so it has to seed the library itself.
    zelkoSeed(5);
    TestGrid grid(c.m_nSize);
    for (int i = 0; i < 300; ++i) {
        int x = c.m_nX;
        int y = c.m_nY;
        // Zero is required as well as a point in range: on an empty board a resignation would be
        // wrong.
        ASSERT_EQ(zelkoNextMove(30, 20, grid.size(), grid.rows(), 0, &x, &y), 0);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, c.m_nSize);
        ASSERT_GE(y, 0);
        ASSERT_LT(y, c.m_nSize);
    }
}

// From -1 on 19 points with no spread the sum is 190 - 1 = 189, which wraps to 18. From -1000 it
// is -810, which leaves -12 and is lifted to 7. The INT_MIN and INT_MAX cases would overflow if
// the sum were formed in int.
INSTANTIATE_TEST_SUITE_P(Points, OffBoardPreviousMove,
                         testing::Values(OffBoardCase{19, -1, -1}, OffBoardCase{19, 19, 19},
                                         OffBoardCase{19, -1000, 5000}, OffBoardCase{9, INT_MIN, INT_MAX},
                                         OffBoardCase{3, INT_MAX, INT_MIN}, OffBoardCase{1, 0, 0},
                                         OffBoardCase{2, -3, 7}));

TEST_F(NextMove, InvalidArgumentsReturnAtOnceAndDrawNothing)
{
    TestGrid grid(9);
    int x = 4;
    int y = 4;
    // The result is -1 as for a resignation; what sets a refusal apart is that no message is sent
    // and x and y keep their values.
    EXPECT_EQ(zelkoNextMove(30, 20, 0, grid.rows(), 0, &x, &y), -1);
    EXPECT_EQ(zelkoNextMove(30, 20, -9, grid.rows(), 0, &x, &y), -1);
    EXPECT_EQ(zelkoNextMove(30, 20, 9, nullptr, 0, &x, &y), -1);
    EXPECT_EQ(zelkoNextMove(30, 20, 9, grid.rows(), 0, nullptr, &y), -1);
    EXPECT_EQ(zelkoNextMove(30, 20, 9, grid.rows(), 0, &x, nullptr), -1);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
    EXPECT_TRUE(m_messages.empty());

    // The stream is where the seed left it.
    ASSERT_EQ(call(grid, x, y), 0);
    // Keeps the first answer drawn after the refusals. If one of them had used up a value, this
    // would differ from the first answer after a new seed.
    const std::pair<int, int> afterRefusals(x, y);
    zelkoSeed(2024);
    // The call above has overwritten both, and the comparison needs the same previous move.
    x = 4;
    y = 4;
    ASSERT_EQ(call(grid, x, y), 0);
    EXPECT_EQ(std::make_pair(x, y), afterRefusals);
}

} // namespace
