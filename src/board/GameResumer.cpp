#include "board/GameResumer.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "common/BoardKind.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "server/Reconnector.h"

namespace kel {

GameResumer::GameResumer(BoardRegistry& boards, Reconnector& reconnector, QObject* parent)
    : QObject(parent), m_boards(boards)
{
    boards.link().views().addView(*this);
    connect(&reconnector, &Reconnector::linkDown, this, &GameResumer::noteGames);
    connect(&reconnector, &Reconnector::reconnected, this, &GameResumer::askForList);
    connect(&reconnector, &Reconnector::gaveUp, this, [this] {
        m_noted.clear();
        m_bAwaitingList = m_bInList = false;
    });
}

int GameResumer::listedGameNumber(QStringView row)
{
    row = row.trimmed();
    const qsizetype close = row.indexOf(u']');
    if (!row.startsWith(u'[') || close < 2)
        return -1;
    bool ok = false;
    const int number = row.sliced(1, close - 1).trimmed().toInt(&ok);
    return ok && number > 0 ? number : -1;
}

void GameResumer::noteGames()
{
    m_noted.clear();
    m_listed.clear();
    m_bAwaitingList = m_bInList = false;
    for (int i = 0; i < m_boards.count(); ++i) {
        BoardModel& board = m_boards.board(i);
        const int kind = board.kind();
        if (board.carriesServerGame() &&
            (kind == BoardKind::Observed || kind == BoardKind::OwnGame)) {
            m_noted.insert(board.gameNumber(), kind);
            board.stopClocks(); // no time passes on a board the server does not tell
        }
    }
}

void GameResumer::askForList()
{
    if (m_noted.isEmpty())
        return;
    m_bAwaitingList = true;
    m_bInList = false;
    m_listed.clear();
    // The list must come as numbered lines: client mode is turned on first,
    // whatever the saved toggle says (the server's banner may not have come).
    ServerLink& link = m_boards.link();
    link.SendCommand(QStringLiteral("toggle client on"), false);
    link.SendCommand(QStringLiteral("games"), false);
}

void GameResumer::ToListViews(ListKind list, QStringView line)
{
    if (!m_bAwaitingList || list != ListKind::Games)
        return;
    m_bInList = true;
    const int number = listedGameNumber(line);
    if (!m_noted.contains(number) || m_listed.contains(number))
        return;
    m_listed.insert(number);
    if (m_noted.value(number) != BoardKind::Observed)
        return;
    // The board has the moves up to the drop: the whole record fills the
    // moves it missed.
    ServerLink& link = m_boards.link();
    link.SendCommand(QStringLiteral("observe %1").arg(number), false);
    link.SendCommand(QStringLiteral("moves %1").arg(number), false,
                     m_boards.nextMovesRequestPause());
}

void GameResumer::serverPrompted()
{
    if (!m_bInList)
        return;
    m_bAwaitingList = m_bInList = false;
    const QHash<int, int> noted = std::exchange(m_noted, {});
    for (auto it = noted.cbegin(); it != noted.cend(); ++it)
        if (!m_listed.contains(it.key()))
            m_boards.CloseBoardGame(it.key(), false);
}

} // namespace kel
