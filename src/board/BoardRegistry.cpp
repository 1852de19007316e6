#include "board/BoardRegistry.h"

#include "board/BoardModel.h"

namespace kel {

namespace {

const QString kReleasedTab = QStringLiteral("#    0");

bool isLookedAtNumber(int game)
{
    return game == GameNumber::LookedAt || game == GameNumber::LookedAtOneComment ||
           game == GameNumber::LookedAtTwoComments;
}

} // namespace

BoardRegistry::BoardRegistry(BoardDocument& document, QObject* parent)
    : QObject(parent), m_document(document)
{
}

BoardRegistry::~BoardRegistry() = default;

int BoardRegistry::indexOf(const BoardModel& board) const
{
    for (int i = 0; i < count(); ++i)
        if (m_boards[static_cast<size_t>(i)].get() == &board)
            return i;
    return -1;
}

void BoardRegistry::setCurrentIndex(int index)
{
    m_nCurrent = (index >= 0 && index < count()) ? index : -1;
}

BoardModel& BoardRegistry::addBoard()
{
    m_boards.push_back(std::make_unique<BoardModel>(*this));
    emit boardAdded(count() - 1);
    return *m_boards.back();
}

void BoardRegistry::select(BoardModel& board)
{
    m_nCurrent = indexOf(board);
    emit boardSelected(m_nCurrent);
}

BoardModel& BoardRegistry::freeBoard()
{
    for (const auto& board : m_boards) {
        if (board->m_nGameNumber < 0 && board->m_nKind == BoardKind::Released) {
            select(*board);
            return *board;
        }
    }
    BoardModel& board = addBoard();
    select(board);
    return board;
}

BoardModel* BoardRegistry::ownGameBoard() const
{
    for (const auto& board : m_boards)
        if (board->m_nKind == BoardKind::OwnGame)
            return board.get();
    return nullptr;
}

BoardModel* BoardRegistry::firstFreeBoard() const
{
    for (const auto& board : m_boards)
        if (board->m_nGameNumber < 0)
            return board.get();
    return nullptr;
}

BoardModel* BoardRegistry::boardWithNumber(int game) const
{
    for (const auto& board : m_boards)
        if (board->m_nGameNumber == game)
            return board.get();
    return nullptr;
}

void BoardRegistry::ToBoardGame(int game, QStringView text)
{
    BoardModel* board = game == GameNumber::OwnGame ? ownGameBoard() : boardWithNumber(game);
    if (board == nullptr) {
        // Lines for the own game while no board plays it have nowhere to go.
        if (game == GameNumber::OwnGame)
            return;
        board = firstFreeBoard();
        if (board == nullptr)
            board = &addBoard();
        board->m_nGameNumber = game;
        select(*board);
    }
    const GameLine line = parseGameLine(text.toString());
    board->applyGameLine(line);
    followOnSlave(*board, line);
    m_document.setCurrentGame(board->m_nGameNumber);
}

void BoardRegistry::followOnSlave(BoardModel& master, const GameLine& line)
{
    if (line.kind != GameLine::Kind::Move && line.kind != GameLine::Kind::Pass)
        return;
    if (master.m_nSlaveIndex < 0 || master.m_nSlaveIndex >= count())
        return;
    BoardModel& slave = board(master.m_nSlaveIndex);
    if (!slave.m_bSynchronized)
        return;
    if (!slave.showsLatestPosition()) {
        slave.m_bSynchronized = false;
        return;
    }
    MoveRecord& record = slave.record();
    const int i = line.moveNumber + master.record().handicap();
    if (line.kind == GameLine::Kind::Move) {
        record.setMoveCount(i);
        record.setShownMove(i);
        record.setLastMove(master.record().lastMove() - 1);
        const BoardPoint p = pointFromText(line.point, record.boardSize());
        slave.placeStone(p.x, p.y, true);
    } else if (MoveEntry* pass = record.entryForWrite(i)) {
        *pass = MoveEntry{kPass, 0, -1, -1};
        record.setMoveCount(i + 1);
        record.setShownMove(i + 1);
        record.setLastMove(i + 1);
        record.setPrisoners(master.record().blackPrisoners(), master.record().whitePrisoners());
        record.setShownPrisoners(master.record().blackPrisoners(),
                                 master.record().whitePrisoners());
        emit slave.boardChanged();
    }
}

int BoardRegistry::makeSlave(int masterIndex)
{
    BoardModel& master = board(masterIndex);
    if (master.m_nSlaveIndex < 0 || master.m_nSlaveIndex >= count()) {
        BoardModel* free = nullptr;
        for (const auto& candidate : m_boards) {
            if (candidate.get() != &master && candidate->m_nGameNumber < 0 &&
                candidate->m_nKind == BoardKind::Released) {
                free = candidate.get();
                break;
            }
        }
        master.m_nSlaveIndex = indexOf(free != nullptr ? *free : addBoard());
    }
    BoardModel& slave = board(master.m_nSlaveIndex);
    slave.becomeSlaveOf(master);
    select(slave);
    return master.m_nSlaveIndex;
}

void BoardRegistry::removeSlave(int slaveIndex)
{
    if (slaveIndex < 0 || slaveIndex >= count())
        return;
    for (const auto& candidate : m_boards)
        if (candidate->m_nSlaveIndex == slaveIndex)
            candidate->m_nSlaveIndex = -1;
    releaseBoard(board(slaveIndex), true);
}

void BoardRegistry::recycle(int index)
{
    if (index >= 0 && index < count())
        releaseBoard(board(index), true);
}

void BoardRegistry::ToBoardChat(int game, QStringView text)
{
    BoardModel* board = nullptr;
    if (game == GameNumber::OwnGame) {
        board = ownGameBoard();
    } else if (game == GameNumber::LookedAt) {
        for (const auto& candidate : m_boards) {
            if (candidate->m_nKind == BoardKind::LookedAt &&
                (candidate->m_nGameNumber == GameNumber::LookedAt ||
                 candidate->m_nGameNumber == GameNumber::LookedAtOneComment)) {
                board = candidate.get();
                --board->m_nGameNumber;
                break;
            }
        }
    } else {
        board = boardWithNumber(game);
    }
    if (board != nullptr)
        board->appendKibitz(text.toString());
}

BoardModel* BoardRegistry::boardForRelease(int game) const
{
    if (isLookedAtNumber(game) || game == GameNumber::NoGame)
        return m_nCurrent >= 0 ? &board(m_nCurrent) : nullptr;
    if (game == GameNumber::OwnGame)
        return ownGameBoard();
    return game >= 1 ? boardWithNumber(game) : nullptr;
}

void BoardRegistry::CloseBoardGame(int game, bool clear)
{
    if (BoardModel* board = boardForRelease(game))
        releaseBoard(*board, clear);
}

void BoardRegistry::releaseBoard(BoardModel& board, bool clear)
{
    if (board.m_nKind == BoardKind::OwnGame)
        m_document.setOpponent(QString());
    board.m_nKind = BoardKind::Released;
    board.m_nPendingX = board.m_nPendingY = -1;
    board.m_nGameMode = 0;
    if (board.m_nSlaveIndex >= 0 && board.m_nSlaveIndex < count()) {
        // The slave board goes on as a scratch board of its own.
        BoardModel& slave = this->board(board.m_nSlaveIndex);
        slave.m_nKind = BoardKind::Scratch;
        slave.m_nGameNumber = GameNumber::NoGame;
        slave.m_bSynchronized = false;
        slave.setTitle(QStringLiteral("Scratch Board"));
        slave.setTabText(kReleasedTab);
    }
    board.m_nSlaveIndex = -1;
    board.setAutoForward(false);
    board.setAutoForwardInterval(BoardModel::kDefaultAutoForwardMs);
    emit boardReleased(indexOf(board));
    board.m_nGameNumber = GameNumber::NoGame;
    board.stopClocks();
    board.setTabText(kReleasedTab);
    emit board.boardChanged();

    if (!clear)
        return;
    if (!board.m_strFileName.isEmpty() && board.record().isModified() &&
        !m_document.askYesNo(QStringLiteral("Modified since saved. Proceed?"))) {
        board.m_nKind = BoardKind::Scratch;
        board.m_strCaption = BoardModel::productName() + QStringLiteral(" (") +
                             board.m_strFileName + QStringLiteral(")");
        emit board.captionChanged();
        return;
    }
    clearBoard(board);
}

void BoardRegistry::clearBoard(BoardModel& board)
{
    board.clear();
    board.setTabText(kReleasedTab);
}

bool BoardRegistry::clearFinishedBoards()
{
    for (const auto& board : m_boards) {
        if (board->m_nGameNumber != GameNumber::NoGame)
            continue;
        if (!board->m_strFileName.isEmpty() && board->record().isModified()) {
            select(*board);
            if (!m_document.askYesNo(QStringLiteral("Modified since saved. Proceed?")))
                return false;
        }
        clearBoard(*board);
    }
    return true;
}

void BoardRegistry::releaseServerGames()
{
    for (const auto& board : m_boards)
        if (board->m_nGameNumber > 0)
            releaseBoard(*board, false);
}

bool BoardRegistry::FindBoardPlayers(int game, QString& white, QString& black) const
{
    const BoardModel* board = game == GameNumber::OwnGame ? ownGameBoard() : boardWithNumber(game);
    if (board == nullptr)
        return false;
    white = board->m_strWhite;
    black = board->m_strBlack;
    return true;
}

void BoardRegistry::toBoardStatusPlayers(QStringView white, QStringView black,
                                         QStringView whiteRank, QStringView blackRank,
                                         QStringView blackLine)
{
    for (const auto& board : m_boards) {
        if ((board->m_nKind == BoardKind::OwnGame || board->m_nKind == BoardKind::Observed) &&
            board->m_strWhite == white && board->m_strBlack == black) {
            const QList<QStringView> words = blackLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const double komi = words.size() > 6 ? words[6].toDouble() : 0.0;
            board->applyPlayers(whiteRank.toString(), blackRank.toString(), komi);
            return;
        }
    }
    // No board shows this game: it is a position looked at through "status".
    BoardModel* board = firstFreeBoard();
    if (board == nullptr)
        board = &addBoard();
    board->m_nGameNumber = GameNumber::LookedAt;
    board->m_nKind = BoardKind::LookedAt;
    board->m_strWhite = white.toString();
    board->m_strBlack = black.toString();
    board->m_strTitle = board->m_strWhite + QStringLiteral(" vs ") + board->m_strBlack;
    emit board->titleChanged();
    emit board->titleToolTipChanged(board->m_strTitle);
    emit board->kibitzCleared();
    select(*board);
}

void BoardRegistry::toBoardStatusRow(QStringView white, QStringView black, QStringView row)
{
    for (const auto& board : m_boards) {
        if (board->m_nGameNumber != GameNumber::NoGame && board->m_strWhite == white &&
            board->m_strBlack == black) {
            board->applyBoardDisplayRow(row.toString());
            return;
        }
    }
    m_document.appendToTerminal(QStringLiteral("22 ") + row.toString() + QStringLiteral("\r\n"));
}

void BoardRegistry::setGameCaption(int game, const QString& title)
{
    if (BoardModel* board = boardWithNumber(game)) {
        board->m_strCaption =
            BoardModel::productName() + QStringLiteral(" [") + title + QStringLiteral("]");
        emit board->captionChanged();
    }
}

void BoardRegistry::setOwnGameKomi(QStringView line)
{
    BoardModel* board = ownGameBoard();
    const QList<QStringView> words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (board != nullptr && words.size() > 4)
        board->setKomi(words[4].toDouble());
}

QString BoardRegistry::userId() const
{
    return m_document.userId();
}
QString BoardRegistry::serverKind() const
{
    return m_document.serverKind();
}
int BoardRegistry::gameMode() const
{
    return m_document.gameMode();
}
bool BoardRegistry::stoneSound() const
{
    return m_document.stoneSound();
}
AlarmSettings BoardRegistry::alarmSettings() const
{
    return m_document.alarmSettings();
}
void BoardRegistry::setOpponent(const QString& name)
{
    m_document.setOpponent(name);
}
void BoardRegistry::sendCommand(const QString& text, int pauseMs)
{
    m_document.sendCommand(text, pauseMs);
}
void BoardRegistry::setCurrentGame(int gameNumber)
{
    m_document.setCurrentGame(gameNumber);
}
void BoardRegistry::appendToTerminal(const QString& text)
{
    m_document.appendToTerminal(text);
}
bool BoardRegistry::askYesNo(const QString& question)
{
    return m_document.askYesNo(question);
}

int BoardRegistry::nextMovesRequestPause()
{
    const int pause = m_nMovesRequestPause;
    m_nMovesRequestPause += 150;
    return pause;
}

bool BoardRegistry::isCurrentBoard(const BoardModel& board) const
{
    return m_nCurrent >= 0 && m_boards[static_cast<size_t>(m_nCurrent)].get() == &board;
}

} // namespace kel
