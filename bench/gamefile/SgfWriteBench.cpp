// Writes a real 300-move game, replayed through the record's rules so that
// its captures are in the record, with a kibitz area of comments.
#include "board/MoveRecord.h"
#include "gamefile/SgfWriter.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace {

// True only when the record ends with exactly 300 moves; an unreadable or shorter file gives
// false, and the benchmark is then skipped.
bool replayGame(kel::MoveRecord& record)
{
    QFile file(QStringLiteral(KELVARA_BENCH_GAME));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression move(QStringLiteral(";([BW])\\[([a-s]{2})\\]"));
    auto it = move.globalMatch(QString::fromLatin1(file.readAll()));
    // The limit looks at the record's own count, not at the matches, so a match that adds no move
    // does not use up one of the 300.
    while (it.hasNext() && record.moveCount() < 300) {
        const QString p = it.next().captured(2);
        record.placeStone(p.at(0).unicode() - 'a', p.at(1).unicode() - 'a', false);
    }
    return record.moveCount() == 300;
}

void writeGame(benchmark::State& state)
{
    kel::MoveRecord record;
    if (!replayGame(record)) {
        state.SkipWithError("game record not found");
        return;
    }
    const kel::SgfGameInfo info{QStringLiteral("Honinbo Shusaku"), QStringLiteral("4d"),
                                QStringLiteral("Gennan Inseki"), QStringLiteral("8d"),
                                QStringLiteral("B+2")};
    // Thirty lines, for moves 1, 11 and so on to 291, the first starting "#  1:". The closing
    // bracket would end a property value in SGF, so each line gives the writer something to
    // escape.
    QString kibitz;
    for (int m = 1; m <= 300; m += 10)
        kibitz += QString::asprintf("#%3d: a comment on move %d [with brackets]\n", m, m);
    // Holds the size of the latest file; the inputs stay the same throughout, so this size times
    // the iterations gives the bytes written.
    size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray file = kel::writeSgf(record, info, kibitz);
        bytes = static_cast<size_t>(file.size());
        benchmark::DoNotOptimize(file.constData());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(writeGame)->Unit(benchmark::kMicrosecond);

} // namespace
