// Reading game files: the real files of the test data, repeated to more
// than 10 MB, each read and replayed into a board as opening it does.
#include "board/BoardModel.h"
#include "gamefile/SgfReader.h"

#include "board/QuietBoards.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The files the reader accepts, repeated until they make 10 MB.
QList<QByteArray> corpus()
{
    QList<QByteArray> files;
    const QDir dir(QStringLiteral(KELVARA_SGF_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.sgf")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // A trial read with the same encoding as the timed loop, so that loop meets only files
            // the reader has accepted.
            if (!kel::readSgf(bytes, "EUC-KR").isRefused())
                files.append(bytes);
        }
    }
    QList<QByteArray> repeated;
    qint64 total = 0;
    // Whole rounds are appended, so the total may pass 10 MB: a set of 4 MB goes in three times
    // and makes 12 MB. The test for an empty set keeps the loop from running forever when no file
    // was accepted.
    while (total < 10 * 1024 * 1024 && !files.isEmpty())
        for (const QByteArray& bytes : files) {
            // QByteArray shares its data between copies, so the repeats take up no further memory
            // for the file contents.
            repeated.append(bytes);
            total += bytes.size();
        }
    return repeated;
}

void readAndReplayCorpus(benchmark::State& state)
{
    const QList<QByteArray> files = corpus();
    qint64 bytes = 0;
    for (const QByteArray& file : files)
        bytes += file.size();
    // Boards and board are made once, outside the timed loop, which leaves reading and replaying
    // as the measured work.
    QuietBoards boards;
    kel::BoardModel& board = boards.registry.addBoard();
    const QString path = QStringLiteral("corpus.sgf");
    for (auto _ : state) {
        for (const QByteArray& file : files) {
            board.loadFileGame(kel::readSgf(file, "EUC-KR").game, path);
            benchmark::DoNotOptimize(board.record().moveCount());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["games/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * files.size()), benchmark::Counter::kIsRate);
    state.SetLabel(QStringLiteral("%1 games, %2 MB")
                       .arg(files.size())
                       .arg(bytes / 1048576.0, 0, 'f', 1)
                       .toStdString());
}
BENCHMARK(readAndReplayCorpus)->Unit(benchmark::kMillisecond);

} // namespace
