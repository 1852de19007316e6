// A who reply of 3,000 players (1,500 lines of two) through line assembly
// and the dispatcher of a real document into the who tree, as one socket
// read after another hands it over. The tree tells its views of the new
// players in batches; the "batches" counter is how many it sent per reply.
#include "WhoReply.h"
#include "common/DocumentView.h"
#include "common/ViewFanOut.h"
#include "lists/WhoModel.h"
#include "support/QuietDocument.h"

#include <benchmark/benchmark.h>

namespace {

struct WhoListView : kel::DocumentView
{
    kel::WhoModel model;
    void ToListViews(kel::ListKind list, QStringView line) override
    {
        if (list == kel::ListKind::Who)
            model.addLine(line);
    }
};

void whoReplyIntoTheTree(benchmark::State& state)
{
    QuietDocument quiet;
    WhoListView view;
    quiet.doc.views().addView(view);
    int batches = 0;
    QObject::connect(&view.model, &QAbstractItemModel::rowsInserted, [&batches] { ++batches; });

    const QByteArray reply = whoReply(WhoPlayers);
    constexpr qsizetype Read = 16 * 1024;
    for (auto _ : state) {
        for (qsizetype at = 0; at < reply.size(); at += Read)
            quiet.doc.AssembleLines(
                QByteArrayView(reply).sliced(at, std::min(Read, reply.size() - at)));
        if (view.model.playerCount() != WhoPlayers) {
            state.SkipWithError("players lost");
            return;
        }
    }
    state.counters["batches"] = benchmark::Counter(batches, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * WhoPlayers);
    state.SetLabel("players");
}
BENCHMARK(whoReplyIntoTheTree)->Unit(benchmark::kMillisecond);

} // namespace
