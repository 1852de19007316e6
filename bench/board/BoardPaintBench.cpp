// A full repaint of a 19 x 19 board with 250 stones at 800 x 800 pixels, as
// the board window paints it (stone pictures and the last-move marker), on
// Qt's software rasteriser.
#include "board/BoardBitmaps.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BoardPainter.h"
#include "board/BoardRegistry.h"

#include <QImage>
#include <QPainter>

#include "QuietBoards.h"

#include <benchmark/benchmark.h>

namespace {

void fullRepaint(benchmark::State& state)
{
    QuietBoards boards;
    kel::BoardRegistry& registry = boards.registry;
    kel::BoardModel& board = registry.addBoard();
    // 250 stones without captures: every other point, row by row.
    for (int n = 0; n < 250; ++n) {
        const int p = (2 * n) % 361 + ((2 * n) / 361);
        board.record().placeStone(p % 19, p / 19, false);
    }
    const kel::BoardGeometry geometry(QRect(0, 0, 800, 800), 19);
    kel::BoardBitmaps bitmaps;
    const kel::BoardPaintStyle style;
    QImage target(800, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        kel::paintBoard(painter, board, geometry, style, bitmaps, target.rect());
    }
    state.SetLabel("250 stones, 800 x 800");
}
BENCHMARK(fullRepaint)->Unit(benchmark::kMillisecond);

} // namespace
