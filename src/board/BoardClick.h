#pragma once

#include "board/BoardPoint.h"

#include <QList>
#include <QString>

#include <optional>

namespace kel {

class ServerLink;
class BoardModel;
class Prompter;

// What a click on a board asks of its window beyond what it did to the game.
struct ClickOutcome
{
    // An observed game: the chat window opens on "kibitz" with this message.
    QString kibitzText;
    // A local game: the point goes to local play.
    std::optional<BoardPoint> localMove;
    // Cells that look different (the sent-move stone moved).
    QList<BoardPoint> repaint;
    // The title field's tool tip changes to this (empty: unchanged).
    QString titleToolTip;
    // The full-screen board refused the click: the warning sound plays
    // where the board window would ask or explain.
    bool refused = false;
};

// The full-screen board asks nothing: it sends the bare point in the
// user's own game and refuses with a sound what needs a question.
enum class ClickMode { Window, FullScreen };

// A left click on the point of a board, by the board's kind: a move sent to
// the server in the user's own game, a kibitz prepared on an observed game,
// a stone placed on a scratch board (turning a free or finished board into
// one, after asking where it holds a game). Questions and refusals go to the
// prompter; the client applies no rule to a move it sends.
ClickOutcome clickBoard(BoardModel& board, BoardPoint point, ServerLink& link, Prompter& prompter,
                        ClickMode mode = ClickMode::Window);

} // namespace kel
