/*
 * Turns the state of a board into context menus in three steps. menuStateOf() copies what the
 * menus need out of the model and the bitmaps, the entry functions choose a list of commands and
 * source texts from that state, and buildMenu() makes a QMenu of the list, translating the texts
 * and asking the command rules what is enabled or checked. The lists for the kinds of board are
 * put together from shared pieces, so a command added to a piece appears in each menu that uses
 * it.
 */
#include "board/BoardMenus.h"

#include "board/BoardBitmaps.h"
#include "board/BoardModel.h"
#include "common/BoardKind.h"

#include <QCoreApplication>
#include <QMenu>

namespace kel {

namespace {

using C = BoardMenuCommand;

// A default entry has the command Separator and no text; buildMenu() and withoutEntries()
// recognise it by the command alone.
const BoardMenuEntry kSeparator{};

// The full list with the trail entries; boardMenuEntries() passes it through withoutEntries()
// before use. QT_TRANSLATE_NOOP only marks a text for the translators, so entries hold the source
// text, and buildMenu() looks it up later under the same context, "kel::BoardMenus". The two
// context names must stay equal or the lookup finds nothing.
QList<BoardMenuEntry> observedMenu()
{
    return {{C::Kibitz, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Kibitz")},
            kSeparator,
            {C::StatsWhite, QT_TRANSLATE_NOOP("kel::BoardMenus", "Stats White")},
            {C::StatsBlack, QT_TRANSLATE_NOOP("kel::BoardMenus", "Stats Black")},
            {C::ResultWhite, QT_TRANSLATE_NOOP("kel::BoardMenus", "Result White")},
            {C::ResultBlack, QT_TRANSLATE_NOOP("kel::BoardMenus", "Result Black")},
            {C::TrailWhite, QT_TRANSLATE_NOOP("kel::BoardMenus", "Trail White")},
            {C::TrailBlack, QT_TRANSLATE_NOOP("kel::BoardMenus", "Trail Black")},
            kSeparator,
            {C::RefreshBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Re&fresh Board")},
            {C::Observers, QT_TRANSLATE_NOOP("kel::BoardMenus", "O&bservers")},
            {C::Unobserve, QT_TRANSLATE_NOOP("kel::BoardMenus", "U&nobserve")},
            kSeparator,
            {C::SlaveBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Sl&ave Board")},
            {C::FullScreen, QT_TRANSLATE_NOOP("kel::BoardMenus", "Fu&ll Screen")}};
}

// The game mode picks one of three lists. Modes 1 and 2 have no entries about an opponent, which
// fits BoardModel::applyHeader(): it copies a mode from the connection only when the user's name
// stands on both sides.
QList<BoardMenuEntry> ownGameMenu(int gameMode)
{
    if (gameMode == 1)
        return {{C::Chatter, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Chatter")},
                kSeparator,
                {C::Mark, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Mark")},
                {C::Undo, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Undo")},
                {C::Pass, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Pass")},
                {C::Title, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Title...")},
                kSeparator,
                {C::Adjourn, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Adjourn")},
                {C::Resign, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Resign")},
                kSeparator,
                {C::RefreshBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Re&fresh Board")},
                {C::Observers, QT_TRANSLATE_NOOP("kel::BoardMenus", "O&bservers")}};
    if (gameMode == 2)
        return {{C::Chatter, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Chatter")},
                kSeparator,
                {C::MoveForward, QT_TRANSLATE_NOOP("kel::BoardMenus", "Move Forward (>)")},
                {C::MoveBackward, QT_TRANSLATE_NOOP("kel::BoardMenus", "Move Backward (<)")},
                {C::MarkThisMove, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Mark This Move")},
                {C::ContinuousPlay, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Continuous Play")},
                kSeparator,
                {C::Adjourn, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Adjourn")},
                {C::Resign, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Resign")},
                kSeparator,
                {C::RefreshBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Re&fresh Board")},
                {C::Observers, QT_TRANSLATE_NOOP("kel::BoardMenus", "O&bservers")}};
    // Reached with any mode but 1 and 2, including the 0 that BoardModel::clear() and release()
    // set, so a game against another player started from there gets Say and the opponent's
    // entries.
    return {{C::Say, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Say")},
            {C::Chatter, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Chatter")},
            kSeparator,
            {C::Undo, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Undo")},
            {C::Pass, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Pass")},
            {C::Done, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Done")},
            {C::Adjourn, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Adjourn")},
            {C::Resign, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Resign")},
            kSeparator,
            {C::Observers, QT_TRANSLATE_NOOP("kel::BoardMenus", "O&bservers")},
            {C::OpponentStats, QT_TRANSLATE_NOOP("kel::BoardMenus", "Opponent's Stats")},
            {C::OpponentResult, QT_TRANSLATE_NOOP("kel::BoardMenus", "Opponent's Result")},
            {C::OpponentStored, QT_TRANSLATE_NOOP("kel::BoardMenus", "Opponent's Stored Games")},
            kSeparator,
            {C::RefreshBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Re&fresh Board")},
            {C::SlaveBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Sla&ve Board")},
            {C::FullScreen, QT_TRANSLATE_NOOP("kel::BoardMenus", "Fu&ll Screen")}};
}

// Qt shows the part of a text after the tab in the shortcut column, but that part binds no key;
// the keys themselves are recognised by recordStepOf().
QList<BoardMenuEntry> navigationEntries()
{
    return {{C::Previous, QT_TRANSLATE_NOOP("kel::BoardMenus", "Pre&vious\tCtrl+<-")},
            {C::Next, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Next\tCtrl+->")}};
}

QList<BoardMenuEntry> endsEntries()
{
    return {{C::ToBeginning, QT_TRANSLATE_NOOP("kel::BoardMenus", "To &Beginning")},
            {C::ToEnd, QT_TRANSLATE_NOOP("kel::BoardMenus", "To &End")}};
}

// A local game that plays to a count: the user passes and accepts the count.
QList<BoardMenuEntry> localCountEntries()
{
    return {{C::LocalPass, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Pass")},
            {C::LocalDone, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Done")}};
}

// Every local game, a count's or zelko98's: the user resigns (after asking).
QList<BoardMenuEntry> localGameEntries(bool playsToCount)
{
    // Resign is there in either case, with Pass and Done in front of it when the game plays to a
    // count: three entries with a count, one without.
    return (playsToCount ? localCountEntries() : QList<BoardMenuEntry>{}) +
           QList<BoardMenuEntry>{{C::LocalResign, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Resign")}};
}

QList<BoardMenuEntry> localMenu(bool playsToCount)
{
    // With a count this gives 4 moving entries, a separator, 3 game entries, a separator and 2
    // view entries, 11 in all; without a count there are 9.
    return navigationEntries() + endsEntries() + QList<BoardMenuEntry>{kSeparator} +
           localGameEntries(playsToCount) +
           QList<BoardMenuEntry>{
               kSeparator,
               {C::SlaveBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Sl&ave Board")},
               {C::FullScreen, QT_TRANSLATE_NOOP("kel::BoardMenus", "Fu&ll Screen")}};
}

QList<BoardMenuEntry> slaveMenu()
{
    return navigationEntries() + endsEntries() +
           QList<BoardMenuEntry>{
               kSeparator,
               {C::Synchronized, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Synchronized")},
               {C::RemoveSlave, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Remove Slave")}};
}

QList<BoardMenuEntry> otherMenu()
{
    return navigationEntries() +
           QList<BoardMenuEntry>{
               {C::AutoForward, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Auto Forward")}} +
           endsEntries() +
           QList<BoardMenuEntry>{kSeparator,
                                 {C::Recycle, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Recycle")}};
}

// Drops the entries a server does not know, and a separator left doubled.
QList<BoardMenuEntry> withoutEntries(const QList<BoardMenuEntry>& entries, bool igs)
{
    QList<BoardMenuEntry> kept;
    for (const BoardMenuEntry& entry : entries) {
        // Without IGS the 15 entries of observedMenu() become 13: both trail entries go, and its
        // three separators stay because each still follows a command.
        if (!igs && (entry.command == C::TrailWhite || entry.command == C::TrailBlack))
            continue;
        // A separator is kept only after a kept command, so dropping a whole group cannot leave
        // two lines together or one at the top. A separator at the very end would stay.
        if (entry.command == C::Separator &&
            (kept.isEmpty() || kept.last().command == C::Separator))
            continue;
        kept.append(entry);
    }
    return kept;
}

} // namespace

// Takes a snapshot by value, so the entry functions and command rules work without the model. It
// does not follow the board: a menu opened later needs a new state, or its enabled and checked
// entries show an earlier position.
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
    state.localPlaysToCount = board.localGamePlaysToCount();
    state.localCounting = board.isCountingLocalGame();
    state.userToMove = board.isUserToMove();
    return state;
}

QList<BoardMenuEntry> boardMenuEntries(const BoardMenuState& state)
{
    // Only the observed and own-game menus go through the filter, since the trail commands belong
    // to the server games. Kinds not named here, such as a scratch board or a file's game, get the
    // plain record menu with Recycle.
    switch (state.kind) {
    case BoardKind::Observed: return withoutEntries(observedMenu(), state.igs);
    case BoardKind::OwnGame: return withoutEntries(ownGameMenu(state.gameMode), state.igs);
    case BoardKind::Local: return localMenu(state.localPlaysToCount);
    case BoardKind::Slave: return slaveMenu();
    default: return otherMenu();
    }
}

QList<BoardMenuEntry> outsideMenuEntries()
{
    return {{C::UseBitmapStone, QT_TRANSLATE_NOOP("kel::BoardMenus", "Use Bitmap &Stone")},
            {C::UseBitmapBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Use Bitmap &Board")},
            kSeparator,
            {C::ChangeBoardColour, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Change Board Color...")},
            {C::SetDefaultColour, QT_TRANSLATE_NOOP("kel::BoardMenus", "Set As &Default Color")},
            kSeparator,
            {C::BoardLayout, QT_TRANSLATE_NOOP("kel::BoardMenus", "Board &Layout...")}};
}

// An empty list is a valid answer, and buildMenu() makes an empty menu of it. The user's own game
// gets the same commands whatever its game mode, unlike in ownGameMenu().
QList<BoardMenuEntry> fullScreenMenuEntries(const BoardMenuState& state)
{
    if (state.kind == BoardKind::LookedAt)
        return {};
    if (state.kind == BoardKind::OwnGame)
        return {{C::Undo, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Undo")},
                {C::Pass, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Pass")},
                {C::Done, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Done")},
                kSeparator,
                {C::Adjourn, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Adjourn")},
                {C::Resign, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Resign")},
                kSeparator,
                {C::RefreshBoard, QT_TRANSLATE_NOOP("kel::BoardMenus", "Re&fresh")}};
    QList<BoardMenuEntry> entries =
        navigationEntries() +
        QList<BoardMenuEntry>{
            {C::AutoForward, QT_TRANSLATE_NOOP("kel::BoardMenus", "&Auto Forward")}} +
        endsEntries();
    // The game entries come after the moving entries behind their own separator. A local game
    // without a count still gets Resign here, so the separator is not left at the end.
    if (state.kind == BoardKind::Local)
        entries += QList<BoardMenuEntry>{kSeparator} + localGameEntries(state.localPlaysToCount);
    return entries;
}

// The caller gets a new menu, owned by the parent if there is one; with a null parent the caller
// has to delete it. The state must be the one the entries were chosen from, or the enabled and
// checked marks belong to another position.
QMenu* buildMenu(const QList<BoardMenuEntry>& entries, const BoardMenuState& state, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const BoardMenuEntry& entry : entries) {
        if (entry.command == C::Separator) {
            menu->addSeparator();
            continue;
        }
        // The UTF-8 bytes are a temporary that lives until this statement ends, long enough for
        // translate() to read them. A text without a translation is shown as it stands in the
        // entry.
        QAction* action = menu->addAction(
            QCoreApplication::translate("kel::BoardMenus", entry.text.toUtf8().constData()));
        action->setData(static_cast<int>(entry.command));
        action->setEnabled(isCommandEnabled(entry.command, state));
        // The rule has three answers: no value for a plain command, and true or false for a
        // switch. Testing the optional and not its value keeps a switch that is off checkable. The
        // action is made checkable before its mark is set.
        if (const std::optional<bool> checked = isCommandChecked(entry.command, state)) {
            action->setCheckable(true);
            action->setChecked(*checked);
        }
    }
    return menu;
}

} // namespace kel
