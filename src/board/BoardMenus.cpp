/*
 * Builds the context menus in two steps: plain lists of commands and texts chosen by the kind of
 * board, then a QMenu made from such a list. menuStateOf first takes a snapshot of the board and
 * the bitmap switches. boardMenuEntries and fullScreenMenuEntries use it to pick a list, and
 * buildMenu uses it to enable and tick the entries. The lists therefore say only what a menu
 * contains, and whether a command can be used is decided in one place.
 */
#include "board/BoardMenus.h"

#include "board/BoardBitmaps.h"
#include "board/BoardModel.h"
#include "common/BoardKind.h"

#include <QMenu>

namespace kel {

namespace {

using C = BoardMenuCommand;

// withoutEntries and buildMenu recognise a separator by its command alone, so this relies on
// C::Separator being the command of a default entry.
const BoardMenuEntry kSeparator{};

// The two Trail entries are listed unconditionally here; withoutEntries takes them out for servers
// other than IGS.
QList<BoardMenuEntry> observedMenu()
{
    return {{C::Kibitz, QStringLiteral("&Kibitz")},
            kSeparator,
            {C::StatsWhite, QStringLiteral("Stats White")},
            {C::StatsBlack, QStringLiteral("Stats Black")},
            {C::ResultWhite, QStringLiteral("Result White")},
            {C::ResultBlack, QStringLiteral("Result Black")},
            {C::TrailWhite, QStringLiteral("Trail White")},
            {C::TrailBlack, QStringLiteral("Trail Black")},
            kSeparator,
            {C::RefreshBoard, QStringLiteral("Re&fresh Board")},
            {C::Observers, QStringLiteral("O&bservers")},
            {C::Unobserve, QStringLiteral("U&nobserve")},
            kSeparator,
            {C::SlaveBoard, QStringLiteral("Sl&ave Board")},
            {C::FullScreen, QStringLiteral("Fu&ll Screen")}};
}

// Modes 1 and 2 have lists of their own and any other value gets the last one. Only that last list
// offers Say, the opponent's entries, the slave board and the full screen. Mode 2 has no Undo or
// Pass but steps through the moves instead.
QList<BoardMenuEntry> ownGameMenu(int gameMode)
{
    if (gameMode == 1)
        return {{C::Chatter, QStringLiteral("&Chatter")},
                kSeparator,
                {C::Mark, QStringLiteral("&Mark")},
                {C::Undo, QStringLiteral("&Undo")},
                {C::Pass, QStringLiteral("&Pass")},
                {C::Title, QStringLiteral("&Title...")},
                kSeparator,
                {C::Adjourn, QStringLiteral("&Adjourn")},
                {C::Resign, QStringLiteral("&Resign")},
                kSeparator,
                {C::RefreshBoard, QStringLiteral("Re&fresh Board")},
                {C::Observers, QStringLiteral("O&bservers")}};
    if (gameMode == 2)
        return {{C::Chatter, QStringLiteral("&Chatter")},
                kSeparator,
                {C::MoveForward, QStringLiteral("Move Forward (>)")},
                {C::MoveBackward, QStringLiteral("Move Backward (<)")},
                {C::MarkThisMove, QStringLiteral("&Mark This Move")},
                {C::ContinuousPlay, QStringLiteral("&Continuous Play")},
                kSeparator,
                {C::Adjourn, QStringLiteral("&Adjourn")},
                {C::Resign, QStringLiteral("&Resign")},
                kSeparator,
                {C::RefreshBoard, QStringLiteral("Re&fresh Board")},
                {C::Observers, QStringLiteral("O&bservers")}};
    // The access key of Slave Board is v in this list because Adjourn already uses a. The local
    // menu has it the other way round, as Previous takes the v there.
    return {{C::Say, QStringLiteral("&Say")},
            {C::Chatter, QStringLiteral("&Chatter")},
            kSeparator,
            {C::Undo, QStringLiteral("&Undo")},
            {C::Pass, QStringLiteral("&Pass")},
            {C::Done, QStringLiteral("&Done")},
            {C::Adjourn, QStringLiteral("&Adjourn")},
            {C::Resign, QStringLiteral("&Resign")},
            kSeparator,
            {C::Observers, QStringLiteral("O&bservers")},
            {C::OpponentStats, QStringLiteral("Opponent's Stats")},
            {C::OpponentResult, QStringLiteral("Opponent's Result")},
            {C::OpponentStored, QStringLiteral("Opponent's Stored Games")},
            kSeparator,
            {C::RefreshBoard, QStringLiteral("Re&fresh Board")},
            {C::SlaveBoard, QStringLiteral("Sla&ve Board")},
            {C::FullScreen, QStringLiteral("Fu&ll Screen")}};
}

// The part after the tab character is only shown in the menu's shortcut column and binds no key.
// The keys themselves are recognised by recordStepOf, so a change there has to be repeated in
// these texts.
QList<BoardMenuEntry> navigationEntries()
{
    return {{C::Previous, QStringLiteral("Pre&vious\tCtrl+<-")},
            {C::Next, QStringLiteral("&Next\tCtrl+->")}};
}

// Kept apart from navigationEntries so that otherMenu and the full-screen menu can put Auto
// Forward between the two pairs.
QList<BoardMenuEntry> endsEntries()
{
    return {{C::ToBeginning, QStringLiteral("To &Beginning")},
            {C::ToEnd, QStringLiteral("To &End")}};
}

// Resign is LocalResign here, a different command from the C::Resign of the user's own server
// games although the text is the same.
QList<BoardMenuEntry> localMenu()
{
    return navigationEntries() + endsEntries() +
           QList<BoardMenuEntry>{kSeparator,
                                 {C::LocalResign, QStringLiteral("&Resign")},
                                 kSeparator,
                                 {C::SlaveBoard, QStringLiteral("Sl&ave Board")},
                                 {C::FullScreen, QStringLiteral("Fu&ll Screen")}};
}

QList<BoardMenuEntry> slaveMenu()
{
    return navigationEntries() + endsEntries() +
           QList<BoardMenuEntry>{kSeparator,
                                 {C::Synchronized, QStringLiteral("&Synchronized")},
                                 {C::RemoveSlave, QStringLiteral("&Remove Slave")}};
}

QList<BoardMenuEntry> otherMenu()
{
    return navigationEntries() +
           QList<BoardMenuEntry>{{C::AutoForward, QStringLiteral("&Auto Forward")}} +
           endsEntries() +
           QList<BoardMenuEntry>{kSeparator, {C::Recycle, QStringLiteral("&Recycle")}};
}

// Drops the entries a server does not know, and a separator left doubled.
QList<BoardMenuEntry> withoutEntries(const QList<BoardMenuEntry>& entries, bool igs)
{
    QList<BoardMenuEntry> kept;
    for (const BoardMenuEntry& entry : entries) {
        // Off IGS the observed menu shrinks from 15 entries to 13: Result Black is then followed
        // directly by the separator before Refresh Board.
        if (!igs && (entry.command == C::TrailWhite || entry.command == C::TrailBlack))
            continue;
        // Comparing with the last entry kept, not the last one read, also catches two separators
        // that meet because everything between them was dropped. A separator at the top goes too,
        // but one at the end would stay, so a list has to end with a command.
        if (entry.command == C::Separator &&
            (kept.isEmpty() || kept.last().command == C::Separator))
            continue;
        kept.append(entry);
    }
    return kept;
}

} // namespace

// The result is a copy that does not follow later changes of the board, so it has to be taken anew
// for each menu. Connection, continuous play and full screen are not set here, since neither the
// board nor the bitmaps supply them.
BoardMenuState menuStateOf(const BoardModel& board, const BoardBitmaps& bitmaps, bool igs)
{
    BoardMenuState state;
    state.gameNumber = board.gameNumber();
    state.kind = board.kind();
    state.gameMode = board.gameMode();
    state.shownMove = board.record().shownMove();
    state.moveCount = board.record().moveCount();
    state.handicap = board.record().handicap();
    state.igs = igs;
    state.synchronized = board.isSynchronized();
    state.autoForward = board.isAutoForward();
    state.stonesAvailable = bitmaps.stonesAvailable();
    state.textureAvailable = bitmaps.textureAvailable();
    state.stoneSwitch = bitmaps.stoneSwitch();
    state.textureSwitch = bitmaps.textureSwitch();
    return state;
}

QList<BoardMenuEntry> boardMenuEntries(const BoardMenuState& state)
{
    // Only the first two kinds go through the filter; the other lists hold no Trail entries. The
    // own-game lists have none either at present and pass through unchanged. The default branch
    // serves looked-at boards and any kind without a case of its own.
    switch (state.kind) {
    case BoardKind::Observed: return withoutEntries(observedMenu(), state.igs);
    case BoardKind::OwnGame: return withoutEntries(ownGameMenu(state.gameMode), state.igs);
    case BoardKind::Local: return localMenu();
    case BoardKind::Slave: return slaveMenu();
    default: return otherMenu();
    }
}

// The list is the same for all kinds of board; differences such as a missing stone bitmap can show
// only in the enabled and ticked states that buildMenu sets.
QList<BoardMenuEntry> outsideMenuEntries()
{
    return {{C::UseBitmapStone, QStringLiteral("Use Bitmap &Stone")},
            {C::UseBitmapBoard, QStringLiteral("Use Bitmap &Board")},
            kSeparator,
            {C::ChangeBoardColour, QStringLiteral("&Change Board Color...")},
            {C::SetDefaultColour, QStringLiteral("Set As &Default Color")},
            kSeparator,
            {C::BoardLayout, QStringLiteral("Board &Layout...")}};
}

QList<BoardMenuEntry> fullScreenMenuEntries(const BoardMenuState& state)
{
    // An empty list means that this kind has no full-screen menu. buildMenu would turn it into a
    // menu without entries, not into null.
    if (state.kind == BoardKind::LookedAt)
        return {};
    // The game mode is not looked at here, so Undo, Pass and Done are listed in modes 1 and 2 as
    // well, unlike in ownGameMenu.
    if (state.kind == BoardKind::OwnGame)
        return {{C::Undo, QStringLiteral("&Undo")},
                {C::Pass, QStringLiteral("&Pass")},
                {C::Done, QStringLiteral("&Done")},
                kSeparator,
                {C::Adjourn, QStringLiteral("&Adjourn")},
                {C::Resign, QStringLiteral("&Resign")},
                kSeparator,
                {C::RefreshBoard, QStringLiteral("Re&fresh")}};
    // Observed boards get these entries too, although their normal context menu has no navigation.
    return navigationEntries() +
           QList<BoardMenuEntry>{{C::AutoForward, QStringLiteral("&Auto Forward")}} + endsEntries();
}

QMenu* buildMenu(const QList<BoardMenuEntry>& entries, const BoardMenuState& state, QWidget* parent)
{
    // A parent deletes the menu along with itself; without one the caller has to delete it. Menus
    // made for a long-lived parent pile up unless they are deleted after use.
    auto* menu = new QMenu(parent);
    for (const BoardMenuEntry& entry : entries) {
        if (entry.command == C::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.text);
        // The command travels as an int in the action's data, so whoever handles the chosen action
        // casts it back to BoardMenuCommand. Separators carry no data.
        action->setData(static_cast<int>(entry.command));
        action->setEnabled(isCommandEnabled(entry.command, state));
        // No value means the command is not a switch and gets no tick box, while false gives a box
        // without a tick. Testing the optional itself, not its content, keeps the two apart.
        if (const std::optional<bool> checked = isCommandChecked(entry.command, state)) {
            action->setCheckable(true);
            action->setChecked(*checked);
        }
    }
    return menu;
}

} // namespace kel
