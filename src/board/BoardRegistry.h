#pragma once

#include "board/BoardHost.h"
#include "board/GameLine.h"

#include <QObject>
#include <QStringView>

#include <memory>
#include <vector>

namespace kel {

class BoardModel;

// The boards of the board-tab view, in tab order, and how server games find
// theirs: a game takes the board that shows it, else the first free board,
// else a new one. Boards are never destroyed while the registry lives; they
// are released and reused.
class BoardRegistry : public QObject, public BoardHost
{
    Q_OBJECT

public:
    explicit BoardRegistry(BoardDocument& document, QObject* parent = nullptr);
    ~BoardRegistry() override;

    int count() const { return static_cast<int>(m_boards.size()); }
    BoardModel& board(int index) const { return *m_boards[static_cast<size_t>(index)]; }
    int indexOf(const BoardModel& board) const;

    // The board of the selected tab (the view tells which one is selected).
    int currentIndex() const { return m_nCurrent; }
    void setCurrentIndex(int index);

    // Adds a board at the end (a new tab).
    BoardModel& addBoard();
    // A free board for local play or a scratch board: the first free board
    // without a game, selected; a new one when there is none.
    BoardModel& freeBoard();

    // Makes or refreshes the slave board of the board at masterIndex; returns
    // the slave's index.
    int makeSlave(int masterIndex);
    // The slave board at slaveIndex goes: its master forgets it, and the
    // board is released with clearing.
    void removeSlave(int slaveIndex);
    // Releases the board at index with clearing: it becomes free.
    void recycle(int index);

    // --- the server's game lines and texts for boards
    void ToBoardGame(int game, QStringView text);
    void ToBoardChat(int game, QStringView text);
    void CloseBoardGame(int game, bool clear);
    bool FindBoardPlayers(int game, QString& white, QString& black) const;
    // Board display: the two player lines ("name rank ..."), then its rows.
    void toBoardStatusPlayers(QStringView white, QStringView black, QStringView whiteRank,
                              QStringView blackRank, QStringView blackLine);
    void toBoardStatusRow(QStringView white, QStringView black, QStringView row);
    // The caption a game's board gives the main window: the product name and the game's title.
    void setGameCaption(int game, const QString& title);
    // The komi line of the user's own game: the fifth word is the komi.
    void setOwnGameKomi(QStringView line);
    // Releases every board with a server game, keeping its position.
    void releaseServerGames();
    // Clears the boards whose game has ended; false when the user chose to
    // keep a modified file board (closing must not go on).
    bool clearFinishedBoards();

    // --- BoardHost, for the boards
    QString userId() const override;
    QString serverKind() const override;
    int gameMode() const override;
    bool stoneSound() const override;
    AlarmSettings alarmSettings() const override;
    void setOpponent(const QString& name) override;
    void sendCommand(const QString& text, int pauseMs) override;
    void setCurrentGame(int gameNumber) override;
    void appendToTerminal(const QString& text) override;
    bool askYesNo(const QString& question) override;
    int nextMovesRequestPause() override;
    bool isCurrentBoard(const BoardModel& board) const override;

signals:
    // A board was added at this index; the view makes its window and tab.
    void boardAdded(int index);
    // The view selects this board's tab and shows it alone.
    void boardSelected(int index);
    // Auto forward and continuous play of this board stop (a release).
    void boardReleased(int index);

private:
    BoardModel* ownGameBoard() const;
    BoardModel* boardWithNumber(int game) const;
    // The first board without a game of its own (game number below 0).
    BoardModel* firstFreeBoard() const;
    BoardModel* boardForRelease(int game) const;
    // The slave board of this master, if it has one.
    BoardModel* slaveOf(const BoardModel& master) const;
    void releaseBoard(BoardModel& board, bool clear);
    void followOnSlave(BoardModel& master, const GameLine& line);
    void select(BoardModel& board);

    BoardDocument& m_document;
    std::vector<std::unique_ptr<BoardModel>> m_boards;
    int m_nCurrent = -1;
    int m_nMovesRequestPause = 650;
};

} // namespace kel
