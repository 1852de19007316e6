#pragma once

#include "board/BoardCommandRules.h"

#include <QList>
#include <QString>

class QMenu;
class QWidget;

namespace kel {

class BoardBitmaps;
class BoardModel;

struct BoardMenuEntry
{
    BoardMenuCommand command = BoardMenuCommand::Separator;
    QString text;
};

BoardMenuState menuStateOf(const BoardModel& board, const BoardBitmaps& bitmaps, bool igs);

// The context menu over the board, chosen by the board's kind (and game
// mode for the user's own game); the trail entries only on IGS.
QList<BoardMenuEntry> boardMenuEntries(const BoardMenuState& state);
// The menu outside the board: the board's appearance.
QList<BoardMenuEntry> outsideMenuEntries();
// The full-screen board's menu: the user's own game's commands, or moving
// through the record (and, in a local game that plays to a count, passing
// and accepting the count as on the board window); none for a looked-at
// position.
QList<BoardMenuEntry> fullScreenMenuEntries(const BoardMenuState& state);

// A menu of the entries; each action carries its command as int data.
QMenu* buildMenu(const QList<BoardMenuEntry>& entries, const BoardMenuState& state,
                 QWidget* parent);

} // namespace kel
