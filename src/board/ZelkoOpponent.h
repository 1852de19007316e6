#pragma once

#include "board/BoardPoint.h"
#include "board/LocalOpponent.h"

#include <memory>

namespace kel {

class EngineGrid;
class MoveEngine;
class PauseService;
class Prompter;

// The zelko98 library as the opponent of one local game. Its answers are
// checked by the board's rules; a refused answer is asked again around the
// refused point, and after 2 x size refusals in one turn the engine gives
// up ("Ambrix resigns!"). The pauses the user sees (400 ms after the user's
// move in the board window, 50 ms before each answer is checked) are the
// pause service's.
class ZelkoOpponent : public LocalOpponent
{
    Q_OBJECT

public:
    static constexpr int kUserMovePauseMs = 400;
    static constexpr int kAnswerPauseMs = 50;

    // The library is one for all boards and not re-entrant: while a call
    // shows its resign message (a nested event loop), no board asks it.
    struct Library
    {
        MoveEngine& engine;
        bool inCall = false;
    };

    ZelkoOpponent(BoardModel& board, Library& library, Prompter& prompter, PauseService& pauses,
                  QObject* parent = nullptr);
    ~ZelkoOpponent() override;

    QString name() const override { return QStringLiteral("ambrix"); }
    void play() override;
    void playAfterUserMove(ClickMode mode) override;
    void abandon() override;

private:
    enum class Phase { Begin, Answer };

    void ask(BoardPoint previous);
    void schedule(int ms, Phase phase);
    void pauseEnded(unsigned serial);
    void checkAnswer();

    Library& m_library;
    Prompter& m_prompter;
    PauseService& m_pauses;
    Phase m_phase = Phase::Answer;
    unsigned m_nSerial = 0; // the pause that may go on; later ones replace it
    int m_nRetries = 0;
    std::unique_ptr<EngineGrid> m_pGrid; // for the turn under way
    BoardPoint m_answer;
    bool m_bOver = false;
};

} // namespace kel
