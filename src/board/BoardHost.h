#pragma once

#include "common/AlarmSettings.h"

#include <QString>

namespace kel {

class BoardModel;

// What the boards ask of the document.
class BoardDocument
{
public:
    virtual ~BoardDocument() = default;

    virtual QString userId() const = 0;     // the account name logged in with
    virtual QString serverKind() const = 0; // "IGS", "NNGS", ...
    virtual int gameMode() const = 0;       // the document's game mode
    virtual bool stoneSound() const = 0;    // the stone sound toggle
    virtual AlarmSettings alarmSettings() const = 0;
    virtual void setOpponent(const QString& name) = 0;
    // Sends a command silently; the next command leaves at least pauseMs later.
    virtual void sendCommand(const QString& text, int pauseMs) = 0;
    // The document's current game (the last board a game line went to).
    virtual void setCurrentGame(int gameNumber) = 0;
    virtual void appendToTerminal(const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& question) = 0;
};

// What a board's game asks of the document and of the board-tab view.
class BoardHost : public BoardDocument
{
public:
    // The pause after a "moves" request: 650 ms, 150 ms longer with every
    // request the program makes.
    virtual int nextMovesRequestPause() = 0;
    // Whether this board is the one in front (its tab is selected).
    virtual bool isCurrentBoard(const BoardModel& board) const = 0;
};

} // namespace kel
