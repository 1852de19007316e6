#include "board/ZelkoOpponent.h"

#include "board/BoardModel.h"
#include "board/EngineGrid.h"
#include "board/MoveEngine.h"
#include "board/PauseService.h"
#include "common/Prompter.h"

#include <QPointer>

namespace kel {

namespace {

// The point passed as the previous move when the record has none (the
// engine opens the game): the centre, where the engine's near search is
// best centred on an empty board.
BoardPoint openingCentre(int boardSize)
{
    return {boardSize / 2, boardSize / 2};
}

} // namespace

ZelkoOpponent::ZelkoOpponent(BoardModel& board, Library& library, Prompter& prompter,
                             PauseService& pauses, QObject* parent)
    : LocalOpponent(board, parent), m_library(library), m_prompter(prompter), m_pauses(pauses)
{
}

ZelkoOpponent::~ZelkoOpponent() = default;

void ZelkoOpponent::playAfterUserMove(ClickMode mode)
{
    // The board window shows the user's stone for a moment before the
    // engine answers; the full-screen board goes on at once.
    if (mode == ClickMode::Window)
        schedule(kUserMovePauseMs, Phase::Begin);
    else
        play();
}

void ZelkoOpponent::play()
{
    if (m_bOver)
        return;
    if (m_library.inCall) {
        // Another board's engine call shows its message: the library is
        // not asked again before it returns.
        schedule(kAnswerPauseMs, Phase::Begin);
        return;
    }
    const MoveRecord& record = board().record();
    m_pGrid = std::make_unique<EngineGrid>(record);
    m_nRetries = 0;
    BoardPoint previous = openingCentre(record.boardSize());
    if (const MoveEntry* last = record.entry(record.moveCount() - 1);
        last != nullptr && last->isStone() && BoardPoint{last->x, last->y}.isOn(record.boardSize()))
        previous = {last->x, last->y};
    ask(previous);
}

void ZelkoOpponent::ask(BoardPoint previous)
{
    int x = previous.x;
    int y = previous.y;
    const QPointer<ZelkoOpponent> self(this);
    m_library.inCall = true;
    const int result = m_library.engine.nextMove(board().engineStrength(), board().engineSeconds(),
                                                 m_pGrid->size(), m_pGrid->rows(),
                                                 board().record().moveCount(), x, y);
    m_library.inCall = false;
    // The engine's message box may have let the game go meanwhile.
    if (self == nullptr || m_bOver)
        return;
    if (result == -1) {
        emit answered(Outcome::Resigned);
        return;
    }
    m_answer = {x, y};
    schedule(kAnswerPauseMs, Phase::Answer);
}

void ZelkoOpponent::schedule(int ms, Phase phase)
{
    m_phase = phase;
    const unsigned serial = ++m_nSerial;
    m_pauses.after(ms, [self = QPointer<ZelkoOpponent>(this), serial] {
        if (self != nullptr)
            self->pauseEnded(serial);
    });
}

void ZelkoOpponent::pauseEnded(unsigned serial)
{
    if (m_bOver || serial != m_nSerial)
        return;
    if (m_library.inCall) {
        schedule(kAnswerPauseMs, m_phase);
        return;
    }
    if (m_phase == Phase::Begin)
        play();
    else
        checkAnswer();
}

void ZelkoOpponent::checkAnswer()
{
    BoardModel& played = board();
    if (++m_nRetries > 2 * played.record().boardSize()) {
        const QPointer<ZelkoOpponent> self(this);
        m_prompter.inform(tr("Ambrix resigns!"));
        if (self != nullptr && !m_bOver)
            emit answered(Outcome::Resigned);
        return;
    }
    // The user may have stepped back through the record meanwhile: the
    // engine's stone goes at the end of it.
    if (played.playLocalStone(m_answer) == 1) {
        m_pGrid.reset();
        emit answered(Outcome::Moved);
        return;
    }
    ask(m_answer);
}

void ZelkoOpponent::abandon()
{
    m_bOver = true;
    m_pGrid.reset();
}

} // namespace kel
