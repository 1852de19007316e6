#include "app/DocumentViews.h"

#include "server/terminal/KelView.h"

namespace kel {

void DocumentViews::addTerminal(CKelView* view)
{
    m_terminals.append(view);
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

void DocumentViews::ToBoardGame(int, QStringView) {}
void DocumentViews::ToBoardChat(int, QStringView) {}
void DocumentViews::CloseBoardGame(int, bool) {}

bool DocumentViews::FindBoardPlayers(int, QString&, QString&)
{
    return false;
}

void DocumentViews::toBoardStatusPlayers(QStringView, QStringView, QStringView, QStringView,
                                         QStringView)
{
}

void DocumentViews::toBoardStatusRow(QStringView, QStringView, QStringView) {}
void DocumentViews::releaseServerGames() {}
void DocumentViews::showFirstBoard() {}
void DocumentViews::stopAutoForward() {}

} // namespace kel
