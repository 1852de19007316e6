// Stepping through a record the server filled to its bound: "To End" from
// the first move of an 8000-entry record.
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"

#include "QuietBoards.h"

#include <benchmark/benchmark.h>

namespace {

void toEndOfAFullRecord(benchmark::State& state)
{
    QuietBoards boards;
    boards.link.record().m_strServerKind = QStringLiteral("IGS");
    kel::BoardRegistry& registry = boards.registry;
    constexpr int kMoves = kel::MoveRecord::kMaxEntries;
    for (int n = 0; n < kMoves; ++n) {
        const int p = (n * 7) % 361;
        registry.ToBoardGame(1, QStringLiteral("%1(%2): %3")
                                    .arg(n)
                                    .arg(n % 2 ? QLatin1Char('W') : QLatin1Char('B'))
                                    .arg(kel::pointText({p % 19, p / 19}, 19)));
    }
    kel::BoardModel& board = registry.board(0);
    for (auto _ : state) {
        board.record().setShownMove(1);
        board.record().setShownPrisoners(0, 0);
        board.toEnd();
        benchmark::DoNotOptimize(board.record().shownMove());
    }
    state.SetItemsProcessed(state.iterations() * board.record().moveCount());
    state.SetLabel(std::to_string(board.record().moveCount()) + " entries");
}
BENCHMARK(toEndOfAFullRecord)->Unit(benchmark::kMillisecond);

} // namespace
