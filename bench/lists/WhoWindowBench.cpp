// The same who reply into the who window, shown offscreen with every node
// open, until the window has painted it: one paint per reply, not one per
// line. The "paints" counter is the tree's paints per reply.
#include "WhoReply.h"
#include "common/ViewFanOut.h"
#include "lists/DspView.h"
#include "lists/WhoDlg.h"
#include "support/QuietDocument.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void whoReplyIntoTheWindow(benchmark::State& state)
{
    QuietDocument quiet;
    CDspView lists(quiet.doc, quiet.profile, quiet.prompter);
    QTreeView* tree = lists.whoDlg()->tree();
    lists.resize(300, 700);
    lists.show();
    tree->expandAll();
    PaintCounter counter;
    tree->viewport()->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;

    const QByteArray reply = whoReply(WhoPlayers);
    constexpr qsizetype Read = 16 * 1024;
    for (auto _ : state) {
        for (qsizetype at = 0; at < reply.size(); at += Read)
            quiet.doc.AssembleLines(
                QByteArrayView(reply).sliced(at, std::min(Read, reply.size() - at)));
        QApplication::processEvents();
    }
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * WhoPlayers);
    state.SetLabel("players");
}
BENCHMARK(whoReplyIntoTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
