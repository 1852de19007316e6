// Stepping through a record the server filled to its bound: "To End" from
// the first move of an 8000-entry record, and "To Beginning" from its end.
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"

#include "QuietBoards.h"

#include <benchmark/benchmark.h>

namespace {

// A board whose record the server filled to its bound.
struct FullRecord
{
    QuietBoards boards;
    kel::BoardModel& board;

    FullRecord() : board(boards.registry.addBoard())
    {
        boards.link.record().m_strServerKind = QStringLiteral("IGS");
        board.takeGame(1);
        for (int n = 0; n < kel::MoveRecord::kMaxEntries; ++n) {
            const int p = (n * 7) % 361;
            board.applyGameLine(QStringLiteral("%1(%2): %3")
                                    .arg(n)
                                    .arg(n % 2 ? QLatin1Char('W') : QLatin1Char('B'))
                                    .arg(kel::pointText({p % 19, p / 19}, 19)));
        }
    }

    void report(benchmark::State& state) const
    {
        state.SetItemsProcessed(state.iterations() * board.record().moveCount());
        state.SetLabel(std::to_string(board.record().moveCount()) + " entries");
    }
};

void toEndOfAFullRecord(benchmark::State& state)
{
    FullRecord full;
    kel::MoveRecord& record = full.board.record();
    for (auto _ : state) {
        record.setShownMove(1);
        record.setShownPrisoners(0, 0);
        full.board.toEnd();
        benchmark::DoNotOptimize(record.shownMove());
    }
    full.report(state);
}
BENCHMARK(toEndOfAFullRecord)->Unit(benchmark::kMillisecond);

void toBeginningOfAFullRecord(benchmark::State& state)
{
    FullRecord full;
    kel::MoveRecord& record = full.board.record();
    for (auto _ : state) {
        record.setShownMove(record.moveCount());
        full.board.toBeginning();
        benchmark::DoNotOptimize(record.shownMove());
    }
    full.report(state);
}
BENCHMARK(toBeginningOfAFullRecord)->Unit(benchmark::kMillisecond);

} // namespace
