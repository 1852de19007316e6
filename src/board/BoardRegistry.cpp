/*
 * Owns the boards and routes what the server sends to the right one, by game number, by board kind
 * or by the two players' names. Lines for an unknown game or position claim a free board or create
 * one up to a limit, after which they are dropped with a single notice. A map from game number to
 * board is kept up to date through each board's carriedChanged signal. Releasing a board ends its
 * game, while clearing its contents is a separate step that the user may refuse. Boards are only
 * ever appended here, so the indexes used for the current board and for slaves keep their meaning.
 */
#include "board/BoardRegistry.h"

#include "board/BoardModel.h"
#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"

namespace kel {

BoardRegistry::BoardRegistry(ServerLink& link, Prompter& prompter, QObject* parent)
    : QObject(parent), m_link(link), m_prompter(prompter)
{
    // Registering with the link's views is what lets server output reach this object.
    link.views().addView(*this);
}

BoardRegistry::~BoardRegistry() = default;

// Compares addresses, not contents, and gives -1 for a board that is not in the list.
int BoardRegistry::indexOf(const BoardModel& board) const
{
    for (int i = 0; i < count(); ++i)
        if (m_boards[static_cast<size_t>(i)].get() == &board)
            return i;
    return -1;
}

// An index out of range means no current board. Unlike select(), this emits no signal.
void BoardRegistry::setCurrentIndex(int index)
{
    m_nCurrent = (index >= 0 && index < count()) ? index : -1;
}

BoardModel& BoardRegistry::addBoard()
{
    m_boards.push_back(std::make_unique<BoardModel>(*this));
    BoardModel* board = m_boards.back().get();
    // Capturing the raw pointer works because each board lives in its own heap allocation: growing
    // the list moves the unique_ptr, not the board. References returned from here and pointers in
    // m_serverGames stay valid for the same reason.
    connect(board, &BoardModel::carriedChanged, this,
            [this, board](int previousGame) { fileServerGame(*board, previousGame); });
    emit boardAdded(count() - 1);
    return *board;
}

// Moves a board from its old key to its new one: going from game 12 to game 30 removes 12 and
// inserts 30. The old key is removed only while it still points to this board, since another board
// may have taken that number in the meantime.
void BoardRegistry::fileServerGame(BoardModel& board, int previousGame)
{
    if (m_serverGames.value(previousGame) == &board)
        m_serverGames.remove(previousGame);
    if (board.carriesServerGame())
        m_serverGames.insert(board.gameNumber(), &board);
}

void BoardRegistry::select(BoardModel& board)
{
    // Stored before the signal, so receivers that ask for the current board already get the new
    // one.
    m_nCurrent = indexOf(board);
    emit boardSelected(m_nCurrent);
}

// Reuses a board only if it has no game and is in the Released state; otherwise it adds one,
// without counting it towards the limit for server boards. The result is selected either way.
BoardModel& BoardRegistry::freeBoard()
{
    for (const auto& board : m_boards) {
        if (board->gameNumber() < 0 && board->kind() == BoardKind::Released) {
            select(*board);
            return *board;
        }
    }
    BoardModel& board = addBoard();
    select(board);
    return board;
}

// The own game is looked up by board kind, any other game in the map. Null means that no board
// carries it.
BoardModel* BoardRegistry::serverBoard(int game) const
{
    return game == GameNumber::OwnGame ? ownGameBoard() : m_serverGames.value(game);
}

BoardModel* BoardRegistry::ownGameBoard() const
{
    for (const auto& board : m_boards)
        if (board->kind() == BoardKind::OwnGame)
            return board.get();
    return nullptr;
}

// Looser than freeBoard(): only the game number is tested, whatever the board's kind.
BoardModel* BoardRegistry::firstFreeBoard() const
{
    for (const auto& board : m_boards)
        if (board->gameNumber() < 0)
            return board.get();
    return nullptr;
}

// Callers must handle null, which means the limit is reached and the data is dropped. Only boards
// created here count towards the limit, and the count never goes down, as released boards are
// found again by firstFreeBoard().
BoardModel* BoardRegistry::boardForServer(const QString& what)
{
    BoardModel* board = firstFreeBoard();
    if (board == nullptr && m_nServerBoardsMade < kMaxServerBoards) {
        ++m_nServerBoardsMade;
        board = &addBoard();
    }
    if (board != nullptr) {
        // Finding room rearms the notice, so the next shortage is reported again, but only once
        // however many lines it drops.
        m_bServerBoardsFullShown = false;
        return board;
    }
    if (!m_bServerBoardsFullShown) {
        m_bServerBoardsFullShown = true;
        m_link.AppendToTerminal(tr("Kelvara: all %1 boards for the server's games are "
                                   "in use, so %2 and anything new after it is not "
                                   "shown. Recycle a board to make room.\r\n")
                                    .arg(kMaxServerBoards)
                                    .arg(what));
    }
    return nullptr;
}

void BoardRegistry::ToBoardGame(int game, QStringView text)
{
    BoardModel* board = serverBoard(game);
    if (board == nullptr) {
        // Lines for the own game while no board plays it, or for no game
        // number at all, have nowhere to go.
        if (game < 1)
            return;
        board = boardForServer(QStringLiteral("game %1").arg(game));
        if (board == nullptr)
            return;
        // The board has to take the game before the line below is applied to it.
        board->takeGame(game);
        select(*board);
    }
    const GameLine line = parseGameLine(text.toString());
    // A slave repeats only what its master took.
    if (board->applyGameLine(line))
        followOnSlave(*board, line);
    // Set for every line that reaches a board, even one the board did not take.
    m_link.record().m_nCurrentGame = board->gameNumber();
}

// The link is an index held by the master; a negative or out-of-range value means it has no slave.
BoardModel* BoardRegistry::slaveOf(const BoardModel& master) const
{
    const int index = master.slaveIndex();
    return index >= 0 && index < count() ? &board(index) : nullptr;
}

void BoardRegistry::followOnSlave(BoardModel& master, const GameLine& line)
{
    if (BoardModel* slave = slaveOf(master))
        slave->followMaster(master, line);
}

// An existing slave is reused and set up again from the master; otherwise a released board is
// taken, or a new one added. The master itself is excluded from the search. masterIndex must name
// an existing board, as it is not checked here.
int BoardRegistry::makeSlave(int masterIndex)
{
    BoardModel& master = board(masterIndex);
    BoardModel* slave = slaveOf(master);
    if (slave == nullptr) {
        for (const auto& candidate : m_boards) {
            if (candidate.get() != &master && candidate->gameNumber() < 0 &&
                candidate->kind() == BoardKind::Released) {
                slave = candidate.get();
                break;
            }
        }
        // Done after the loop, because adding a board while iterating over the list could
        // invalidate the iterators.
        if (slave == nullptr)
            slave = &addBoard();
        master.attachSlave(indexOf(*slave));
    }
    slave->becomeSlaveOf(master);
    select(*slave);
    return master.slaveIndex();
}

void BoardRegistry::removeSlave(int slaveIndex)
{
    if (slaveIndex < 0 || slaveIndex >= count())
        return;
    // Masters are detached first, so the board no longer follows anyone even if the user then
    // refuses to clear it.
    for (const auto& candidate : m_boards)
        if (candidate->slaveIndex() == slaveIndex)
            candidate->detachSlave();
    releaseBoard(board(slaveIndex), true);
}

void BoardRegistry::recycle(int index)
{
    if (index >= 0 && index < count())
        releaseBoard(board(index), true);
}

// Ends the game but leaves the position on the board, where recycle() also tries to clear it.
void BoardRegistry::release(int index)
{
    if (index >= 0 && index < count())
        releaseBoard(board(index), false);
}

void BoardRegistry::ToBoardChat(int game, QStringView text)
{
    if (game == GameNumber::LookComment) {
        const QString comment = text.toString();
        // The comment is offered to the boards in order and stops at the first that accepts it; if
        // none does, it is dropped.
        for (const auto& candidate : m_boards)
            if (candidate->takeLookComment(comment))
                return;
        return;
    }
    // Chat for a game without a board is ignored; unlike a game line, it does not open one.
    if (BoardModel* board = serverBoard(game))
        board->appendKibitz(text.toString());
}

void BoardRegistry::CloseBoardGame(int game, bool clear)
{
    if (BoardModel* board = serverBoard(game))
        releaseBoard(*board, clear);
}

// Runs in two stages: release, which always happens once the first question is passed, and
// clearing, which happens only on request. Refusing the first question leaves everything
// untouched; refusing the second leaves a released board with its contents.
void BoardRegistry::releaseBoard(BoardModel& board, bool clear)
{
    // A local game still played goes on when the user keeps it; releasing
    // the board ends it.
    if (clear && board.kind() == BoardKind::Local && board.asksBeforeClearing() &&
        !m_prompter.askYesNo(tr("Modified since saved. Proceed?")))
        return;
    // The kind is checked before release(), while the board still counts as the own game.
    if (board.kind() == BoardKind::OwnGame)
        m_link.record().m_strOpponent.clear();
    if (BoardModel* slave = slaveOf(board))
        slave->stopBeingSlave();
    board.release();
    emit boardReleased(indexOf(board));

    if (!clear)
        return;
    if (board.asksBeforeClearing() && !m_prompter.askYesNo(tr("Modified since saved. Proceed?"))) {
        if (!board.fileName().isEmpty())
            board.keepModifiedFile();
        return;
    }
    board.clear();
}

// Returns false as soon as the user refuses once. Boards earlier in the list have already been
// cleared by then.
bool BoardRegistry::clearFinishedBoards()
{
    for (const auto& board : m_boards) {
        // A server's game is left to the server; a local game goes with the
        // program, its board cleared as a finished one's.
        if (board->gameNumber() != GameNumber::NoGame && board->kind() != BoardKind::Local)
            continue;
        if (board->asksBeforeClearing()) {
            // Brings the board to the front so the user can see which one the question is about.
            select(*board);
            if (!m_prompter.askYesNo(tr("Modified since saved. Proceed?")))
                return false;
        }
        board->clear();
    }
    return true;
}

// Passing false keeps the positions and avoids any question. The loop walks the boards rather than
// m_serverGames, since a release can change that map through fileServerGame().
void BoardRegistry::releaseServerGames()
{
    for (const auto& board : m_boards)
        if (board->carriesServerGame())
            releaseBoard(*board, false);
}

// On false, white and black are left as the caller had them.
bool BoardRegistry::FindBoardPlayers(int game, QString& white, QString& black)
{
    const BoardModel* board = serverBoard(game);
    if (board == nullptr)
        return false;
    white = board->whiteName();
    black = board->blackName();
    return true;
}

void BoardRegistry::toBoardStatusPlayers(QStringView white, QStringView black,
                                         QStringView whiteRank, QStringView blackRank,
                                         QStringView blackLine)
{
    for (const auto& board : m_boards) {
        if ((board->kind() == BoardKind::OwnGame || board->kind() == BoardKind::Observed) &&
            board->whiteName() == white && board->blackName() == black) {
            const QList<QStringView> words = blackLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The seventh word is the komi. Runs of spaces are collapsed, so "a b  c d e f 5.5"
            // gives 5.5; a shorter line gives 0.0.
            const double komi = words.size() > 6 ? words[6].toDouble() : 0.0;
            board->applyPlayers(whiteRank.toString(), blackRank.toString(), komi);
            return;
        }
    }
    // No board shows this game: it is a position looked at through "status".
    BoardModel* board = boardForServer(QStringLiteral("the position %1 vs %2").arg(white, black));
    if (board == nullptr)
        return;
    board->showLookedAtPosition(white.toString(), black.toString());
    select(*board);
}

// Looked-at boards are matched here too, so toBoardStatusPlayers() has to run first to give such a
// board its names. A row that matches no board goes to the terminal with its "22 " prefix put
// back.
void BoardRegistry::toBoardStatusRow(QStringView white, QStringView black, QStringView row)
{
    for (const auto& board : m_boards) {
        const int kind = board->kind();
        const bool shown = kind == BoardKind::OwnGame || kind == BoardKind::Observed ||
                           kind == BoardKind::LookedAt;
        if (shown && board->whiteName() == white && board->blackName() == black) {
            board->applyBoardDisplayRow(row.toString());
            return;
        }
    }
    m_link.AppendToTerminal(QStringLiteral("22 ") + row.toString() + QStringLiteral("\r\n"));
}

void BoardRegistry::setGameCaption(int game, const QString& title)
{
    if (BoardModel* board = serverBoard(game))
        board->setCaption(BoardModel::productName() + QStringLiteral(" [") + title +
                          QStringLiteral("]"));
}

void BoardRegistry::setOwnGameKomi(QStringView line)
{
    BoardModel* board = ownGameBoard();
    const QList<QStringView> words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The fifth word is the komi. A shorter line leaves the current value alone instead of setting
    // it to 0.
    if (board != nullptr && words.size() > 4)
        board->setKomi(words[4].toDouble());
}

// Gives each caller a longer pause than the last, so that requests are spread out: from 300, three
// calls return 300, 450 and 600. Nothing in these methods lowers it again.
int BoardRegistry::nextMovesRequestPause()
{
    const int pause = m_nMovesRequestPause;
    m_nMovesRequestPause += 150;
    return pause;
}

bool BoardRegistry::isCurrentBoard(const BoardModel& board) const
{
    // The sign test must come first, because -1 cast to size_t would index far past the end.
    return m_nCurrent >= 0 && m_boards[static_cast<size_t>(m_nCurrent)].get() == &board;
}

ChatBoard BoardRegistry::currentChatBoard() const
{
    if (m_nCurrent < 0)
        return {};
    const BoardModel& board = *m_boards[static_cast<size_t>(m_nCurrent)];
    return {board.kind(), board.gameNumber()};
}

} // namespace kel
