#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// What the server link asks of the terminal, list-tab and board-tab views.
// Each operation stands for "every view of that kind"; the windows implement
// it, tests fake it. Texts are views into the line being handled: copy what
// you keep. Texts that the terminal or a chat area shows carry their own
// "\r\n"; list rows do not.
//
// Game numbers are the server's, or GameNumber::OwnGame for the board on which
// the user plays and GameNumber::LookedAt for the board that shows a
// looked-at position.
class ViewFanOut
{
public:
    virtual ~ViewFanOut() = default;

    // Terminal views.
    virtual void AppendToTerminal(QStringView text) = 0;
    virtual void clearTerminals() = 0;

    // List tab views. List indexes: 0 who, 1 user (IGS/WING layout), 2 games,
    // 3 results, 4 stored games, 9 user (layout of the other servers).
    virtual void ToListViews(int listIndex, QStringView line) = 0;
    virtual void ClearResultsList() = 0;
    // Selects tab 0..4 and shows that list, hiding the other four.
    virtual void showListTab(int listIndex) = 0;
    // Titles of the user list's columns 2, 3 and 8.
    virtual void setUserListTitles(const QString& column2, const QString& column3,
                                   const QString& column8) = 0;

    // Board tab views.
    virtual void ToBoardGame(int game, QStringView text) = 0;
    virtual void ToBoardChat(int game, QStringView text) = 0;
    virtual void CloseBoardGame(int game, bool clear) = 0;
    // Names of the two players of a game; false when no board shows it.
    virtual bool FindBoardPlayers(int game, QString& white, QString& black) = 0;
    // A board status listing: the pair of player lines (name, the word after
    // it, and the whole second line), then each board row with the pair's names.
    virtual void toBoardStatusPlayers(QStringView firstName, QStringView secondName,
                                      QStringView firstValue, QStringView secondValue,
                                      QStringView line) = 0;
    virtual void toBoardStatusRow(QStringView firstName, QStringView secondName,
                                  QStringView row) = 0;
    // Ends the game of every board whose game number is above 0, keeping its position.
    virtual void releaseServerGames() = 0;
    // Selects the first tab and shows the first board, hiding the others.
    virtual void showFirstBoard() = 0;
    // Switches the first board tab view's auto-forward off.
    virtual void stopAutoForward() = 0;
};

} // namespace kel
