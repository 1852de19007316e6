#include "board/LocalPlay.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/EngineGrid.h"
#include "board/MoveEngine.h"
#include "board/PauseService.h"
#include "common/BoardKind.h"
#include "common/Prompter.h"

namespace kel {

struct LocalPlay::Turn
{
    int game = 0;
    Phase phase = Phase::Answer;
    unsigned serial = 0; // the pause that may go on; later ones replace it
    int retries = 0;
    std::unique_ptr<EngineGrid> grid; // for the engine's turn under way
    BoardPoint answer;
};

LocalPlay::LocalPlay(BoardRegistry& boards, MoveEngine& engine, Prompter& prompter,
                     PauseService& pauses, QObject* parent)
    : QObject(parent), m_boards(boards), m_engine(engine), m_prompter(prompter), m_pauses(pauses)
{
}

LocalPlay::~LocalPlay() = default;

BoardPoint LocalPlay::openingCentre(int boardSize)
{
    return {boardSize / 2, boardSize / 2};
}

LocalPlay::Turn* LocalPlay::turnOf(const BoardModel& board) const
{
    const auto found = m_turns.find(&board);
    return found != m_turns.end() ? found->second.get() : nullptr;
}

bool LocalPlay::isEngineToMove(const BoardModel& board) const
{
    const Turn* turn = turnOf(board);
    return turn != nullptr && !board.isUserToMove();
}

BoardModel& LocalPlay::start(const LocalGameSettings& settings)
{
    BoardModel& board = m_boards.freeBoard();
    const int game = ++m_nLastGame;
    m_turns.erase(&board);
    board.startLocalGame(game, settings);
    auto turn = std::make_unique<Turn>();
    turn->game = game;
    m_turns[&board] = std::move(turn);
    watch(board);

    const bool handicap = board.record().handicap() > 0;
    const bool engineFirst = board.myColour() == kWhite ? !handicap : handicap;
    if (engineFirst) {
        beginEngineTurn(board);
    } else {
        board.setUserToMove(true);
        emit userToMove(&board);
    }
    return board;
}

void LocalPlay::watch(BoardModel& board)
{
    if (m_watched.count(&board) != 0)
        return;
    // Whatever takes the board from its game (a resignation, recycling)
    // ends the game here too; a pause still running then does nothing.
    m_watched[&board] = connect(&board, &BoardModel::carriedChanged, this, [this, &board] {
        const Turn* turn = turnOf(board);
        if (turn == nullptr)
            return;
        if (board.kind() == BoardKind::Local && board.gameNumber() == turn->game)
            return;
        m_turns.erase(&board);
        emit gameOver(&board);
    });
}

void LocalPlay::userClicked(BoardModel& board, BoardPoint point, ClickMode mode)
{
    Turn* turn = turnOf(board);
    if (turn == nullptr || !board.isUserToMove() || !board.showsLatestPosition())
        return;
    if (board.placeStone(point.x, point.y, true) != 1)
        return;
    board.setUserToMove(false);
    // The board window shows the user's stone for a moment before the
    // engine answers; the full-screen board goes on at once.
    if (mode == ClickMode::Window)
        schedule(board, kUserMovePauseMs, Phase::AfterUserMove);
    else
        beginEngineTurn(board);
}

void LocalPlay::beginEngineTurn(BoardModel& board)
{
    Turn* turn = turnOf(board);
    if (turn == nullptr)
        return;
    board.setUserToMove(false);
    const MoveRecord& record = board.record();
    turn->grid = std::make_unique<EngineGrid>(record);
    turn->retries = 0;
    BoardPoint previous = openingCentre(record.boardSize());
    if (const MoveEntry* last = record.entry(record.moveCount() - 1);
        last != nullptr && last->isStone() && BoardPoint{last->x, last->y}.isOn(record.boardSize()))
        previous = {last->x, last->y};
    ask(board, previous);
}

void LocalPlay::ask(BoardModel& board, BoardPoint previous)
{
    Turn* turn = turnOf(board);
    int x = previous.x;
    int y = previous.y;
    m_bInEngine = true;
    const int result =
        m_engine.nextMove(board.engineStrength(), board.engineSeconds(), turn->grid->size(),
                          turn->grid->rows(), board.record().moveCount(), x, y);
    m_bInEngine = false;
    // The engine's message box may have let the board go meanwhile.
    turn = turnOf(board);
    if (turn == nullptr)
        return;
    if (result == -1) {
        endGame(board);
        return;
    }
    turn->answer = {x, y};
    schedule(board, kAnswerPauseMs, Phase::Answer);
}

void LocalPlay::schedule(BoardModel& board, int ms, Phase phase)
{
    Turn* turn = turnOf(board);
    turn->phase = phase;
    turn->serial = ++m_nSerial;
    m_pauses.after(ms, [this, b = &board, serial = turn->serial] { pauseEnded(b, serial); });
}

void LocalPlay::pauseEnded(BoardModel* board, unsigned serial)
{
    Turn* turn = turnOf(*board);
    if (turn == nullptr || turn->serial != serial)
        return;
    if (m_bInEngine) {
        // Another board's engine call shows its message: the library is
        // not asked again before it returns.
        schedule(*board, kAnswerPauseMs, turn->phase);
        return;
    }
    if (turn->phase == Phase::AfterUserMove)
        beginEngineTurn(*board);
    else
        checkAnswer(*board);
}

void LocalPlay::checkAnswer(BoardModel& board)
{
    Turn* turn = turnOf(board);
    if (++turn->retries > 2 * board.record().boardSize()) {
        m_prompter.inform(QStringLiteral("Ambrix resigns!"));
        if (turnOf(board) != nullptr)
            endGame(board);
        return;
    }
    // The user may have stepped back through the record meanwhile: the
    // engine's stone goes at the end of it.
    if (!board.showsLatestPosition())
        board.toEnd();
    if (board.placeStone(turn->answer.x, turn->answer.y, false) == 1) {
        turn->grid.reset();
        board.setUserToMove(true);
        emit userToMove(&board);
        return;
    }
    ask(board, turn->answer);
}

void LocalPlay::endGame(BoardModel& board)
{
    // The board's change of kind removes the turn (watch()).
    board.finishLocalGame();
}

} // namespace kel
