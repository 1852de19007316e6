#pragma once

#include "board/FileGame.h"
#include "board/GameLine.h"
#include "board/LocalCount.h"
#include "board/LocalPlaySetup.h"
#include "board/MoveRecord.h"
#include "board/MoveRecordListener.h"
#include "common/BoardKind.h"
#include "common/SoundPlayer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace kel {

class BoardHost;

// The game one board window carries: players, clocks, kibitz text, result,
// and the move record with its rules. Server game lines, kibitzes, dead-stone
// removals and clock ticks are applied here; the window listens to the
// signals and only paints.
class BoardModel : public QObject
{
    Q_OBJECT

public:
    explicit BoardModel(BoardHost& host, QObject* parent = nullptr);

    // --- the game record
    int gameNumber() const { return m_nGameNumber; }
    int kind() const { return m_nKind; }
    // The board shows a game of the server (the user's own, an observed one,
    // or one whose header is yet to come): the server's lines for its game
    // number are for this board. Slave, looked-at, local, scratch and file
    // boards carry numbers of the client's own.
    bool carriesServerGame() const;
    // The user's own game: 1 Black, -1 White, 3 both sides.
    int myColour() const { return m_nMyColour; }
    int gameMode() const { return m_nGameMode; }
    QString whiteName() const { return m_strWhite; }
    QString blackName() const { return m_strBlack; }
    QString whiteRank() const { return m_strWhiteRank; }
    QString blackRank() const { return m_strBlackRank; }
    QString title() const { return m_strTitle; }
    // The main window's caption while this board is in front.
    QString caption() const { return m_strCaption; }
    QString result() const { return m_strResult; }
    // White stones removed as dead while the game is scored.
    int removedWhiteStones() const { return m_nRemovedWhite; }
    // Seconds left on the clocks.
    int whiteTime() const { return m_nWhiteTime; }
    int blackTime() const { return m_nBlackTime; }
    // What the clock of this colour has run since the last header.
    int secondsSinceHeader(int colour) const;
    // The move sent to the server in the user's own game, shown until the
    // server answers; off the board when there is none.
    BoardPoint pendingMove() const { return {m_nPendingX, m_nPendingY}; }
    bool hasPendingMove() const { return m_nPendingX >= 0; }
    // The SGF file the record belongs to; clearing it modified asks first.
    QString fileName() const { return m_strFileName; }
    // Playing at an earlier position of a scratch board (which cuts the
    // record there) needs no more asking.
    bool isEditAllowed() const { return m_bEditAllowed; }
    // The master's side: the registry index of its slave board, -1 without.
    int slaveIndex() const { return m_nSlaveIndex; }
    // A slave board follows its master's moves while synchronised.
    bool isSynchronized() const { return m_bSynchronized; }

    MoveRecord& record() { return m_record; }
    const MoveRecord& record() const { return m_record; }

    // The product's long name, the caption of a board without a file or game.
    static QString productName();

    // --- what the board carries
    // The board takes this game number and kind (a server game taking a free
    // board is Released until its header tells whose game it is).
    void takeGame(int gameNumber, int kind = BoardKind::Released);
    // The game ends: the board is Released with no game, its position stays
    // on screen; clocks, auto forward, the sent move and the slave stop.
    void release();
    // Back to the values of a new board, released tab text included.
    void clear();
    // The user keeps a modified file board that was to be cleared: it goes
    // on as a scratch board with the file's name in the caption.
    void keepModifiedFile();
    // A board the user places stones on freely; a free board is taken.
    void becomeScratch();
    // --- local play against the engine
    // The board becomes local game gameNumber: names "me" and the opponent's
    // by colour, the size, komi and handicap (corrected with a message when
    // the board cannot place it) and the handicap stones; nobody is to move
    // yet.
    void startLocalGame(int gameNumber, const LocalGameSettings& settings);
    // The opponent's name changed (an engine told its own).
    void setLocalOpponentName(const QString& name);
    // The local game goes on to passes and a count (a GTP engine's);
    // zelko98's ends only by resignation.
    bool localGamePlaysToCount() const { return m_bLocalPlaysToCount; }
    // The opponent's stone at the point, at the end of the record, without
    // the rules' warnings: 1 when it was made, 0 when the rules refused it.
    int playLocalStone(BoardPoint point);
    // The side to move passes, at the end of the record.
    void passLocalGame();
    // The engine is working out its move (or the dead stones): "thinking…".
    bool isEngineThinking() const { return m_bEngineThinking; }
    void setEngineThinking(bool on);
    // --- counting a local game after both sides passed
    // The count begins on the final position with no stone dead; the dead
    // stones are taken off in the record's removal position after the last
    // move (as a server's removals) and the point marks show the count.
    void beginLocalCount();
    bool isCountingLocalGame() const { return m_localCount.has_value(); }
    // The groups at the dead points are dead, all others alive; those at
    // the seki points are in seki, their eyes nobody's.
    void setLocalFinalStatus(const QList<BoardPoint>& dead, const QList<BoardPoint>& seki);
    // The group at the point dead, or alive again; false on an empty point.
    bool toggleLocalDeadGroup(BoardPoint point);
    // The count as a result: territory and prisoners, and White's komi.
    QString localCountResult() const;
    // The result when this colour resigns: "W+R" when Black does, "B+R"
    // when White does.
    static QString resignationResult(int resigningColour);
    void setResult(const QString& result);
    // The user resigns the local game: a game that plays to a count gets
    // the opponent's win ("W+R"), then the game is finished. Nothing
    // happens once the game is over.
    void resignLocalGame();
    int engineStrength() const { return m_nEngineStrength; }
    int engineSeconds() const { return m_nEngineSeconds; }
    // A local game waits for the user's click; false while the engine is to
    // move and on every other board.
    bool isUserToMove() const { return m_bUserToMove; }
    void setUserToMove(bool on) { m_bUserToMove = on; }
    // The local game is over: the board keeps its record and names as a
    // scratch board with a game not saved, never taken for another game.
    void finishLocalGame();
    // Clearing the board would lose a record not saved (a modified file, a
    // local game with a move, finished or still played): the user is asked
    // first.
    bool asksBeforeClearing() const;

    // A position looked at through "status", between these players.
    void showLookedAtPosition(const QString& white, const QString& black);
    // A looked-at position takes the first two comments sent for it; false
    // when this board takes none (another kind, or two taken already).
    bool takeLookComment(const QString& text);
    void setTitle(const QString& title);
    void setCaption(const QString& caption);
    void setFileName(const QString& fileName);
    void forgetFile();
    // The file the board was read from holds parts the board does not keep
    // (variations, properties it does not read): saving over it would lose
    // them, so a save asks for a name first. The reader sets it.
    bool fileHasUnkeptParts() const { return m_bFileHasUnkeptParts; }
    void setFileHasUnkeptParts(bool unkept) { m_bFileHasUnkeptParts = unkept; }
    // The game was written to the file at path: it is the board's file now,
    // holding all the board keeps, and the board is no longer modified. A
    // scratch or file board names the file in its caption.
    void savedTo(const QString& path);
    void allowEditing() { m_bEditAllowed = true; }
    // Shows a game read from the file at path: the board becomes a file
    // board of game number 0 with the game's information, record and kibitz
    // lines, shown at its start.
    void loadFileGame(const FileGame& game, const QString& path);
    // The file this board was read from held variations or properties the
    // board does not keep: saving over it would lose them.
    bool hasUnkeptFileParts() const { return m_bUnkeptFileParts; }
    // The user's own game: the move sent, until the server answers.
    void markMoveSent(BoardPoint point);
    // The text of the board's tab: "#    0" without a game, "#%4d" with the
    // game number, "*%4d" with the master's number on a slave board.
    QString tabText() const { return m_strTabText; }

    // --- server lines
    // A game line (code 15, "Game N" cut off) for this board: false when the
    // board refuses it (a move beyond what the record can hold).
    bool applyGameLine(const QString& text);
    bool applyGameLine(const GameLine& line);
    // A text for the kibitz area: prefixed with the move number (unless it is
    // a result line), run through result detection, then appended.
    void appendKibitz(const QString& text);
    // Adds the text to the kibitz area as it is, after result detection.
    void appendToKibitzArea(const QString& text);
    // Empties the kibitz area.
    void clearKibitz() { emit kibitzCleared(); }

    // --- the server's board display (answer to "status")
    // Ranks and komi from the two player lines.
    void applyPlayers(const QString& whiteRank, const QString& blackRank, double komi);
    // A row line "r: 0122...": column r of the point marks.
    void applyBoardDisplayRow(const QString& line);
    void setKomi(double komi);

    // --- navigation through the record
    bool canStepBack() const;
    bool canStepForward() const;
    void stepBack();
    void stepForward();
    void toBeginning();
    void toEnd();
    // Auto forward steps through the record by itself until its end.
    bool isAutoForward() const { return m_autoForward.isActive(); }
    void setAutoForward(bool on);
    int autoForwardInterval() const { return m_autoForward.interval(); }
    void setAutoForwardInterval(int ms) { m_autoForward.setInterval(ms); }
    static constexpr int kDefaultAutoForwardMs = 3209;

    // Places a stone of the colour to move (scratch, file, local and slave
    // boards): 1 when it was made, 0 when the rules refused it.
    int placeStone(int x, int y, bool warnings);

    // --- slave boards
    // Makes this board a copy of the master's record that follows its moves.
    void becomeSlaveOf(const BoardModel& master);
    // A slave whose master's game ends goes on as a scratch board of its own.
    void stopBeingSlave();
    void setSynchronized(bool on) { m_bSynchronized = on; }
    // A move or pass of the master, repeated on a synchronised slave that
    // shows its latest position; a slave showing an earlier one stops
    // following.
    void followMaster(const BoardModel& master, const GameLine& line);
    // The master's side: the board at slaveIndex is its slave, or none.
    void attachSlave(int slaveIndex) { m_nSlaveIndex = slaveIndex; }
    void detachSlave() { m_nSlaveIndex = -1; }

    // --- positions and clocks
    // The number shown for the latest move: the last move number, counted
    // after the handicap stones in a handicap game.
    int lastMoveNumberShown() const;
    int shownMoveNumberShown() const;
    bool showsLatestPosition() const { return m_record.shownMove() == m_record.moveCount(); }
    // 1 when Black is to move at the end of the record, -1 for White.
    int sideToMove() const;
    // The clock running now: 1 Black, -1 White, 0 none.
    int runningClock() const { return m_nRunningClock; }
    // One tick of the clock of this colour (the running clock ticks every 965 ms).
    void tickClock(int colour);
    void stopClocks();
    bool isAlarmShown() const { return m_bAlarmShown; }

    // The clock texts: "10:00", " 1:05 (3)", "-0: 5".
    static QString timeText(int seconds, int stones);
    // Whether a header has told the times; before it both clocks read " 0:00".
    bool hasClockTimes() const;
    QString whiteClockText() const;
    QString blackClockText() const;

signals:
    // Cells to repaint.
    void pointsChanged(const QList<kel::BoardPoint>& points);
    // Everything to repaint (and, after a size change, to lay out again).
    void boardChanged();
    void layoutChanged();
    void titleChanged();
    // m_strCaption changed: the main window's caption while this board is in front.
    void captionChanged();
    // The title field's tool tip (names with ranks).
    void titleToolTipChanged(const QString& text);
    void clocksChanged();
    void kibitzAppended(const QString& text);
    void kibitzCleared();
    void prisonersChanged();
    void handicapChanged(int handicap);
    void komiChanged(double komi);
    void engineThinkingChanged();
    // Shown when the board is not at its latest position: the move pane only.
    void lastMoveChanged(int moveNumber);
    void soundRequested(kel::Sound sound);
    // A message box for the user (a corrected handicap, a doubtful position).
    void messageRequested(const QString& text);
    // The alarm clock of the user's own game: show it, or take it away.
    void alarmChanged(bool shown);
    // The board's tab text ("#  12", "#    0").
    void tabTextChanged(const QString& text);
    // The game number or the kind changed; previousGame is the number before.
    void carriedChanged(int previousGame);

private:
    // Passes the record's repaints, prisoner notices and sounds on as signals.
    class RecordRelay : public MoveRecordListener, public SoundPlayer
    {
    public:
        explicit RecordRelay(BoardModel& model) : m_model(model) {}
        void pointsChanged(const QList<BoardPoint>& points) override
        {
            emit m_model.pointsChanged(points);
        }
        void prisonersChanged() override { emit m_model.prisonersChanged(); }
        void play(Sound sound) override { emit m_model.soundRequested(sound); }

    private:
        BoardModel& m_model;
    };

    // Every change of the game number and the kind goes through here.
    void carry(int gameNumber, int kind);
    void applyHeader(const GameLine& line);
    void applyHandicap(const GameLine& line);
    bool applyMove(const GameLine& line);
    bool applyPass(const GameLine& line);
    void removeDeadStones(const GameLine& line);
    void restoreRemovals();
    bool requestWholeRecordIfJoined(int moveNumber);
    void startClockAfter(int colour);
    void checkAlarmAtHeader();
    void detectResult(const QString& text);
    void showLocalCount();
    // A local game starts or ends: whether it plays to a count, no count
    // and no engine thinking.
    void resetLocalPlay(bool playsToCount);

    BoardHost& m_host;
    MoveRecord m_record;
    RecordRelay m_relay{*this};
    // A finished game shown as the server counted it (marks on every corner).
    bool showsCountedPosition() const;
    void repaintEntries(std::initializer_list<int> entries);

    void setTabText(const QString& text);

    // --- the game record, with the values of a new or cleared board
    int m_nGameNumber = GameNumber::Free;
    int m_nKind = BoardKind::Released;
    int m_nMyColour = 0;
    int m_nGameMode = 0;
    QString m_strWhite, m_strBlack;
    QString m_strWhiteRank, m_strBlackRank;
    QString m_strTitle;
    QString m_strCaption;
    QString m_strResult;
    int m_nRemovedWhite = 0, m_nRemovedBlack = 0;
    int m_nWhiteTime = 0, m_nBlackTime = 0;
    int m_nWhiteTimeAtHeader = 0, m_nBlackTimeAtHeader = 0;
    int m_nWhiteStones = 0, m_nBlackStones = 0;
    int m_nPendingX = -1, m_nPendingY = -1;
    QString m_strFileName;
    bool m_bFileHasUnkeptParts = false;
    bool m_bEditAllowed = false;
    bool m_bUnkeptFileParts = false;
    int m_nSlaveIndex = -1;
    bool m_bSynchronized = false;
    int m_nEngineStrength = 0, m_nEngineSeconds = 0;
    bool m_bUserToMove = false;
    bool m_bFinishedLocalGame = false;
    bool m_bLocalPlaysToCount = false;
    bool m_bEngineThinking = false;
    std::optional<LocalCount> m_localCount;

    QTimer m_autoForward;
    QTimer m_whiteClock;
    QTimer m_blackClock;
    int m_nRunningClock = 0;
    bool m_bAlarmShown = false;
    QString m_strTabText = QStringLiteral("#    0");
};

} // namespace kel
