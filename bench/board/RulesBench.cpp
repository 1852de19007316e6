// Replays a real 300-move game through the record's rules: every move runs
// the occupied, capture, ko and liberty tests as a click on a board does.
#include "board/MoveRecord.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Returns at most 300 points, and none if the file cannot be opened; the caller turns either
// shortfall into a skipped benchmark.
std::vector<kel::BoardPoint> loadGame()
{
    QFile file(QStringLiteral(KELVARA_BENCH_GAME));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<kel::BoardPoint> moves;
    // Both letters must lie in a to s, so a pass written as [] or [tt] does not match and is left
    // out.
    static const QRegularExpression move(QStringLiteral(";([BW])\\[([a-s]{2})\\]"));
    auto it = move.globalMatch(QString::fromLatin1(file.readAll()));
    while (it.hasNext() && moves.size() < 300) {
        const QString p = it.next().captured(2);
        // The column letter comes first: "pd" becomes x = 15, y = 3, counted from 0.
        moves.push_back({p.at(0).unicode() - 'a', p.at(1).unicode() - 'a'});
    }
    return moves;
}

void replayGame(benchmark::State& state)
{
    const std::vector<kel::BoardPoint> moves = loadGame();
    if (moves.size() != 300) {
        state.SkipWithError("game record not found");
        return;
    }
    kel::MoveRecord record;
    for (auto _ : state) {
        // One record serves all iterations, so without this the second replay would start on the
        // stones of the first.
        record.clear();
        for (kel::BoardPoint p : moves)
            benchmark::DoNotOptimize(record.placeStone(p.x, p.y, false));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(moves.size()));
    state.counters["replays_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(replayGame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
