// Dispatch throughput: 200,000 server lines (move lines, who rows,
// information lines and prompts, as an IGS server in client mode sends them)
// through line assembly and the dispatcher into consumers that do nothing.
#include "common/DocumentView.h"
#include "common/ViewFanOut.h"
#include "support/QuietDocument.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A view that takes the terminal text, the list rows and the move lines and
// does nothing with them.
struct NullView : kel::DocumentView
{
    void AppendToTerminal(QStringView text) override { benchmark::DoNotOptimize(text.size()); }
    void ToListViews(kel::ListKind, QStringView line) override
    {
        benchmark::DoNotOptimize(line.size());
    }
    void ToBoardGame(int game, QStringView) override { benchmark::DoNotOptimize(game); }
};

QList<QByteArray> linesOf(const char* path, const QByteArray& prefix)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            lines.append(line + '\n');
    return lines;
}

constexpr int LineCount = 200000;

// Of every ten lines: four move lines, three who rows, two information lines, one prompt.
QByteArray mixedTranscript()
{
    const QList<QByteArray> who = linesOf(KELVARA_BENCH_WHO, "27 ");
    const QList<QByteArray> moves = linesOf(KELVARA_BENCH_MOVES, "15 ");
    const QList<QByteArray> info = {"9 Adding game to observation list.\r\n",
                                    "9 Game 104: SNOB vs Neu has adjourned.\r\n",
                                    "9 {Game 68: mienai vs Teana0409 : W 55.5 B 73.0}\r\n"};
    QByteArray bytes;
    if (who.isEmpty() || moves.isEmpty())
        return bytes;
    for (int i = 0; i < LineCount; ++i) {
        switch (i % 10) {
        case 0:
        case 2:
        case 4:
        case 6: bytes += moves[i % moves.size()]; break;
        case 1:
        case 5:
        case 8: bytes += who[i % who.size()]; break;
        case 3:
        case 7: bytes += info[i % info.size()]; break;
        default: bytes += "1 8\r\n"; break;
        }
    }
    return bytes;
}

void dispatchMixedLines(benchmark::State& state)
{
    QuietDocument quiet;
    CKelDoc& doc = quiet.doc;
    NullView view;
    doc.views().addView(view);

    const QByteArray transcript = mixedTranscript();
    if (transcript.isEmpty()) {
        state.SkipWithError("transcript files not found");
        return;
    }
    constexpr qsizetype Read = 16 * 1024; // what one socket read hands over
    for (auto _ : state) {
        for (qsizetype at = 0; at < transcript.size(); at += Read)
            doc.AssembleLines(
                QByteArrayView(transcript).sliced(at, std::min(Read, transcript.size() - at)));
    }
    state.SetItemsProcessed(state.iterations() * LineCount);
    state.SetBytesProcessed(state.iterations() * transcript.size());
    state.SetLabel("server lines");
}
BENCHMARK(dispatchMixedLines)->Unit(benchmark::kMillisecond);

} // namespace
