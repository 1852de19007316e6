#pragma once

#include "server/ViewFanOut.h"

#include <QList>
#include <QPointer>

#include <functional>

class CKelView;

namespace kel {

class BoardRegistry;

// The document's views as the server link reaches them: every terminal view
// gets the terminal's text, the boards get their games' lines and chat. The
// list-tab views are not there yet; what is meant for them is dropped, and so
// is everything for the boards until they are given.
class DocumentViews : public ViewFanOut
{
public:
    void addTerminal(CKelView* view);
    // The boards of the board-tab view, and how that view brings its first
    // board to the front; null to let go of them.
    void setBoards(BoardRegistry* boards, std::function<void()> showFirstBoard = {});

    void AppendToTerminal(QStringView text) override;
    void clearTerminals() override;

    void ToListViews(int listIndex, QStringView line) override;
    void ClearResultsList() override;
    void showListTab(int listIndex) override;
    void setUserListTitles(const QString& column2, const QString& column3,
                           const QString& column8) override;

    void ToBoardGame(int game, QStringView text) override;
    void ToBoardChat(int game, QStringView text) override;
    void CloseBoardGame(int game, bool clear) override;
    bool FindBoardPlayers(int game, QString& white, QString& black) override;
    void toBoardStatusPlayers(QStringView firstName, QStringView secondName, QStringView firstValue,
                              QStringView secondValue, QStringView line) override;
    void toBoardStatusRow(QStringView firstName, QStringView secondName, QStringView row) override;
    void releaseServerGames() override;
    void showFirstBoard() override;
    void stopAutoForward() override;

private:
    QList<QPointer<CKelView>> m_terminals;
    BoardRegistry* m_pBoards = nullptr;
    std::function<void()> m_showFirstBoard;
};

} // namespace kel
