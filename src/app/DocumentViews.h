#pragma once

#include "server/ViewFanOut.h"

#include <QList>
#include <QPointer>

class CKelView;

namespace kel {

// The document's views as the server link reaches them: every terminal view
// gets the terminal's text. The list-tab and board-tab views are not there
// yet; what is meant for them is dropped, and no board shows a game.
class DocumentViews : public ViewFanOut
{
public:
    void addTerminal(CKelView* view);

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
    void toBoardStatusPlayers(QStringView firstName, QStringView secondName,
                              QStringView firstValue, QStringView secondValue,
                              QStringView line) override;
    void toBoardStatusRow(QStringView firstName, QStringView secondName,
                          QStringView row) override;
    void releaseServerGames() override;
    void showFirstBoard() override;
    void stopAutoForward() override;

private:
    QList<QPointer<CKelView>> m_terminals;
};

} // namespace kel
