#pragma once

#include "board/BoardClick.h"
#include "board/BoardPoint.h"
#include "board/LocalOpponent.h"
#include "board/LocalPlaySetup.h"
#include "board/ZelkoOpponent.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace kel {

class BoardModel;
class BoardRegistry;
class MoveEngine;
class PauseService;
class Prompter;

// Local games, each on a board of its own, against an opponent the program
// plays (LocalOpponent): the zelko98 library or a GTP engine. A game
// alternates between the user, who plays by clicking, and the opponent,
// which moves through the board's rules in its own time; while it is to
// move its board refuses clicks, and everything else goes on. A zelko98
// game ends when either side resigns. A GTP engine's game may also end by
// two passes in a row: the engine proposes the dead stones, the user marks
// groups dead or alive with clicks and accepts the count ("Done"), which
// becomes the result ("B+3.5"); a resignation gives "W+R" or "B+R", and an
// engine that fails ends the game with its message (after both passed the
// user counts on without it; before anything was played the board is free
// again). A finished game's board keeps the record as a scratch board
// (BoardModel::finishLocalGame).
// Games are numbered from 1001 for the life of this object, which the
// program makes once.
class LocalPlay : public QObject
{
    Q_OBJECT

public:
    static constexpr int kUserMovePauseMs = ZelkoOpponent::kUserMovePauseMs;
    static constexpr int kAnswerPauseMs = ZelkoOpponent::kAnswerPauseMs;

    LocalPlay(BoardRegistry& boards, MoveEngine& engine, Prompter& prompter, PauseService& pauses,
              QObject* parent = nullptr);
    ~LocalPlay() override;

    // Starts a game on a free board (selected, or a new one); the opponent
    // opens when the user plays White without handicap or Black with one.
    BoardModel& start(const LocalGameSettings& settings);
    // A click on a local game's board at its latest position (the board
    // window or the full-screen board); refused while the opponent is to
    // move. While the game is counted it marks a group dead or alive.
    void userClicked(BoardModel& board, BoardPoint point, ClickMode mode);
    // The user passes ("&Pass"), in a game that plays to a count.
    void userPassed(BoardModel& board);
    // The user accepts the count ("&Done"): its result ends the game.
    void acceptCount(BoardModel& board);

    // The opponent has a turn under way on this board (a pause or an answer).
    bool isEngineToMove(const BoardModel& board) const;
    // The game on this board is being counted.
    bool isCounting(const BoardModel& board) const;

signals:
    // The board waits for the user's click again.
    void userToMove(kel::BoardModel* board);
    // The game on this board is over (either side resigned, the count was
    // accepted, the opponent failed, or the board was taken for something
    // else).
    void gameOver(kel::BoardModel* board);

private:
    struct Game;

    std::unique_ptr<LocalOpponent> makeOpponent(BoardModel& board,
                                                const LocalGameSettings& settings);
    void watch(BoardModel& board);
    void retire(BoardModel& board);
    void opponentsTurn(BoardModel& board);
    void answered(LocalOpponent* opponent, LocalOpponent::Outcome outcome);
    void afterPass(BoardModel& board);
    void beginCount(BoardModel& board);
    void finalStatusListed(LocalOpponent* opponent, const QList<BoardPoint>& dead,
                           const QList<BoardPoint>& seki);
    void opponentFailed(LocalOpponent* opponent, const QString& message);
    void endGame(BoardModel& board);
    Game* gameOf(const BoardModel& board) const;
    // The game of this opponent, while it is the opponent of its board.
    Game* gameOf(const LocalOpponent* opponent) const;

    BoardRegistry& m_boards;
    Prompter& m_prompter;
    PauseService& m_pauses;
    ZelkoOpponent::Library m_zelko;
    int m_nLastGame = 1000;
    std::map<const BoardModel*, std::unique_ptr<Game>> m_games;
    std::map<const BoardModel*, QMetaObject::Connection> m_watched;
    // Opponents of games that are over: they may still be on the call stack
    // (a message box's nested event loop) and go when the next game starts.
    std::vector<std::unique_ptr<LocalOpponent>> m_retired;
};

} // namespace kel
