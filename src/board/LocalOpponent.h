#pragma once

#include "board/BoardClick.h"
#include "board/BoardPoint.h"

#include <QList>
#include <QObject>

namespace kel {

class BoardModel;

// The side of a local game that the program plays, one per game and board.
// It hears the user's moves; on its turn it moves on the board itself,
// through the board's rules, in its own time: play() returns at once and
// the outcome comes later as answered(). The zelko98 library
// (ZelkoOpponent) and engines that speak the Go Text Protocol (GtpOpponent)
// are the two there are.
class LocalOpponent : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Moved, Passed, Resigned };

    explicit LocalOpponent(BoardModel& board, QObject* parent = nullptr)
        : QObject(parent), m_board(board)
    {
    }

    BoardModel& board() const { return m_board; }
    // The name the board shows for it, and its messages begin with.
    virtual QString name() const = 0;
    // The game is set up on the board (size, komi and handicap stones).
    virtual void begin() {}
    // The user's stone of this colour, which the board's rules took; a point
    // off the board is a pass.
    virtual void userMoved(int /*colour*/, BoardPoint /*point*/) {}
    // Its turn, at the end of the record.
    virtual void play() = 0;
    // Its turn after the user's move, which the board may show for a moment
    // first.
    virtual void playAfterUserMove(ClickMode /*mode*/) { play(); }
    // After both sides passed: the stones it takes for dead and those it
    // takes for seki, reported through finalStatusListed().
    virtual void listDeadStones() {}
    // The game is over: it asks and reports nothing more.
    virtual void abandon() = 0;

signals:
    void answered(kel::LocalOpponent::Outcome outcome);
    void finalStatusListed(const QList<kel::BoardPoint>& dead, const QList<kel::BoardPoint>& seki);
    // It cannot go on; the message names it and says why.
    void failed(const QString& message);

private:
    BoardModel& m_board;
};

} // namespace kel
