/*
 * Keeps one board's game: move record, players, clocks, captures, result, and the number and kind
 * of game carried. Server lines enter through applyGameLine(), which changes the record and then
 * signals what must be repainted; local play, files and slave boards feed the same record through
 * methods of their own. In the record, lastMove counts the entries up to the last move, moveCount
 * may be one more for the position with dead stones removed, and shownMove is how many entries the
 * user sees. An entry's capturedAt names the entry that took it, with 0 for a stone still
 * standing.
 */
#include "board/BoardModel.h"

#include "board/BoardHost.h"
#include "board/PointMark.h"
#include "board/ResultDetection.h"
#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"

namespace kel {

namespace {

// Each tick takes a whole second off in tickClock(), so a clock runs slightly ahead of real time:
// 60 seconds hold about 62 ticks. The next header from the server puts the exact times back.
constexpr int kClockPeriodMs = 965;
constexpr int kStatusPauseMs = 350;
const QString kReleasedTab = QStringLiteral("#    0");

} // namespace

BoardModel::BoardModel(BoardHost& host, QObject* parent) : QObject(parent), m_host(host)
{
    // The record reports its changes and sounds through m_relay. Whoever replaces the whole
    // record, as becomeSlaveOf() does, has to set both again.
    m_record.setListener(&m_relay);
    m_record.setSoundPlayer(&m_relay);
    m_strCaption = productName();
    for (QTimer* clock : {&m_whiteClock, &m_blackClock})
        clock->setInterval(kClockPeriodMs);
    connect(&m_whiteClock, &QTimer::timeout, this, [this] { tickClock(kWhite); });
    connect(&m_blackClock, &QTimer::timeout, this, [this] { tickClock(kBlack); });
    m_autoForward.setInterval(kDefaultAutoForwardMs);
    connect(&m_autoForward, &QTimer::timeout, this, &BoardModel::stepForward);
}

QString BoardModel::productName()
{
    return QStringLiteral("Kelvara Go Client");
}

// Brings the board back to the state of a free one. The timers stop first, so no tick or automatic
// step meets a half-cleared game. carriedChanged goes out early, when the record is already empty
// but the names and times are still the old ones; the other signals follow once the fields are
// reset.
void BoardModel::clear()
{
    stopClocks();
    m_autoForward.stop();
    m_autoForward.setInterval(kDefaultAutoForwardMs);
    m_record.clear();
    carry(GameNumber::Free, BoardKind::Released);
    m_nMyColour = m_nGameMode = 0;
    m_strWhite.clear();
    m_strBlack.clear();
    m_strWhiteRank.clear();
    m_strBlackRank.clear();
    m_strTitle.clear();
    m_strCaption = productName();
    m_strResult.clear();
    m_nRemovedWhite = m_nRemovedBlack = 0;
    m_nWhiteTime = m_nBlackTime = 0;
    m_nWhiteTimeAtHeader = m_nBlackTimeAtHeader = 0;
    m_nWhiteStones = m_nBlackStones = 0;
    m_nPendingX = m_nPendingY = -1;
    m_strFileName.clear();
    m_bFileHasUnkeptParts = false;
    m_bEditAllowed = false;
    m_bUnkeptFileParts = false;
    m_nSlaveIndex = -1;
    m_bSynchronized = false;
    m_nEngineStrength = m_nEngineSeconds = 0;
    m_bUserToMove = false;
    m_bFinishedLocalGame = false;
    resetLocalPlay(false);
    // The alarm is announced only when it was showing, so listeners get alarmChanged in matched
    // pairs of on and off.
    if (m_bAlarmShown) {
        m_bAlarmShown = false;
        emit alarmChanged(false);
    }
    emit titleChanged();
    emit captionChanged();
    emit clocksChanged();
    emit kibitzCleared();
    emit prisonersChanged();
    emit handicapChanged(0);
    emit komiChanged(m_record.komi());
    emit layoutChanged();
    emit boardChanged();
    setTabText(kReleasedTab);
}

void BoardModel::takeGame(int gameNumber, int kind)
{
    carry(gameNumber, kind);
}

// The only place here where the number and the kind change, so carriedChanged cannot be forgotten.
// Both fields are new when it is sent, and its argument is the old number: a released board with
// game 12 that turns out to be observed sends 12 although the number stays.
void BoardModel::carry(int gameNumber, int kind)
{
    if (gameNumber == m_nGameNumber && kind == m_nKind)
        return;
    const int previous = m_nGameNumber;
    m_nGameNumber = gameNumber;
    m_nKind = kind;
    emit carriedChanged(previous);
}

bool BoardModel::carriesServerGame() const
{
    // Released counts as a server kind because a board that has been given a game keeps that kind
    // until its first header arrives in applyHeader(). The number decides then: Released with game
    // 12 is a server game, Released without a number from 1 up is not.
    const bool serverKind = m_nKind == BoardKind::Released || m_nKind == BoardKind::OwnGame ||
                            m_nKind == BoardKind::Observed;
    return serverKind && m_nGameNumber >= 1;
}

// Lets go of the game but, unlike clear(), keeps the record, names and title, so the last position
// can still be looked at.
void BoardModel::release()
{
    carry(GameNumber::NoGame, BoardKind::Released);
    m_nPendingX = m_nPendingY = -1;
    m_nGameMode = 0;
    m_nSlaveIndex = -1;
    setAutoForward(false);
    setAutoForwardInterval(kDefaultAutoForwardMs);
    stopClocks();
    setTabText(kReleasedTab);
    emit boardChanged();
}

void BoardModel::keepModifiedFile()
{
    carry(m_nGameNumber, BoardKind::Scratch);
    setCaption(productName() + QStringLiteral(" (") + m_strFileName + QStringLiteral(")"));
}

void BoardModel::loadFileGame(const FileGame& game, const QString& path)
{
    // clear() must come first: it empties the file name, the names and the result that are filled
    // in below, and puts the record back before the game is replayed into it.
    clear();
    carry(GameNumber::NoGame, BoardKind::File);
    m_strFileName = path;
    m_strWhite = game.white;
    m_strWhiteRank = game.whiteRank;
    m_strBlack = game.black;
    m_strBlackRank = game.blackRank;
    m_strResult = game.result;
    m_bUnkeptFileParts = game.hasUnkeptParts;
    replayFileGame(game, m_record);

    setCaption(game.gameName.isEmpty()
                   ? productName() + QStringLiteral(" (") + path + QStringLiteral(")")
                   : game.gameName);
    if (!m_strWhite.isEmpty() && !m_strBlack.isEmpty())
        setTitle(m_strWhite + QStringLiteral(" vs ") + m_strBlack);
    emit titleToolTipChanged(m_strWhite + QLatin1Char('(') + m_strWhiteRank +
                             QStringLiteral(") vs ") + m_strBlack + QLatin1Char('(') +
                             m_strBlackRank + QLatin1Char(')'));
    emit komiChanged(m_record.komi());
    emit handicapChanged(m_record.handicap());
    emit layoutChanged();
    for (const QString& line : game.kibitzLines)
        emit kibitzAppended(line);
    // The replay leaves the record at its end, so the file's game is put back to the first move
    // only after the komi, handicap and kibitz have been announced.
    toBeginning();
    emit boardChanged();
    emit prisonersChanged();
}

void BoardModel::becomeScratch()
{
    // A free board gets the number NoGame, the one number for which showsCountedPosition()
    // recognises a counted position; any other number is kept.
    carry(m_nGameNumber == GameNumber::Free ? GameNumber::NoGame : m_nGameNumber,
          BoardKind::Scratch);
    setTitle(tr("Scratch Board"));
}

void BoardModel::startLocalGame(int gameNumber, const LocalGameSettings& settings)
{
    stopClocks();
    m_autoForward.stop();
    m_record.clear();
    m_strResult.clear();
    m_strFileName.clear();
    m_bFinishedLocalGame = false;
    m_bUserToMove = false;
    m_nRemovedWhite = m_nRemovedBlack = 0;
    // Only a game against a GTP opponent plays to a count. This also drops an earlier count and a
    // thinking mark left on.
    resetLocalPlay(settings.opponent == LocalOpponentKind::Gtp);
    carry(gameNumber, BoardKind::Local);
    m_nEngineStrength = settings.engineStrength;
    m_nEngineSeconds = settings.engineSeconds;

    // The colour is settled before any name is written, because the next line and
    // setLocalOpponentName() choose the name's side by it. Anything but Black makes the user
    // White.
    m_nMyColour = settings.myColour == kBlack ? kBlack : kWhite;
    (m_nMyColour == kBlack ? m_strBlack : m_strWhite) = QStringLiteral("me");
    setLocalOpponentName(settings.opponentName);
    setTabText(QString::asprintf("#%4d", gameNumber));
    clearKibitz();

    m_record.setBoardSize(settings.boardSize);
    emit layoutChanged();
    setKomi(settings.komi);

    // The handicap is checked against the size the record now has, so the size must be set before.
    // The checked number is used from here on, not the one in the settings.
    const LocalHandicapCheck checked = checkLocalHandicap(m_record.boardSize(), settings.handicap);
    if (!checked.message.isEmpty())
        emit messageRequested(checked.message);
    emit handicapChanged(checked.handicap);
    if (checked.handicap > 0)
        m_record.placeHandicap(checked.handicap);
    // The handicap entries count as played: with lastMove equal to moveCount there is no removal
    // position yet.
    m_record.setLastMove(m_record.moveCount());
    emit prisonersChanged();
    emit boardChanged();
    if (m_host.link().record().m_bStoneSound)
        emit soundRequested(Sound::StonePlaced);
}

void BoardModel::setLocalOpponentName(const QString& name)
{
    (m_nMyColour == kBlack ? m_strWhite : m_strBlack) = name;
    setTitle(m_strWhite + QStringLiteral(" vs ") + m_strBlack);
    emit titleToolTipChanged(m_strTitle);
}

void BoardModel::resetLocalPlay(bool playsToCount)
{
    m_bLocalPlaysToCount = playsToCount;
    m_localCount.reset();
    setEngineThinking(false);
}

int BoardModel::playLocalStone(BoardPoint point)
{
    // Goes to the end first, so a stone continues the game and does not replace moves when the
    // user has stepped back to look at an earlier position.
    toEnd();
    return placeStone(point.x, point.y, false);
}

void BoardModel::passLocalGame()
{
    toEnd();
    // The record may refuse the pass; then nothing is marked as modified and no repaint is asked
    // for.
    if (!m_record.appendRecorded(kPass, {}, false))
        return;
    m_record.setModified(true);
    emit boardChanged();
}

void BoardModel::setEngineThinking(bool on)
{
    if (on == m_bEngineThinking)
        return;
    m_bEngineThinking = on;
    emit engineThinkingChanged();
}

void BoardModel::beginLocalCount()
{
    toEnd();
    // The count is made from the shown position, so toEnd() has to come before it. Starting again
    // replaces the earlier count and its dead groups.
    m_localCount.emplace(m_record.shownPosition(), m_record.boardSize());
    showLocalCount();
}

void BoardModel::setLocalFinalStatus(const QList<BoardPoint>& dead, const QList<BoardPoint>& seki)
{
    // An answer about dead stones that arrives when no count is open, for instance after
    // finishLocalGame() dropped it, changes nothing.
    if (!m_localCount)
        return;
    m_localCount->setDeadGroups(dead);
    m_localCount->setSekiGroups(seki);
    showLocalCount();
}

bool BoardModel::toggleLocalDeadGroup(BoardPoint point)
{
    if (!m_localCount || !m_localCount->toggleGroup(point))
        return false;
    showLocalCount();
    return true;
}

// The dead stones of the count taken off in the removal position after the
// last move, and the count's marks on every point.
void BoardModel::showLocalCount()
{
    // Undoes the removals of the last call before making new ones, so that toggling a group back
    // and forth does not add its stones to the prisoners twice. On the first call there is nothing
    // to take back.
    restoreRemovals();
    const int last = m_record.lastMove();
    MoveEntry* removals = m_record.entryForWrite(last);
    if (removals == nullptr)
        return;
    *removals = MoveEntry{};
    // The blank entry after the last move stands for the position without the dead stones. With
    // lastMove at 200 it is entry 200, moveCount and shownMove become 201, and dead stones get
    // capturedAt 200, a value no real move has.
    m_record.setMoveCount(last + 1);
    m_record.setShownMove(last + 1);
    for (int k = 0; k < last; ++k) {
        MoveEntry* e = m_record.entryForWrite(k);
        if (!e->isStone() || e->capturedAt != 0 || !m_localCount->isDead({e->x, e->y}))
            continue;
        e->capturedAt = last;
        (e->colour == kBlack ? m_nRemovedBlack : m_nRemovedWhite) += 1;
    }
    // Dead stones become the other side's prisoners: 3 dead white stones add 3 to Black's. The
    // removed numbers are kept apart so that restoreRemovals() can subtract exactly these.
    m_record.setPrisoners(m_record.blackPrisoners() + m_nRemovedWhite,
                          m_record.whitePrisoners() + m_nRemovedBlack);
    m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
    const LocalCount::Grid marks = m_localCount->marks();
    for (int x = 0; x < m_record.boardSize(); ++x)
        for (int y = 0; y < m_record.boardSize(); ++y)
            m_record.setGridAt(x, y, marks[x][y]);
    emit prisonersChanged();
    emit boardChanged();
}

QString BoardModel::localCountResult() const
{
    if (!m_localCount)
        return {};
    // The prisoners already hold the dead stones that showLocalCount() took off, so they are not
    // added again. With 50 points and 3 prisoners Black has 53; White with 45, 2 and a komi of 6.5
    // has 53.5, and the difference of 0.5 is positive because White leads. Without a count the
    // result is empty.
    const LocalCount::Grid marks = m_localCount->marks();
    const double black = m_localCount->territoryOf(kBlack, marks) + m_record.blackPrisoners();
    const double white =
        m_localCount->territoryOf(kWhite, marks) + m_record.whitePrisoners() + m_record.komi();
    return pointsResult(white - black);
}

QString BoardModel::resignationResult(int resigningColour)
{
    return resigningColour == kBlack ? QStringLiteral("W+R") : QStringLiteral("B+R");
}

void BoardModel::setResult(const QString& result)
{
    m_strResult = result;
    emit boardChanged();
}

void BoardModel::resignLocalGame()
{
    // The game may have ended while the user was asked.
    if (m_nKind != BoardKind::Local)
        return;
    // The result is written before finishLocalGame(), which resets m_bLocalPlaysToCount. A result
    // already there is kept.
    if (m_bLocalPlaysToCount && m_strResult.isEmpty())
        m_strResult = resignationResult(m_nMyColour);
    finishLocalGame();
}

// Turns the game into a scratch board that keeps its record and result. The open count is dropped,
// but its marks stay in the grid, and with the number NoGame showsCountedPosition() can now
// recognise them. The modified flag and m_bFinishedLocalGame together make asksBeforeClearing()
// ask about the game.
void BoardModel::finishLocalGame()
{
    m_bUserToMove = false;
    m_bFinishedLocalGame = true;
    resetLocalPlay(false);
    m_record.setModified(true);
    carry(GameNumber::NoGame, BoardKind::Scratch);
    setTabText(kReleasedTab);
    emit boardChanged();
}

// Being modified is not enough: applyMove() marks every server game's record as modified, yet an
// observed game without a file name is cleared without a question.
bool BoardModel::asksBeforeClearing() const
{
    // A local game's record is modified from its first move on.
    return m_record.isModified() &&
           (!m_strFileName.isEmpty() || m_bFinishedLocalGame || m_nKind == BoardKind::Local);
}

void BoardModel::showLookedAtPosition(const QString& white, const QString& black)
{
    carry(GameNumber::LookedAt, BoardKind::LookedAt);
    m_strWhite = white;
    m_strBlack = black;
    setTitle(m_strWhite + QStringLiteral(" vs ") + m_strBlack);
    emit titleToolTipChanged(m_strTitle);
    clearKibitz();
}

bool BoardModel::takeLookComment(const QString& text)
{
    if (m_nKind != BoardKind::LookedAt)
        return false;
    // The game number itself counts the comments taken, from LookedAt over one to two. The first
    // two texts are accepted, and a third gives false so that the caller can use it elsewhere.
    if (m_nGameNumber == GameNumber::LookedAt)
        carry(GameNumber::LookedAtOneComment, m_nKind);
    else if (m_nGameNumber == GameNumber::LookedAtOneComment)
        carry(GameNumber::LookedAtTwoComments, m_nKind);
    else
        return false;
    appendKibitz(text);
    return true;
}

void BoardModel::setTitle(const QString& title)
{
    m_strTitle = title;
    emit titleChanged();
}

void BoardModel::setCaption(const QString& caption)
{
    m_strCaption = caption;
    emit captionChanged();
}

void BoardModel::setFileName(const QString& fileName)
{
    m_strFileName = fileName;
}

void BoardModel::forgetFile()
{
    m_strFileName.clear();
    m_bFileHasUnkeptParts = false;
}

void BoardModel::savedTo(const QString& path)
{
    m_strFileName = path;
    m_bFileHasUnkeptParts = false;
    m_record.setModified(false);
    if (m_nKind == BoardKind::Scratch || m_nKind == BoardKind::File)
        setCaption(productName() + QStringLiteral(" (") + m_strFileName + QStringLiteral(")"));
}

// Remembers the point of a move sent to the server. The next move or pass seen at the latest
// position, or a removal, forgets it and repaints the point, whatever the server made of the move;
// an X of -1 means that none is waiting.
void BoardModel::markMoveSent(BoardPoint point)
{
    m_nPendingX = point.x;
    m_nPendingY = point.y;
}

void BoardModel::setTabText(const QString& text)
{
    m_strTabText = text;
    emit tabTextChanged(text);
}

int BoardModel::secondsSinceHeader(int colour) const
{
    // The clocks count down from the header's value: 600 at the header and 588 now gives 12
    // seconds.
    return colour == kWhite ? m_nWhiteTimeAtHeader - m_nWhiteTime
                            : m_nBlackTimeAtHeader - m_nBlackTime;
}

int BoardModel::lastMoveNumberShown() const
{
    const int h = m_record.handicap();
    // With a handicap, the handicap stones and one entry after them are not counted as moves. With
    // 4 stones a lastMove of 5 gives 0 and 6 gives 1; without a handicap the number is lastMove
    // itself.
    return h > 0 ? std::max(0, m_record.lastMove() - h - 1) : m_record.lastMove();
}

int BoardModel::shownMoveNumberShown() const
{
    const int h = m_record.handicap();
    return h > 0 ? std::max(0, m_record.shownMove() - h - 1) : m_record.shownMove();
}

int BoardModel::sideToMove() const
{
    // With 4 handicap stones and 5 entries the difference is 1, so White plays first; an empty
    // record without a handicap gives 0 and Black.
    return ((m_record.moveCount() - m_record.handicap()) % 2 == 0) ? kBlack : kWhite;
}

bool BoardModel::applyGameLine(const QString& text)
{
    return applyGameLine(parseGameLine(text));
}

bool BoardModel::applyGameLine(const GameLine& line)
{
    // False means only that a move or pass did not fit into the record; ignored lines count as
    // handled.
    switch (line.kind) {
    case GameLine::Kind::Header: applyHeader(line); break;
    case GameLine::Kind::Handicap: applyHandicap(line); break;
    case GameLine::Kind::Move: return applyMove(line);
    case GameLine::Kind::Pass: return applyPass(line);
    case GameLine::Kind::Removal: removeDeadStones(line); break;
    case GameLine::Kind::Restore: restoreRemovals(); break;
    case GameLine::Kind::Ignored: break;
    }
    return true;
}

void BoardModel::applyHeader(const GameLine& line)
{
    m_record.setPrisoners(line.black.captures, line.white.captures);
    // Each time is stored twice: one copy is counted down by tickClock(), the other stays as the
    // mark for secondsSinceHeader().
    m_nWhiteTime = m_nWhiteTimeAtHeader = line.white.seconds;
    m_nBlackTime = m_nBlackTimeAtHeader = line.black.seconds;
    m_nWhiteStones = line.white.stones;
    m_nBlackStones = line.black.stones;
    // A user who has stepped back keeps the prisoners of the position on show; the new numbers
    // then stay in the record for later.
    if (showsLatestPosition()) {
        m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
        emit prisonersChanged();
    }
    emit clocksChanged();

    const int h = m_record.handicap();
    const MoveEntry* firstMove = m_record.entry(h > 0 ? h + 1 : 0);
    if (firstMove == nullptr || firstMove->colour == kNoMove)
        emit boardChanged();
    checkAlarmAtHeader();

    // This part runs for the first header only, because each branch below gives the board another
    // kind. The names decide which: the user's name on one side or both makes it the user's own
    // game, otherwise it is an observed one.
    if (m_nKind == BoardKind::Released) {
        m_strWhite = line.white.name;
        m_strBlack = line.black.name;
        m_strTitle = m_strWhite + QStringLiteral(" vs ") + m_strBlack;
        emit titleChanged();
        setTabText(QString::asprintf("#%4d", m_nGameNumber));
        emit boardChanged();
        m_host.link().SendCommand(QStringLiteral("status %1").arg(m_nGameNumber), false,
                                  kStatusPauseMs);
        m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());

        const QString me = m_host.link().record().m_strUserId;
        if (m_strWhite == me && m_strBlack == me) {
            carry(m_nGameNumber, BoardKind::OwnGame);
            // The value 3 stands for both colours, the user playing both sides. Only here is the
            // game mode taken from the connection, and no opponent is recorded.
            m_nMyColour = 3;
            m_nGameMode = m_host.link().record().m_nGameMode;
        } else if (m_strWhite == me) {
            carry(m_nGameNumber, BoardKind::OwnGame);
            m_nMyColour = kWhite;
            m_host.link().record().m_strOpponent = m_strBlack;
        } else if (m_strBlack == me) {
            carry(m_nGameNumber, BoardKind::OwnGame);
            m_nMyColour = kBlack;
            m_host.link().record().m_strOpponent = m_strWhite;
        } else {
            carry(m_nGameNumber, BoardKind::Observed);
        }
    }

    // The server sends a header before every move: this is the incoming-move sound.
    if (m_host.link().record().m_bStoneSound && m_host.isCurrentBoard(*this))
        emit soundRequested(Sound::IncomingMove);
}

void BoardModel::applyHandicap(const GameLine& line)
{
    const HandicapCheck checked = validateHandicap(m_record.boardSize(), line.handicap);
    if (!checked.message.isEmpty())
        emit messageRequested(checked.message);
    const int h = std::max(0, checked.handicap);
    if (h >= 1) {
        m_record.placeHandicap(h);
    } else {
        // Without handicap stones the record starts with one blank entry that counts as shown, and
        // the next entries follow it.
        m_record.setHandicap(0);
        *m_record.entryForWrite(0) = MoveEntry{};
        m_record.setMoveCount(1);
        m_record.setShownMove(1);
    }
    m_record.setModified(true);
    emit boardChanged();
    emit handicapChanged(h);
}

bool BoardModel::requestWholeRecordIfJoined(int moveNumber)
{
    const int h = m_record.handicap();
    // Called after the new entry is stored, so an empty first entry means that earlier moves are
    // unknown. If a move with number 40 arrives and entry 0 is empty, the whole record is asked
    // for; move 0 itself cannot be late. With a handicap the first move is entry h + 1.
    const bool joinedLate = (moveNumber != 0 && h == 0 && m_record.entry(0)->colour == kNoMove) ||
                            (h > 0 && m_record.entry(h + 1)->colour == kNoMove);
    if (joinedLate)
        m_host.link().SendCommand(QStringLiteral("moves %1").arg(m_nGameNumber), false,
                                  m_host.nextMovesRequestPause());
    return joinedLate;
}

bool BoardModel::applyMove(const GameLine& line)
{
    const int i = m_record.entryOfMove(line.moveNumber);
    if (i < 0)
        return false; // beyond what a record can hold: the line is dropped
    MoveEntry* stored = m_record.entryForWrite(i);
    const BoardPoint point = pointFromText(line.point, m_record.boardSize());
    // Both values are read before the counts change below: afterwards nobody could tell whether
    // the user was at the end or which later entries are given up.
    const bool wasLatest = showsLatestPosition();
    const int oldCount = m_record.moveCount();
    *stored = MoveEntry{line.colour, 0, point.x, point.y};
    m_record.setModified(true); // the game has moves no file holds yet

    requestWholeRecordIfJoined(line.moveNumber);

    // The view moves along only if it was at the end. A user who looks at an earlier position
    // stays there and gets just the new number of the last move.
    if (wasLatest)
        m_record.setShownMove(i + 1);
    m_record.setMoveCount(i + 1);
    m_record.setLastMove(i + 1);
    startClockAfter(line.colour);

    QList<BoardPoint> changed;
    if (!wasLatest) {
        emit lastMoveChanged(lastMoveNumberShown());
    } else {
        changed.append(point);
        if (const MoveEntry* previous = m_record.entry(i - 1);
            previous != nullptr && previous->isStone())
            changed.append({previous->x, previous->y});
        if (m_nPendingX >= 0)
            changed.append({m_nPendingX, m_nPendingY});
        m_nPendingX = m_nPendingY = -1;
        // A move can arrive for an entry already filled, which cuts the record there. With 10
        // entries and a move for entry 7 the count becomes 8, and the points of entries 8 and 9
        // are repainted because their stones are gone.
        for (int k = i + 1; k < oldCount; ++k)
            if (const MoveEntry* later = m_record.entry(k); later->isStone())
                changed.append({later->x, later->y});
    }

    // A move received again replaces what was known of captures from it on.
    for (int k = 0; k < m_record.entryCount() && k < std::max(oldCount, i + 1); ++k) {
        const MoveEntry* e = m_record.entry(k);
        // For a move received again as entry 7, stones taken by entry 7 or later stand again,
        // while one taken by entry 5 stays captured. This has to run before the captures of the
        // new move are entered below, or it would wipe them out.
        if (e->capturedAt >= i && e->capturedAt != 0) {
            m_record.entryForWrite(k)->capturedAt = 0;
            if (wasLatest)
                changed.append({e->x, e->y});
        }
    }

    if (!m_host.link().record().isIgs()) {
        // These servers do not list the captured stones: work them out here.
        const int shown = m_record.shownMove();
        // The test works on the shown position, so for its length the record shows just the
        // entries before this move. The user's own view is put back right after.
        m_record.setShownMove(i);
        m_record.captureAndKoTest(point, line.colour, false);
        m_record.setShownMove(shown);
    }

    if (line.moveNumber != 0) {
        for (const QString& text : line.captured) {
            const BoardPoint taken = pointFromText(text, m_record.boardSize());
            // Searches backwards because a point can have been played several times: the latest
            // stone there is the one taken. The search starts below the new entry and stops at the
            // first hit, so older stones on the point keep their own capture.
            for (int k = i - 1; k >= 0; --k) {
                const MoveEntry* e = m_record.entry(k);
                if (e->isStone() && e->isAt(taken.x, taken.y)) {
                    m_record.entryForWrite(k)->capturedAt = i;
                    if (wasLatest)
                        changed.append(taken);
                    break;
                }
            }
        }
    }
    if (!changed.isEmpty())
        emit pointsChanged(changed);
    return true;
}

bool BoardModel::applyPass(const GameLine& line)
{
    const int h = m_record.handicap();
    const int i = m_record.entryOfMove(line.moveNumber);
    if (i < 0)
        return false;
    MoveEntry* stored = m_record.entryForWrite(i);
    const bool wasLatest = showsLatestPosition();
    *stored = MoveEntry{kPass, 0, -1, -1};
    m_record.setModified(true);
    requestWholeRecordIfJoined(line.moveNumber);
    if (wasLatest)
        m_record.setShownMove(i + 1);
    m_record.setMoveCount(i + 1);
    m_record.setLastMove(i + 1);

    // The colour comes from the parity of the counts and not from the line. Without a handicap a
    // pass that makes 2 entries is White's; with 4 handicap stones White's first pass makes 6
    // entries, and 6 - 4 is even as well.
    const bool whitePassed = (m_record.moveCount() - h) % 2 == 0;
    appendToKibitzArea(QString::asprintf("#%3d: ", lastMoveNumberShown()) + QStringLiteral(" [") +
                       (whitePassed ? QStringLiteral("W PASS") : QStringLiteral("B PASS")) +
                       QStringLiteral("]\r\n"));

    if (!m_host.link().record().isIgs())
        emit boardChanged();
    if (wasLatest) {
        QList<BoardPoint> changed;
        if (const MoveEntry* previous = m_record.entry(i - 1);
            previous != nullptr && previous->isStone())
            changed.append({previous->x, previous->y});
        if (m_nPendingX >= 0)
            changed.append({m_nPendingX, m_nPendingY});
        m_nPendingX = m_nPendingY = -1;
        if (!changed.isEmpty())
            emit pointsChanged(changed);
    }
    // After White's pass Black's clock runs, and the other way round.
    startClockAfter(whitePassed ? kWhite : kBlack);
    m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
    emit prisonersChanged();
    return true;
}

void BoardModel::removeDeadStones(const GameLine& line)
{
    appendToKibitzArea(line.text);
    const int last = m_record.lastMove();
    // Tested before moveCount grows, since afterwards the view would no longer be at the end. With
    // lastMove at 200 the first removal takes both counts to 201; further removals share that
    // position, because lastMove does not move.
    if (showsLatestPosition())
        m_record.setShownMove(last + 1);
    m_record.setMoveCount(last + 1);

    const BoardPoint point = pointFromText(line.point, m_record.boardSize());
    int found = -1;
    for (int k = last - 1; k >= 0; --k) {
        const MoveEntry* e = m_record.entry(k);
        if (e->isStone() && e->isAt(point.x, point.y)) {
            found = k;
            break;
        }
    }
    // Only a stone still standing can be removed; a point whose latest stone
    // was captured already keeps its history as it is.
    if (found >= 0 && m_record.entry(found)->capturedAt == 0) {
        const int colour = m_record.entry(found)->colour;
        // One line from the server names one point, but the whole group on it goes. Its stones get
        // the index of the removal position as capturedAt, by which restoreRemovals() finds them
        // again.
        const QList<int> group = m_record.collectGroup(found, point, colour);
        QList<BoardPoint> changed;
        for (int member : group) {
            MoveEntry* e = m_record.entryForWrite(member);
            e->capturedAt = m_record.moveCount() - 1;
            changed.append({e->x, e->y});
        }
        const int size = static_cast<int>(group.size());
        // Dead black stones count for White and the other way round. The sizes are also added to
        // the removed numbers, so that the prisoners can be put back.
        if (colour == kBlack) {
            m_record.setPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners() + size);
            m_nRemovedBlack += size;
        } else {
            m_record.setPrisoners(m_record.blackPrisoners() + size, m_record.whitePrisoners());
            m_nRemovedWhite += size;
        }
        if (m_record.shownMove() > last) {
            m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
            emit prisonersChanged();
            emit pointsChanged(changed);
        }
    }
    if (m_nPendingX >= 0) {
        const BoardPoint pending{m_nPendingX, m_nPendingY};
        m_nPendingX = m_nPendingY = -1;
        emit pointsChanged({pending});
    }
}

void BoardModel::restoreRemovals()
{
    const int last = m_record.lastMove();
    // Moves capture with an index of at most lastMove - 1, so a capturedAt of lastMove or more can
    // only come from a removal. The test against 0 keeps standing stones out when lastMove is 0.
    for (int k = 0; k < m_record.entryCount() && k < m_record.moveCount(); ++k)
        if (m_record.entry(k)->capturedAt >= last && m_record.entry(k)->capturedAt != 0)
            m_record.entryForWrite(k)->capturedAt = 0;
    m_record.setMoveCount(last);
    if (m_record.shownMove() > last)
        m_record.setShownMove(last);
    // The removed numbers are subtracted before they are set to zero below; a second call in a row
    // therefore subtracts nothing.
    m_record.setPrisoners(m_record.blackPrisoners() - m_nRemovedWhite,
                          m_record.whitePrisoners() - m_nRemovedBlack);
    if (showsLatestPosition())
        m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
    m_nRemovedWhite = m_nRemovedBlack = 0;
    emit prisonersChanged();
    emit boardChanged();
}

void BoardModel::appendKibitz(const QString& text)
{
    // A result line goes in as it is; other texts get the number of the last move in front, as "#
    // 57: " for move 57.
    if (text.contains(QLatin1String("RESULT: ")))
        appendToKibitzArea(text);
    else
        appendToKibitzArea(QString::asprintf("#%3d: ", lastMoveNumberShown()) + text);
}

void BoardModel::appendToKibitzArea(const QString& text)
{
    // The result is looked for first, so a listener to kibitzAppended already finds it set.
    detectResult(text);
    emit kibitzAppended(text);
}

void BoardModel::detectResult(const QString& text)
{
    // The namespace is needed: a bare call would mean this member, which hides the free function
    // of the same name.
    const QString result = kel::detectResult(text, m_strWhite, m_strBlack);
    if (result.isEmpty())
        return;
    // Some servers end a counted game with resignation notices after the
    // score: the score stands.
    if (isPointsResult(m_strResult) && !isPointsResult(result) &&
        result.endsWith(QLatin1String("Resign")))
        return;
    m_strResult = result;
}

void BoardModel::applyPlayers(const QString& whiteRank, const QString& blackRank, double komi)
{
    m_strWhiteRank = whiteRank;
    m_strBlackRank = blackRank;
    setKomi(komi);
    emit titleToolTipChanged(m_strWhite + QStringLiteral(" (") + m_strWhiteRank +
                             QStringLiteral(")") + QStringLiteral(" vs ") + m_strBlack +
                             QStringLiteral(" (") + m_strBlackRank + QStringLiteral(")"));
}

void BoardModel::setKomi(double komi)
{
    m_record.setKomi(komi);
    emit komiChanged(komi);
    emit boardChanged();
}

void BoardModel::applyBoardDisplayRow(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    const std::optional<int> number =
        leadingInt(QStringView(line).left(colon), 0, kMaxBoardSize - 1);
    const QString digits = line.mid(colon + 1).trimmed();
    // Rows and sizes beyond the 19 x 19 grid are refused.
    if (!number || digits.size() > kMaxBoardSize)
        return;
    const int row = *number;
    // Either of the first two rows sets the board size from its number of digits: 13 digits make a
    // 13 x 13 board. Later rows only fill the grid.
    if (row <= 1) {
        if (digits.size() < 2)
            return;
        m_record.setBoardSize(static_cast<int>(digits.size()));
        const int h = m_record.handicap();
        const int n = m_record.boardSize();
        // The handicap was placed before this size was known, so it is placed again while the
        // record holds at most h + 2 entries.
        if (h > 0 && m_record.moveCount() <= h + 2 && n <= 18) {
            m_record.placeHandicap(h);
            // Rows 0 and 1 both come here, and asking for row 1 gives the warning once per
            // display. With 15 lines it appears, with 9 or 13 it does not.
            if (row == 1 && n != 9 && n != 13) {
                emit soundRequested(Sound::Refused);
                emit messageRequested(tr("Warning:\nThese handicap stones may not be correct!"));
            }
        }
    }
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const int mark = digits.at(k).digitValue();
        m_record.setGridAt(row, static_cast<int>(k), mark < 0 ? PointMark::Empty : mark);
    }
    if (row <= 1)
        emit layoutChanged();
    // The rows between are stored without a repaint, so a 19-line display asks for three repaints
    // and not 19.
    if (row <= 1 || row == m_record.boardSize() - 1)
        emit boardChanged();
}

bool BoardModel::canStepBack() const
{
    return m_nGameNumber >= 0 && m_record.shownMove() > m_record.handicap() + 1;
}

bool BoardModel::canStepForward() const
{
    return m_nGameNumber >= 0 && m_record.shownMove() < m_record.moveCount();
}

// A count marks every point of the grid, as showLocalCount() does, so four marked corners are
// taken as the sign of a counted position.
bool BoardModel::showsCountedPosition() const
{
    const int far = m_record.boardSize() - 1;
    const auto marked = [this](int x, int y) { return m_record.gridAt(x, y) != PointMark::Empty; };
    return m_nGameNumber == GameNumber::NoGame && marked(0, 0) && marked(0, far) &&
           marked(far, 0) && marked(far, far);
}

void BoardModel::repaintEntries(std::initializer_list<int> entries)
{
    QList<BoardPoint> changed;
    // Callers may pass an index just outside the record, such as -1 from stepForward() at the
    // first entry; missing entries and passes are skipped.
    for (int index : entries)
        if (const MoveEntry* e = m_record.entry(index); e != nullptr && e->isStone())
            changed.append({e->x, e->y});
    if (!changed.isEmpty())
        emit pointsChanged(changed);
}

void BoardModel::stepBack()
{
    if (m_record.shownMove() <= m_record.handicap() + 1)
        return;
    const int s = m_record.shownMove() - 1;
    m_record.setShownMove(s);
    const int last = m_record.lastMove();
    // A counted position shown by its marks: stepping near it repaints it all.
    if (s >= last - 1 && showsCountedPosition()) {
        if (s == last) {
            m_record.setShownPrisoners(m_record.blackPrisoners() - m_nRemovedWhite,
                                       m_record.whitePrisoners() - m_nRemovedBlack);
            emit prisonersChanged();
        }
        emit boardChanged();
        return;
    }
    // Going from 10 shown entries to 9 hides entry 9 and makes entry 8 the latest, so both points
    // are repainted.
    repaintEntries({s - 1, s});
    int white = 0;
    int black = 0;
    QList<BoardPoint> restored;
    for (int k = 0; k < s; ++k) {
        const MoveEntry* e = m_record.entry(k);
        // The stones the hidden entry had taken come back, and those that count as prisoners are
        // taken off the shown numbers. White stones come off Black's prisoners, black ones off
        // White's.
        if (e->capturedAt == s && e->isStone()) {
            if (m_record.isPrisoner(*e))
                (e->colour == kWhite ? white : black) += 1;
            restored.append({e->x, e->y});
        }
    }
    if (!restored.isEmpty())
        emit pointsChanged(restored);
    m_record.setShownPrisoners(m_record.shownBlackPrisoners() - white,
                               m_record.shownWhitePrisoners() - black);
    emit prisonersChanged();
}

void BoardModel::stepForward()
{
    // The automatic forward timer calls this method too. It is stopped here and also on reaching
    // the end, so no tick is spent on a finished record.
    if (m_record.shownMove() >= m_record.moveCount()) {
        m_autoForward.stop();
        return;
    }
    const int s = m_record.shownMove() + 1;
    m_record.setShownMove(s);
    if (s == m_record.moveCount())
        m_autoForward.stop();
    const int last = m_record.lastMove();
    if (s >= last && showsCountedPosition()) {
        if (s > last) {
            m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
            emit prisonersChanged();
        }
        emit boardChanged();
        return;
    }
    repaintEntries({s - 1, s - 2});
    int white = 0;
    int black = 0;
    QList<BoardPoint> taken;
    for (int k = 0; k < s; ++k) {
        const MoveEntry* e = m_record.entry(k);
        // The entry just shown has the index s - 1: going from 9 to 10 shown entries takes the
        // stones captured at 9, the same ones stepBack() restores on the way back.
        if (e->capturedAt == s - 1 && e->isStone()) {
            if (m_record.isPrisoner(*e))
                (e->colour == kWhite ? white : black) += 1;
            taken.append({e->x, e->y});
        }
    }
    if (!taken.isEmpty())
        emit pointsChanged(taken);
    m_record.setShownPrisoners(m_record.shownBlackPrisoners() + white,
                               m_record.shownWhitePrisoners() + black);
    emit prisonersChanged();
}

// What stepping back to the first move shows, in one pass over the record
// and one repaint.
void BoardModel::toBeginning()
{
    const int from = m_record.shownMove();
    const int to = m_record.handicap() + 1;
    if (from <= to)
        return;
    m_record.setShownMove(to);
    const int last = m_record.lastMove();
    int black = m_record.shownBlackPrisoners();
    int white = m_record.shownWhitePrisoners();
    // A counted position: the steps onto the move before the last and later
    // give no stones back, and the step onto the last move shows the game's
    // prisoners before the removals.
    const bool counted = showsCountedPosition();
    if (counted && to <= last && last < from) {
        black = m_record.blackPrisoners() - m_nRemovedWhite;
        white = m_record.whitePrisoners() - m_nRemovedBlack;
    }
    // The step that hides entry c gives back the stones below c that its move captured.
    const int top = counted ? std::min(from - 1, last - 2) : from - 1;
    for (int k = 0; k < top; ++k) {
        // With 10 entries shown and no handicap, to is 1 and top is 9: a white stone taken by
        // entry 7 comes off Black's number. As to is at least 1, stones with capturedAt 0 are left
        // out.
        const MoveEntry* e = m_record.entry(k);
        if (m_record.isPrisoner(*e) && e->capturedAt > k && e->capturedAt >= to &&
            e->capturedAt <= top)
            (e->colour == kWhite ? black : white) -= 1;
    }
    m_record.setShownPrisoners(black, white);
    emit boardChanged();
    emit prisonersChanged();
}

// What stepping forward to the end shows, in one pass over the record and
// one repaint.
void BoardModel::toEnd()
{
    const int from = m_record.shownMove();
    const int to = m_record.moveCount();
    if (from >= to)
        return;
    m_autoForward.stop();
    m_record.setShownMove(to);
    const int last = m_record.lastMove();
    int black = m_record.shownBlackPrisoners();
    int white = m_record.shownWhitePrisoners();
    // A counted position: the steps from the last move on take no stones, and
    // a step past it shows the game's prisoners.
    const bool counted = showsCountedPosition();
    if (counted && to > last) {
        black = m_record.blackPrisoners();
        white = m_record.whitePrisoners();
    } else {
        // The step that shows entry c takes the stones up to c that its move captured.
        const int end = counted ? std::min(to, last - 1) : to;
        for (int k = 0; k < end; ++k) {
            const MoveEntry* e = m_record.entry(k);
            // Going from 4 to 10 shown entries, a stone taken by entry 3 is already in the shown
            // numbers, while one taken by entry 7 is added now.
            if (m_record.isPrisoner(*e) && e->capturedAt >= std::max(from, k) &&
                e->capturedAt < end)
                (e->colour == kWhite ? black : white) += 1;
        }
    }
    m_record.setShownPrisoners(black, white);
    emit boardChanged();
    emit prisonersChanged();
}

void BoardModel::setAutoForward(bool on)
{
    if (on)
        m_autoForward.start();
    else
        m_autoForward.stop();
}

int BoardModel::placeStone(int x, int y, bool warnings)
{
    // The switch is read again for every stone, so a change made during a game counts from the
    // next stone on.
    m_record.setStoneSound(m_host.link().record().m_bStoneSound);
    return m_record.placeStone(x, y, warnings);
}

void BoardModel::becomeSlaveOf(const BoardModel& master)
{
    m_record = master.record();
    // The assigned record must report to this board's relay, so that later changes in it reach
    // this board's window and not the master's. The slave then starts at the latest position,
    // wherever the master's view stands.
    m_record.setListener(&m_relay);
    m_record.setSoundPlayer(&m_relay);
    m_record.setShownMove(m_record.moveCount());
    m_record.setShownPrisoners(m_record.blackPrisoners(), m_record.whitePrisoners());
    carry(GameNumber::Slave, BoardKind::Slave);
    m_bSynchronized = true;
    m_strTitle = tr("Slave Board");
    emit titleChanged();
    emit titleToolTipChanged(m_strTitle);
    setTabText(QString::asprintf("*%4d", master.m_nGameNumber));
    emit layoutChanged();
    emit boardChanged();
    emit prisonersChanged();
}

void BoardModel::stopBeingSlave()
{
    // The number is changed first because becomeScratch() keeps every number but Free and would
    // leave the slave's number on the board.
    carry(GameNumber::NoGame, m_nKind);
    m_bSynchronized = false;
    becomeScratch();
    setTabText(kReleasedTab);
}

void BoardModel::followMaster(const BoardModel& master, const GameLine& line)
{
    const MoveRecord& played = master.record();
    const int i = played.entryOfMove(line.moveNumber);
    if ((line.kind != GameLine::Kind::Move && line.kind != GameLine::Kind::Pass) || i < 0)
        return;
    if (!m_bSynchronized)
        return;
    // A user who has stepped back in the slave ends the following, and later lines from the master
    // are then ignored.
    if (!showsLatestPosition()) {
        m_bSynchronized = false;
        return;
    }
    if (line.kind == GameLine::Kind::Move) {
        // The record is cut back to the entries before this move, and the stone is then placed as
        // if played here. The master must have applied the line already: for entry 40 its lastMove
        // is 41, so the slave starts from 40 in all three counts.
        m_record.setMoveCount(i);
        m_record.setShownMove(i);
        m_record.setLastMove(played.lastMove() - 1);
        const BoardPoint p = pointFromText(line.point, m_record.boardSize());
        placeStone(p.x, p.y, true);
    } else if (MoveEntry* pass = m_record.entryForWrite(i)) {
        *pass = MoveEntry{kPass, 0, -1, -1};
        m_record.setMoveCount(i + 1);
        m_record.setShownMove(i + 1);
        m_record.setLastMove(i + 1);
        m_record.setPrisoners(played.blackPrisoners(), played.whitePrisoners());
        m_record.setShownPrisoners(played.blackPrisoners(), played.whitePrisoners());
        emit boardChanged();
    }
}

QString BoardModel::timeText(int seconds, int stones)
{
    // Division rounds towards zero, so both parts of a negative time are zero or negative. 65
    // gives " 1:05" and -75 gives "-1:15"; for -15 the minutes are 0 and carry no sign, so the
    // minus is written out to give "-0:15".
    const int m = seconds / 60;
    const int r = seconds % 60;
    QString text;
    if (r >= 10)
        text = QString::asprintf("%2d:%2d", m, r);
    else if (r >= 0)
        text = QString::asprintf("%2d:0%1d", m, r);
    else if (m == 0)
        text = QString::asprintf("-%1d:%2d", 0, -r);
    else
        text = QString::asprintf("%2d:%2d", m, -r);
    if (stones >= 0)
        text += QString::asprintf(" (%d)", stones);
    return text;
}

// Until a time or a stone count other than zero is known, the clock texts show " 0:00" without a
// stone count.
bool BoardModel::hasClockTimes() const
{
    return m_nWhiteTimeAtHeader != 0 || m_nBlackTimeAtHeader != 0 || m_nWhiteTime != 0 ||
           m_nBlackTime != 0 || m_nWhiteStones != 0 || m_nBlackStones != 0;
}

QString BoardModel::whiteClockText() const
{
    return hasClockTimes() ? timeText(m_nWhiteTime, m_nWhiteStones) : QStringLiteral(" 0:00");
}

QString BoardModel::blackClockText() const
{
    return hasClockTimes() ? timeText(m_nBlackTime, m_nBlackStones) : QStringLiteral(" 0:00");
}

void BoardModel::startClockAfter(int colour)
{
    // Both clocks stop first, so at most one runs. The colour is the one that has just played:
    // after Black's move White's clock starts.
    stopClocks();
    if (colour == kBlack) {
        m_nRunningClock = kWhite;
        m_whiteClock.start();
    } else {
        m_nRunningClock = kBlack;
        m_blackClock.start();
    }
}

void BoardModel::stopClocks()
{
    m_whiteClock.stop();
    m_blackClock.stop();
    m_nRunningClock = 0;
}

void BoardModel::tickClock(int colour)
{
    int& time = colour == kWhite ? m_nWhiteTime : m_nBlackTime;
    const int stones = colour == kWhite ? m_nWhiteStones : m_nBlackStones;
    // The time may fall below zero and keeps falling until the next header; timeText() shows it
    // with a minus.
    --time;
    emit clocksChanged();

    if (m_nMyColour != colour)
        return;
    const AlarmSettings alarm = m_host.link().record().alarmSettings();
    // The alarm watches only the user's own clock, and only when a stone count is running. With an
    // alert time of 30 and a sound time of 10 it shows from 30 seconds, rings the bell at each
    // second from 10 to 5, sounds the alarm at 3 and goes off below 0.
    if (alarm.autoAlert && stones > 0 && time >= 0 && time <= alarm.autoAlertTime) {
        if (!m_bAlarmShown) {
            m_bAlarmShown = true;
            emit alarmChanged(true);
        }
        if (alarm.alertSound && time >= 5 && time <= alarm.alertSoundTime)
            emit soundRequested(Sound::Bell);
        if (alarm.alertSound && time == 3)
            emit soundRequested(Sound::Alarm);
    }
    if (m_bAlarmShown && (time < 0 || time > alarm.autoAlertTime)) {
        m_bAlarmShown = false;
        emit alarmChanged(false);
    }
}

void BoardModel::checkAlarmAtHeader()
{
    if (!m_bAlarmShown)
        return;
    const int limit = m_host.link().record().m_nAutoAlertTime;
    // New times from a header can end the alarm between ticks, when the user's time is above the
    // limit again or no stone count applies any more. It only switches the alarm off; switching it
    // on is left to tickClock().
    const bool whiteOver = m_nMyColour == kWhite && (m_nWhiteStones < 0 || m_nWhiteTime > limit);
    const bool blackOver = m_nMyColour == kBlack && (m_nBlackStones < 0 || m_nBlackTime > limit);
    if (whiteOver || blackOver) {
        m_bAlarmShown = false;
        emit alarmChanged(false);
    }
}

} // namespace kel
