// Calls per second of the engine on a mid-game 19 x 19 position.
#include "zelko98.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kSize = 19;
constexpr int kStones = 120;

void ignoreMessage(const char*, const char*, void*) {}

void nextMoveMidGame(benchmark::State& state)
{
    // 120 stones, alternating colours, on points picked by a fixed seed.
    std::vector<std::vector<int>> columns(kSize, std::vector<int>(kSize, 0));
    // The fixed seed repeats the same position from run to run, though another standard library
    // may map the numbers to other coordinates.
    std::mt19937 placement(19);
    std::uniform_int_distribution<int> coordinate(0, kSize - 1);
    int lastX = 0;
    int lastY = 0;
    // The count rises only when a stone lands on an empty point; a taken point is drawn again.
    // This ends because 120 stones leave 241 of the 361 points free.
    for (int placed = 0; placed < kStones;) {
        const int x = coordinate(placement);
        const int y = coordinate(placement);
        if (columns[x][y] != 0)
            continue;
        columns[x][y] = placed % 2 ? -1 : 1;
        lastX = x;
        lastY = y;
        ++placed;
    }
    // These pointers refer into the vectors of columns, which must neither be resized nor go away
    // while the engine is called.
    std::vector<int*> rows;
    for (std::vector<int>& column : columns)
        rows.push_back(column.data());

    zelkoSetMessageHandler(ignoreMessage, nullptr);
    zelkoSeed(2024);
    int resigned = 0;
    for (auto _ : state) {
        // Passed by address, so both are set back to the last placed stone before each call.
        int x = lastX;
        int y = lastY;
        resigned += zelkoNextMove(30, 20, kSize, rows.data(), kStones, &x, &y) != 0;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    zelkoSetMessageHandler(nullptr, nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["resigned"] = resigned;
}

} // namespace

BENCHMARK(nextMoveMidGame);

BENCHMARK_MAIN();
