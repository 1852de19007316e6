#pragma once

namespace kel {

class BoardModel;
class ServerLink;

// What a board's game asks of the boards it is one of: the server link its
// game belongs to, the pause after a "moves" request and whether it is the
// board in front.
class BoardHost
{
public:
    virtual ~BoardHost() = default;

    virtual ServerLink& link() const = 0;
    // The pause after a "moves" request: 650 ms, 150 ms longer with every
    // request the program makes.
    virtual int nextMovesRequestPause() = 0;
    // Whether this board is the one in front (its tab is selected).
    virtual bool isCurrentBoard(const BoardModel& board) const = 0;
};

} // namespace kel
