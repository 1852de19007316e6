#pragma once

#include "board/BoardClick.h"
#include "board/BoardPoint.h"
#include "board/LocalPlaySetup.h"

#include <QObject>

#include <map>
#include <memory>

namespace kel {

class BoardModel;
class BoardRegistry;
class EngineGrid;
class MoveEngine;
class PauseService;
class Prompter;

// Local games against the engine, each on a board of its own. A game
// alternates between the user, who plays by clicking, and the engine, whose
// answers the board's rules check; a refused answer is asked again around
// the refused point, and after 2 x size refusals in one turn the engine
// gives up. The pauses the user sees (400 ms after the user's move, 50 ms
// before each engine answer is checked) are single-shot timers: while the
// engine is to move its board refuses clicks, and everything else goes on.
// A game ends when either side resigns; its board keeps the record as a
// scratch board (BoardModel::finishLocalGame). Games are numbered from 1001
// for the life of this object, which the program makes once.
class LocalPlay : public QObject
{
    Q_OBJECT

public:
    static constexpr int kUserMovePauseMs = 400;
    static constexpr int kAnswerPauseMs = 50;

    LocalPlay(BoardRegistry& boards, MoveEngine& engine, Prompter& prompter, PauseService& pauses,
              QObject* parent = nullptr);
    ~LocalPlay() override;

    // Starts a game on a free board (selected, or a new one); the engine
    // opens when the user plays White without handicap or Black with one.
    BoardModel& start(const LocalGameSettings& settings);
    // A click on a local game's board at its latest position (the board
    // window or the full-screen board); refused while the engine is to move.
    void userClicked(BoardModel& board, BoardPoint point, ClickMode mode);

    // The engine has a turn under way on this board (a pause or an answer).
    bool isEngineToMove(const BoardModel& board) const;

    // The point passed as the previous move when the record has none (the
    // engine opens the game): the centre, where the engine's near search is
    // best centred on an empty board.
    static BoardPoint openingCentre(int boardSize);

signals:
    // The board waits for the user's click again.
    void userToMove(kel::BoardModel* board);
    // The game on this board is over (either side resigned, or the board
    // was taken for something else).
    void gameOver(kel::BoardModel* board);

private:
    enum class Phase { AfterUserMove, Answer };
    struct Turn;

    void watch(BoardModel& board);
    void beginEngineTurn(BoardModel& board);
    void ask(BoardModel& board, BoardPoint previous);
    void schedule(BoardModel& board, int ms, Phase phase);
    void pauseEnded(BoardModel* board, unsigned serial);
    void checkAnswer(BoardModel& board);
    void endGame(BoardModel& board);
    Turn* turnOf(const BoardModel& board) const;

    BoardRegistry& m_boards;
    MoveEngine& m_engine;
    Prompter& m_prompter;
    PauseService& m_pauses;
    int m_nLastGame = 1000;
    unsigned m_nSerial = 0;
    // The engine is inside a call (its resign message may run a nested
    // event loop): other boards' pauses wait until it returns.
    bool m_bInEngine = false;
    std::map<const BoardModel*, std::unique_ptr<Turn>> m_turns;
    std::map<const BoardModel*, QMetaObject::Connection> m_watched;
};

} // namespace kel
