#pragma once

#include "board/GtpClient.h"
#include "board/LocalOpponent.h"
#include "board/LocalPlaySetup.h"

#include <optional>
#include <utility>
#include <vector>

namespace kel {

// A Go engine that speaks GTP as the opponent of one local game, in a
// process of its own for the game's length.
//
// Set-up: "name" (the board shows the engine's own name), "level" when the
// engine knows the command, "boardsize", "clear_board", "komi", and for a
// handicap "fixed_handicap", whose points must be the board's own; when
// they are not (or the engine has no fixed placement for the size) the
// board's stones go to the engine by "set_free_handicap". Moves asked for
// meanwhile wait until the set-up is done. Then "play" for the user's moves
// and "genmove" for its own, checked by the board's rules; "pass" and
// "resign" are answers too. After both sides passed, "final_status_list
// dead" proposes the dead stones and, when the engine answers it,
// "final_status_list seki" the stones in seki.
//
// Its first commands have the start-up time: an engine may load a network
// before it reads them. "final_status_list" has a minute, as the count
// waits for it; when that passes, the user counts without the engine.
//
// Anything that goes wrong ends the game through failed() with a message
// that names the engine: it cannot be started, refuses a command of the
// set-up or one of the user's moves, answers what is no move or a move the
// rules refuse, writes what is no answer, lets a command's time pass, dies.
class GtpOpponent : public LocalOpponent
{
    Q_OBJECT

public:
    GtpOpponent(BoardModel& board, GtpEngineSettings settings, QObject* parent = nullptr);

    QString name() const override { return m_strName; }
    void begin() override;
    void userMoved(int colour, BoardPoint point) override;
    void play() override;
    void listDeadStones() override;
    void abandon() override;

private:
    void setUp();
    void placeHandicap();
    void placeFreeHandicap();
    // Runs the handler when the engine accepts the command; its refusal
    // ends the game.
    void require(const QString& command, const std::function<void()>& accepted);
    // Sends at once once the set-up is done, until then after it.
    void command(const QString& text, GtpClient::Handler handler, int timeoutMs);
    void ready();
    void answerMove(const GtpClient::Reply& reply);
    // The points of a status list, none when refused or unreadable.
    std::optional<QList<BoardPoint>> listedStones(const GtpClient::Reply& reply) const;
    void fail(const QString& reason);

    GtpEngineSettings m_settings;
    GtpClient m_client;
    QString m_strName;
    bool m_bReady = false;
    bool m_bOver = false;
    struct Waiting
    {
        QString text;
        GtpClient::Handler handler;
        int timeoutMs;
    };
    std::vector<Waiting> m_waiting;
};

} // namespace kel
