/*
 * Referees local games between the user and a program opponent, one per board. The turn is the
 * board's user-to-move flag: a click or pass clears it and calls the opponent, whose later signal
 * sets it again, and two passes in a row lead to the count. Reports from an opponent are first
 * matched with the running game, so late ones do nothing. A game ends through the board, whose
 * change makes the watcher retire the opponent.
 */
#include "board/LocalPlay.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/GtpOpponent.h"
#include "common/BoardKind.h"
#include "common/Prompter.h"

namespace kel {

namespace {

// The kibitz area's texts end their lines themselves.
const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

// One running game; the number tells it from a later local game on the same board.
struct LocalPlay::Game
{
    int number = 0;
    std::unique_ptr<LocalOpponent> opponent;
};

LocalPlay::LocalPlay(BoardRegistry& boards, MoveEngine& engine, Prompter& prompter,
                     PauseService& pauses, QObject* parent)
    : QObject(parent), m_boards(boards), m_prompter(prompter), m_pauses(pauses), m_zelko{engine}
{
}

LocalPlay::~LocalPlay()
{
    for (auto& [board, game] : m_games)
        game->opponent->abandon();
}

LocalPlay::Game* LocalPlay::gameOf(const BoardModel& board) const
{
    const auto found = m_games.find(&board);
    return found != m_games.end() ? found->second.get() : nullptr;
}

// Matches the opponent itself, not just its board: a retired one whose board already has a new
// game gets null. It reads the opponent's board, so the object must still exist, which m_retired
// provides for until the next start().
LocalPlay::Game* LocalPlay::gameOf(const LocalOpponent* opponent) const
{
    Game* game = opponent != nullptr ? gameOf(opponent->board()) : nullptr;
    return game != nullptr && game->opponent.get() == opponent ? game : nullptr;
}

bool LocalPlay::isEngineToMove(const BoardModel& board) const
{
    // Also true while a count waits for the opponent's dead stones, as the user's turn is withheld
    // then too.
    return gameOf(board) != nullptr && !board.isUserToMove();
}

bool LocalPlay::isCounting(const BoardModel& board) const
{
    return gameOf(board) != nullptr && board.isCountingLocalGame();
}

std::unique_ptr<LocalOpponent> LocalPlay::makeOpponent(BoardModel& board,
                                                       const LocalGameSettings& settings)
{
    std::unique_ptr<LocalOpponent> opponent;
    if (settings.opponent == LocalOpponentKind::Gtp)
        opponent = std::make_unique<GtpOpponent>(board, settings.gtp);
    else
        opponent = std::make_unique<ZelkoOpponent>(board, m_zelko, m_prompter, m_pauses);
    LocalOpponent* raw = opponent.get();
    connect(raw, &LocalOpponent::answered, this,
            [this, raw](LocalOpponent::Outcome outcome) { answered(raw, outcome); });
    connect(raw, &LocalOpponent::finalStatusListed, this,
            [this, raw](const QList<BoardPoint>& dead, const QList<BoardPoint>& seki) {
                finalStatusListed(raw, dead, seki);
            });
    connect(raw, &LocalOpponent::failed, this,
            [this, raw](const QString& message) { opponentFailed(raw, message); });
    return opponent;
}

BoardModel& LocalPlay::start(const LocalGameSettings& settings)
{
    BoardModel& board = m_boards.freeBoard();
    const int number = ++m_nLastGame;
    // A game still held for this board goes first, then the retired opponents are destroyed.
    // start() must therefore not run inside a signal of one of them.
    retire(board);
    m_retired.clear();
    auto game = std::make_unique<Game>();
    game->number = number;
    game->opponent = makeOpponent(board, settings);
    LocalGameSettings named = settings;
    named.opponentName = game->opponent->name();
    // The board takes the game before m_games does, so a change signalled here by a board already
    // watched finds no game and ends nothing.
    board.startLocalGame(number, named);
    LocalOpponent& opponent = *game->opponent;
    m_games[&board] = std::move(game);
    watch(board);

    opponent.begin();
    // A failure inside begin() may have retired the opponent by now; the reference still holds
    // because retire() keeps the object.
    if (gameOf(&opponent) == nullptr)
        return board; // it could not begin
    // Black begins without a handicap, White with one: a user with White waits for the opponent in
    // an even game, but begins when there are handicap stones.
    const bool handicap = board.record().handicap() > 0;
    const bool opponentFirst = board.myColour() == kWhite ? !handicap : handicap;
    if (opponentFirst) {
        opponentsTurn(board);
    } else {
        board.setUserToMove(true);
        emit userToMove(&board);
    }
    return board;
}

void LocalPlay::watch(BoardModel& board)
{
    // One connection per board serves its later games too, since the handler looks the game up
    // afresh on each change.
    if (m_watched.count(&board) != 0)
        return;
    // Whatever takes the board from its game (a resignation, recycling)
    // ends the game here too; a pause still running then does nothing.
    m_watched[&board] = connect(&board, &BoardModel::carriedChanged, this, [this, &board] {
        const Game* game = gameOf(board);
        if (game == nullptr)
            return;
        // The board still carries this game, so the change does not end it. The number matters
        // when the board went straight to another local game.
        if (board.kind() == BoardKind::Local && board.gameNumber() == game->number)
            return;
        retire(board);
        emit gameOver(&board);
    });
}

void LocalPlay::retire(BoardModel& board)
{
    const auto found = m_games.find(&board);
    if (found == m_games.end())
        return;
    std::unique_ptr<LocalOpponent> opponent = std::move(found->second->opponent);
    m_games.erase(found);
    // The game is out of the map before abandon() runs, so a signal sent from there no longer
    // finds it. The opponent is kept, not deleted, because this call may come from its own signal,
    // as when failed() ends the game.
    opponent->abandon();
    m_retired.push_back(std::move(opponent));
}

void LocalPlay::userClicked(BoardModel& board, BoardPoint point, ClickMode mode)
{
    Game* game = gameOf(board);
    if (game == nullptr || !board.isUserToMove() || !board.showsLatestPosition())
        return;
    if (board.isCountingLocalGame()) {
        board.toggleLocalDeadGroup(point);
        return;
    }
    // Read before the stone is placed, as the turn changes with it.
    const int colour = board.record().colourToMove();
    if (board.placeStone(point.x, point.y, true) != 1)
        return;
    // Cleared before the opponent is called: an answer given within the call sets the flag again,
    // and clearing it afterwards would lose the user's turn.
    board.setUserToMove(false);
    game->opponent->userMoved(colour, point);
    game->opponent->playAfterUserMove(mode);
}

void LocalPlay::userPassed(BoardModel& board)
{
    Game* game = gameOf(board);
    if (game == nullptr || board.isCountingLocalGame() || !board.isUserToMove() ||
        !board.localGamePlaysToCount())
        return;
    const int colour = board.sideToMove();
    board.passLocalGame();
    board.setUserToMove(false);
    // The default point tells the opponent of a pass. Its turn is left to afterPass(), as a second
    // pass in a row starts the count instead.
    game->opponent->userMoved(colour, {});
    afterPass(board);
}

void LocalPlay::opponentsTurn(BoardModel& board)
{
    board.setUserToMove(false);
    gameOf(board)->opponent->play();
}

void LocalPlay::answered(LocalOpponent* opponent, LocalOpponent::Outcome outcome)
{
    Game* game = gameOf(opponent);
    if (game == nullptr)
        return;
    BoardModel& board = opponent->board();
    switch (outcome) {
    case LocalOpponent::Outcome::Moved:
        board.setUserToMove(true);
        emit userToMove(&board);
        break;
    case LocalOpponent::Outcome::Passed: afterPass(board); break;
    case LocalOpponent::Outcome::Resigned:
        // Only a game played to the count gets a result and a message; in the other kind a
        // resignation just ends the game.
        if (board.localGamePlaysToCount()) {
            const QString text = tr("%1 resigns.").arg(opponent->name());
            // The colour passed is the opponent's, the side that resigned.
            board.setResult(
                BoardModel::resignationResult(board.myColour() == kBlack ? kWhite : kBlack));
            board.appendToKibitzArea(text + kLineEnd);
            endGame(board);
            m_prompter.inform(text);
        } else {
            endGame(board);
        }
        break;
    }
}

void LocalPlay::afterPass(BoardModel& board)
{
    const MoveRecord& record = board.record();
    const MoveEntry* last = record.entry(record.moveCount() - 1);
    const MoveEntry* before = record.entry(record.moveCount() - 2);
    // A record with one move has none before it, hence the null tests. A stone between two passes
    // breaks the pair: after pass, stone, pass the game goes on.
    if (last != nullptr && before != nullptr && last->colour == kPass && before->colour == kPass) {
        beginCount(board);
    } else if (board.sideToMove() == board.myColour()) {
        board.setUserToMove(true);
        emit userToMove(&board);
    } else {
        opponentsTurn(board);
    }
}

void LocalPlay::beginCount(BoardModel& board)
{
    Game* game = gameOf(board);
    // Withheld until the opponent's list or its failure arrives: userClicked() and acceptCount()
    // both refuse meanwhile, so the proposal cannot overwrite marks made by the user.
    board.setUserToMove(false);
    board.beginLocalCount();
    board.appendToKibitzArea(
        tr("Both passed: the marks show the count with the stones %1 takes for dead. "
           "Click a group to mark it dead or alive, then choose Done in the board's menu.")
            .arg(game->opponent->name()) +
        kLineEnd);
    game->opponent->listDeadStones();
}

void LocalPlay::finalStatusListed(LocalOpponent* opponent, const QList<BoardPoint>& dead,
                                  const QList<BoardPoint>& seki)
{
    if (gameOf(opponent) == nullptr || !opponent->board().isCountingLocalGame())
        return;
    BoardModel& board = opponent->board();
    board.setLocalFinalStatus(dead, seki);
    board.setUserToMove(true);
    emit userToMove(&board);
}

void LocalPlay::acceptCount(BoardModel& board)
{
    if (gameOf(board) == nullptr || !board.isCountingLocalGame() || !board.isUserToMove())
        return;
    const QString result = board.localCountResult();
    board.setResult(result);
    board.appendToKibitzArea(tr("Counted: %1").arg(result) + kLineEnd);
    endGame(board);
}

void LocalPlay::opponentFailed(LocalOpponent* opponent, const QString& message)
{
    if (gameOf(opponent) == nullptr)
        return;
    BoardModel& board = opponent->board();
    // A failure during the count keeps the game, so that acceptCount() can still settle it; the
    // other two branches give the board up, one keeping its moves and one clearing it.
    if (board.isCountingLocalGame()) {
        // Both have passed: the user counts without the engine's proposal.
        board.appendToKibitzArea(message + kLineEnd);
        board.setUserToMove(true);
        emit userToMove(&board);
    } else if (board.asksBeforeClearing()) {
        board.appendToKibitzArea(message + kLineEnd);
        endGame(board);
    } else {
        // Nothing was played (the engine did not start, or refused the
        // set-up): the board is free again for the next try.
        board.clear();
    }
    // The user is told last, when the board's state is already settled.
    m_prompter.inform(message);
}

void LocalPlay::endGame(BoardModel& board)
{
    // The board's change of kind retires the opponent (watch()).
    board.finishLocalGame();
}

} // namespace kel
