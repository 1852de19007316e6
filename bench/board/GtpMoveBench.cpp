// Our side of one move against a GTP engine, without the engine's thinking:
// the scripted engine of the tests answers at once. engineMoveCycle times a
// whole cycle on a 19 x 19 local game: the user's click ("play" and
// "genmove" written), the engine's answer read, checked by the rules and
// placed, and the changed cells painted as the board window paints them.
// gtpRoundTrips times the same two commands through the GTP client alone:
// what the pipes and the engine's own reading and writing cost. The
// difference between the two is the board's and local play's part.
#include "board/BoardBitmaps.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BoardPainter.h"
#include "board/GtpClient.h"
#include "board/GtpVertex.h"
#include "board/LocalPlay.h"
#include "board/MoveEngine.h"
#include "board/PauseService.h"

#include "QuietBoards.h"
#include "support/FakeGtpEngine.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Games are started afresh before the board fills.
constexpr int kMovesPerGame = 200;

struct NoLibrary : kel::MoveEngine
{
    int nextMove(int, int, int, int**, int, int&, int&) override { return -1; }
};

void waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The user's stones fill the board from its far corner; the engine's from A1.
kel::BoardPoint userPoint(const kel::BoardModel& board)
{
    const kel::MoveRecord::PointGrid position = board.record().shownPosition();
    for (int y = 0; y < 19; ++y)
        for (int x = 18; x >= 0; --x)
            if (position[x][y] == 0)
                return {x, y};
    return {};
}

void engineMoveCycle(benchmark::State& state)
{
    QuietBoards boards;
    NoLibrary library;
    kel::QtPauseService pauses;
    kel::LocalPlay play(boards.registry, library, boards, pauses);
    kel::LocalGameSettings settings;
    settings.myColour = kel::kBlack;
    settings.opponent = kel::LocalOpponentKind::Gtp;
    settings.gtp.commandLine = kel::test::fakeEngineCommand();
    const kel::BoardGeometry geometry(QRect(0, 0, 800, 800), 19);
    kel::BoardBitmaps bitmaps;
    const kel::BoardPaintStyle style;
    QImage target(800, 800, QImage::Format_ARGB32_Premultiplied);

    kel::BoardModel* board = nullptr;
    QRect exposed;
    // One move: the click, the engine's stone, the cells painted as the
    // window's paint event would, clipped to what changed.
    const auto move = [&] {
        const int before = board->record().moveCount();
        exposed = {};
        play.userClicked(*board, userPoint(*board), kel::ClickMode::Window);
        waitUntil(
            [&] { return board->record().moveCount() == before + 2 && board->isUserToMove(); });
        QPainter painter(&target);
        painter.setClipRect(exposed);
        kel::paintBoard(painter, *board, geometry, style, bitmaps, exposed);
    };
    // A new game, with its engine started and set up by a first move.
    const auto newGame = [&] {
        if (board != nullptr)
            board->resignLocalGame();
        board = &play.start(settings);
        QObject::connect(board, &kel::BoardModel::pointsChanged,
                         [&](const QList<kel::BoardPoint>& points) {
                             for (const kel::BoardPoint p : points)
                                 exposed |= geometry.cellRect(p);
                         });
        move();
    };
    newGame();
    int moves = 0;
    for (auto _ : state) {
        move();
        if (++moves == kMovesPerGame) {
            state.PauseTiming();
            newGame();
            moves = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel("click to engine's stone painted, instant engine");
}
BENCHMARK(engineMoveCycle)->Unit(benchmark::kMicrosecond)->UseRealTime();

void gtpRoundTrips(benchmark::State& state)
{
    kel::GtpClient client;
    client.start(kel::test::fakeEngineCommand());
    int answers = 0;
    const auto answered = [&](const kel::GtpClient::Reply&) { ++answers; };
    client.send(QStringLiteral("boardsize 19"), answered);
    waitUntil([&] { return answers == 1; });
    int moves = 0;
    for (auto _ : state) {
        const int before = answers;
        client.send(QStringLiteral("play b ") + kel::gtpVertex({18 - moves % 19, moves / 19}, 19),
                    answered);
        client.send(QStringLiteral("genmove w"), answered);
        waitUntil([&] { return answers == before + 2; });
        if (++moves == kMovesPerGame) {
            client.send(QStringLiteral("clear_board"), answered);
            waitUntil([&] { return answers == before + 3; });
            moves = 0;
        }
    }
    state.SetLabel("\"play\" and \"genmove\" answered, instant engine");
}
BENCHMARK(gtpRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
