// Fifty observed games at once: every game's header and move lines go
// through the board registry as the dispatcher hands them over.
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"

#include "QuietBoards.h"

#include <benchmark/benchmark.h>

namespace {

void fiftyObservedGames(benchmark::State& state)
{
    constexpr int kGames = 50;
    constexpr int kMoves = 200;
    // Moves walk the board row by row, so every game has captures to work out.
    QList<QString> moveLines;
    for (int n = 0; n < kMoves; ++n) {
        const int p = (n * 7) % 361;
        moveLines.append(QStringLiteral("%1(%2): %3")
                             .arg(n)
                             .arg(n % 2 ? QLatin1Char('W') : QLatin1Char('B'))
                             .arg(kel::pointText({p % 19, p / 19}, 19)));
    }
    const QString header = QStringLiteral("I: white (0 600 -1) vs black (0 600 -1)");
    for (auto _ : state) {
        QuietBoards boards;
        boards.link.record().m_strServerKind = QStringLiteral("NNGS");
        kel::BoardRegistry& registry = boards.registry;
        for (int n = 0; n < kMoves; ++n) {
            for (int game = 1; game <= kGames; ++game) {
                registry.ToBoardGame(game, header);
                registry.ToBoardGame(game, moveLines[n]);
            }
        }
        benchmark::DoNotOptimize(registry.board(0).record().moveCount());
    }
    state.SetItemsProcessed(state.iterations() * kGames * kMoves * 2);
    state.SetLabel("game lines");
}
BENCHMARK(fiftyObservedGames)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The answer to "moves": a 300-move record as move lines with the captured
// points IGS lists, into a fresh board.
void movesReply(benchmark::State& state)
{
    // A real game's moves (the 1846 game has captures and ko fights) as IGS
    // would list them, captures worked out once by the rules.
    QList<QString> lines;
    {
        QuietBoards boards;
        kel::BoardRegistry& registry = boards.registry;
        kel::BoardModel& scratch = registry.addBoard();
        kel::MoveRecord& record = scratch.record();
        int p = 0;
        while (record.moveCount() < 300 && p < 5000) {
            const int q = (p * 37) % 361;
            ++p;
            const int n = record.moveCount();
            if (record.placeStone(q % 19, q / 19, false) != 1)
                continue;
            QString line = QStringLiteral("%1(%2): %3")
                               .arg(n)
                               .arg(n % 2 ? QLatin1Char('W') : QLatin1Char('B'))
                               .arg(kel::pointText({q % 19, q / 19}, 19));
            for (int k = 0; k < n; ++k)
                if (record.entry(k)->capturedAt == n)
                    line += QLatin1Char(' ') +
                            kel::pointText({record.entry(k)->x, record.entry(k)->y}, 19);
            lines.append(line);
        }
    }
    for (auto _ : state) {
        QuietBoards boards;
        kel::BoardRegistry& registry = boards.registry;
        for (const QString& line : lines)
            registry.ToBoardGame(68, line);
        benchmark::DoNotOptimize(registry.board(0).record().moveCount());
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.SetLabel(QStringLiteral("%1 move lines").arg(lines.size()).toStdString());
}
BENCHMARK(movesReply)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A server that opens game after game: the headers of many different games,
// each as the dispatcher hands it to the registry.
void manyGameHeaders(benchmark::State& state)
{
    const int games = static_cast<int>(state.range(0));
    const QString header = QStringLiteral("I: white (0 600 -1) vs black (0 600 -1)");
    for (auto _ : state) {
        QuietBoards boards;
        kel::BoardRegistry& registry = boards.registry;
        for (int game = 1; game <= games; ++game)
            registry.ToBoardGame(game, header);
        benchmark::DoNotOptimize(registry.count());
    }
    state.SetItemsProcessed(state.iterations() * games);
    state.SetLabel("game headers");
}
BENCHMARK(manyGameHeaders)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
