/*
 * Relays the document's output to whatever views exist at the moment. Terminal text goes to each
 * added terminal that is still alive, in the order they were added. Board calls go to the one
 * registry given to setBoards() and do nothing while it is null, whereas the list-tab calls have
 * empty bodies. The registry is held as a plain pointer, so setBoards(nullptr) must come before it
 * is destroyed.
 */
#include "app/DocumentViews.h"

#include "board/BoardRegistry.h"
#include "server/terminal/KelView.h"

namespace kel {

void DocumentViews::addTerminal(CKelView* view)
{
    // The list holds guarded pointers: a destroyed view leaves a null entry that the loops skip,
    // so views need not sign off.
    m_terminals.append(view);
}

void DocumentViews::setBoards(BoardRegistry* boards, std::function<void()> showFirstBoard)
{
    // Both members are replaced together, so setBoards(nullptr) also empties the callback through
    // its default argument.
    m_pBoards = boards;
    m_showFirstBoard = std::move(showFirstBoard);
}

void DocumentViews::AppendToTerminal(QStringView text)
{
    for (const QPointer<CKelView>& view : std::as_const(m_terminals)) {
        if (view)
            view->AppendText(text);
    }
}

void DocumentViews::clearTerminals()
{
    for (const QPointer<CKelView>& view : std::as_const(m_terminals)) {
        if (view)
            view->OnClearWindow();
    }
}

void DocumentViews::ToListViews(int, QStringView) {}
void DocumentViews::ClearResultsList() {}
void DocumentViews::showListTab(int) {}
void DocumentViews::setUserListTitles(const QString&, const QString&, const QString&) {}

void DocumentViews::ToBoardGame(int game, QStringView text)
{
    if (m_pBoards)
        m_pBoards->ToBoardGame(game, text);
}

void DocumentViews::ToBoardChat(int game, QStringView text)
{
    if (m_pBoards)
        m_pBoards->ToBoardChat(game, text);
}

void DocumentViews::CloseBoardGame(int game, bool clear)
{
    if (m_pBoards)
        m_pBoards->CloseBoardGame(game, clear);
}

bool DocumentViews::FindBoardPlayers(int game, QString& white, QString& black)
{
    // Without boards the answer is false and both names stay as the caller passed them.
    return m_pBoards && m_pBoards->FindBoardPlayers(game, white, black);
}

void DocumentViews::toBoardStatusPlayers(QStringView firstName, QStringView secondName,
                                         QStringView firstValue, QStringView secondValue,
                                         QStringView line)
{
    if (m_pBoards)
        m_pBoards->toBoardStatusPlayers(firstName, secondName, firstValue, secondValue, line);
}

void DocumentViews::toBoardStatusRow(QStringView firstName, QStringView secondName, QStringView row)
{
    if (m_pBoards)
        m_pBoards->toBoardStatusRow(firstName, secondName, row);
}

void DocumentViews::releaseServerGames()
{
    if (m_pBoards)
        m_pBoards->releaseServerGames();
}

void DocumentViews::showFirstBoard()
{
    if (m_showFirstBoard)
        m_showFirstBoard();
}

// The board holder has no auto forward; the board-tab view that brings it
// takes this over.
void DocumentViews::stopAutoForward() {}

} // namespace kel
