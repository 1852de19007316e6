#pragma once

#include "board/BoardHost.h"
#include "board/GameLine.h"
#include "common/DocumentView.h"
#include "server/ChatBoardSource.h"

#include <QHash>
#include <QObject>
#include <QStringView>

#include <memory>
#include <vector>

namespace kel {

class BoardModel;
class Prompter;

// The boards of the board-tab view, in tab order, and how server games find
// theirs: a game takes the board that shows it, else the first free board,
// else a new one while fewer than kMaxServerBoards were made for the server;
// beyond that its lines are dropped, with one notice in the terminal. Boards are never destroyed while the registry lives; they
// are released and reused. The registry is the view of the document that
// takes the server's lines for boards; they reach only boards that carry
// server games (found by game number) and the looked-at positions they make,
// never a slave, local, scratch or file board, whatever its number.
class BoardRegistry : public QObject, public BoardHost, public DocumentView, public ChatBoardSource
{
    Q_OBJECT

public:
    // The boards the server's lines may add (games and looked-at positions);
    // a person watches far fewer. The boards the user makes are not counted.
    static constexpr int kMaxServerBoards = 64;

    BoardRegistry(ServerLink& link, Prompter& prompter, QObject* parent = nullptr);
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
    // Releases the board at index with clearing: it becomes free. A local
    // game with a move, still played or finished, asks first.
    void recycle(int index);
    // Releases the board at index, keeping its position.
    void release(int index);

    // --- the server's game lines and texts for boards
    void ToBoardGame(int game, QStringView text) override;
    void ToBoardChat(int game, QStringView text) override;
    void CloseBoardGame(int game, bool clear) override;
    bool FindBoardPlayers(int game, QString& white, QString& black) override;
    // Board display: the two player lines ("name rank ..."), then its rows.
    void toBoardStatusPlayers(QStringView white, QStringView black, QStringView whiteRank,
                              QStringView blackRank, QStringView blackLine) override;
    void toBoardStatusRow(QStringView white, QStringView black, QStringView row) override;
    // The caption a game's board gives the main window: the product name and the game's title.
    void setGameCaption(int game, const QString& title) override;
    // The komi line of the user's own game: the fifth word is the komi.
    void setOwnGameKomi(QStringView line) override;
    // Releases every board with a server game, keeping its position.
    void releaseServerGames() override;
    // Clears the boards whose game has ended and those of local games still
    // played (the program ends); false when the user chose to keep a
    // modified board (closing must not go on).
    bool clearFinishedBoards();

    // --- for the boards
    ServerLink& link() const override { return m_link; }
    int nextMovesRequestPause() override;
    bool isCurrentBoard(const BoardModel& board) const override;

    // --- for the chat window: the board of the current tab
    ChatBoard currentChatBoard() const override;

signals:
    // A board was added at this index; the view makes its window and tab.
    void boardAdded(int index);
    // The view selects this board's tab and shows it alone.
    void boardSelected(int index);
    // Auto forward and continuous play of this board stop (a release).
    void boardReleased(int index);

private:
    // The board of a server game: GameNumber::OwnGame or the server's number.
    BoardModel* serverBoard(int game) const;
    BoardModel* ownGameBoard() const;
    // The first board without a game of its own (game number below 0).
    BoardModel* firstFreeBoard() const;
    // A board for what the server shows next (named by what): a free board,
    // else a new one within kMaxServerBoards; else none, and the terminal
    // says so once until a board is found again.
    BoardModel* boardForServer(const QString& what);
    // Keeps m_serverGames in step with what the board carries.
    void fileServerGame(BoardModel& board, int previousGame);
    // The slave board of this master, if it has one.
    BoardModel* slaveOf(const BoardModel& master) const;
    void releaseBoard(BoardModel& board, bool clear);
    void followOnSlave(BoardModel& master, const GameLine& line);
    void select(BoardModel& board);

    ServerLink& m_link;
    Prompter& m_prompter;
    std::vector<std::unique_ptr<BoardModel>> m_boards;
    // The boards that carry server games, by game number.
    QHash<int, BoardModel*> m_serverGames;
    int m_nServerBoardsMade = 0;
    bool m_bServerBoardsFullShown = false;
    int m_nCurrent = -1;
    int m_nMovesRequestPause = 650;
};

} // namespace kel
