/*
 * Passes each call about the document on to the registered views, in the order they were added.
 * The list of views and each view's back pointer change together, so either side can be destroyed
 * first. The forwarding methods go through forEach, which lets views come and go during a call and
 * reports whether one of them answered true. Where no view showed a text that must not get lost,
 * it goes to the terminal instead.
 */
#include "common/ViewFanOut.h"

#include <QCoreApplication>

namespace kel {

DocumentView::~DocumentView()
{
    if (m_pFanOut)
        m_pFanOut->removeView(*this);
}

// The views are not owned here. Clearing their back pointers keeps a view that lives longer from
// calling removeView on a destroyed fan-out.
ViewFanOut::~ViewFanOut()
{
    for (DocumentView* view : std::as_const(m_views))
        view->m_pFanOut = nullptr;
}

// A view is in at most one fan-out and at most once in its list; adding it again changes nothing.
void ViewFanOut::addView(DocumentView& view)
{
    if (view.m_pFanOut == this)
        return;
    // This must come before the new pointer is set, because removeView clears it. In the other
    // order the view would stay listed without a back pointer, and its destructor would not take
    // it out.
    if (view.m_pFanOut)
        view.m_pFanOut->removeView(view);
    view.m_pFanOut = this;
    m_views.append(&view);
}

// A view that is not in this list keeps its pointer, which may belong to another fan-out.
void ViewFanOut::removeView(DocumentView& view)
{
    if (m_views.removeOne(&view))
        view.m_pFanOut = nullptr;
}

// Runs the operation on each view and returns true when at least one answered true. An operation
// without a bool result always gives false.
template <typename Operation>
bool ViewFanOut::forEach(Operation operation) const
{
    bool any = false;
    // Handlers may add or remove views, so the walk uses a copy; a view added meanwhile is first
    // told at the next call.
    const QList<DocumentView*> views = m_views;
    for (DocumentView* view : views) {
        // A view removed by an earlier handler may already be destroyed. Only its address is
        // compared here, before anything is called on it.
        if (!m_views.contains(view))
            continue;
        // The operation stands left of || so that later views are still called after one has
        // answered true.
        if constexpr (std::is_same_v<decltype(operation(*view)), bool>)
            any = operation(*view) || any;
        else
            operation(*view);
    }
    return any;
}

void ViewFanOut::AppendToTerminal(QStringView text)
{
    forEach([&](DocumentView& v) { v.AppendToTerminal(text); });
}

void ViewFanOut::clearTerminal()
{
    forEach([](DocumentView& v) { v.clearTerminal(); });
}

void ViewFanOut::serverPrompted()
{
    forEach([](DocumentView& v) { v.serverPrompted(); });
}

void ViewFanOut::ToListViews(ListKind list, QStringView line)
{
    forEach([&](DocumentView& v) { v.ToListViews(list, line); });
}

void ViewFanOut::ClearResultsList()
{
    forEach([](DocumentView& v) { v.ClearResultsList(); });
}

void ViewFanOut::showListTab(ListKind list)
{
    forEach([&](DocumentView& v) { v.showListTab(list); });
}

void ViewFanOut::setUserListTitles(const QString& column2, const QString& column3,
                                   const QString& column8)
{
    forEach([&](DocumentView& v) { v.setUserListTitles(column2, column3, column8); });
}

void ViewFanOut::ToBoardGame(int game, QStringView text)
{
    forEach([&](DocumentView& v) { v.ToBoardGame(game, text); });
}

void ViewFanOut::ToBoardChat(int game, QStringView text)
{
    forEach([&](DocumentView& v) { v.ToBoardChat(game, text); });
}

void ViewFanOut::CloseBoardGame(int game, bool clear)
{
    forEach([&](DocumentView& v) { v.CloseBoardGame(game, clear); });
}

bool ViewFanOut::FindBoardPlayers(int game, QString& white, QString& black)
{
    bool found = false;
    forEach([&](DocumentView& v) {
        // The first view that knows the game wins; later ones are not asked, so they cannot
        // overwrite the names.
        if (!found)
            found = v.FindBoardPlayers(game, white, black);
    });
    return found;
}

void ViewFanOut::toBoardStatusPlayers(QStringView firstName, QStringView secondName,
                                      QStringView firstValue, QStringView secondValue,
                                      QStringView line)
{
    forEach([&](DocumentView& v) {
        v.toBoardStatusPlayers(firstName, secondName, firstValue, secondValue, line);
    });
}

void ViewFanOut::toBoardStatusRow(QStringView firstName, QStringView secondName, QStringView row)
{
    forEach([&](DocumentView& v) { v.toBoardStatusRow(firstName, secondName, row); });
}

void ViewFanOut::releaseServerGames()
{
    forEach([](DocumentView& v) { v.releaseServerGames(); });
}

void ViewFanOut::showFirstBoard()
{
    forEach([](DocumentView& v) { v.showFirstBoard(); });
}

void ViewFanOut::stopAutoForward()
{
    forEach([](DocumentView& v) { v.stopAutoForward(); });
}

void ViewFanOut::setOwnGameKomi(QStringView line)
{
    forEach([&](DocumentView& v) { v.setOwnGameKomi(line); });
}

void ViewFanOut::setGameCaption(int game, const QString& title)
{
    forEach([&](DocumentView& v) { v.setGameCaption(game, title); });
}

void ViewFanOut::createSessionWindows(bool igsStatistics)
{
    forEach([&](DocumentView& v) { v.createSessionWindows(igsStatistics); });
}

void ViewFanOut::destroySessionWindows()
{
    forEach([](DocumentView& v) { v.destroySessionWindows(); });
}

bool ViewFanOut::toMessages(QStringView text)
{
    // The text already ends in "\r\n", so it goes to the terminal unchanged.
    if (!forEach([&](DocumentView& v) { return v.toMessages(text); }))
        AppendToTerminal(text);
    return true;
}

void ViewFanOut::clearReceivedMessages()
{
    forEach([](DocumentView& v) { v.clearReceivedMessages(); });
}

void ViewFanOut::showMessages()
{
    forEach([](DocumentView& v) { v.showMessages(); });
}

void ViewFanOut::openChat(const ChatOpening& opening)
{
    forEach([&](DocumentView& v) { v.openChat(opening); });
}

void ViewFanOut::changeChannel()
{
    forEach([](DocumentView& v) { v.changeChannel(); });
}

bool ViewFanOut::addStatsLine(QStringView line)
{
    // A stats line comes without a line end, which the terminal needs.
    if (!forEach([&](DocumentView& v) { return v.addStatsLine(line); }))
        AppendToTerminal(line.toString() + QLatin1String("\r\n"));
    return true;
}

bool ViewFanOut::statisticsPlayerEmpty() const
{
    // One view with a filled player field makes this false; with no views, or only views that keep
    // the default answer, it is true.
    return !forEach([](DocumentView& v) { return !v.statisticsPlayerEmpty(); });
}

void ViewFanOut::showStatistics()
{
    forEach([](DocumentView& v) { v.showStatistics(); });
}

void ViewFanOut::showNotify(const QString& name)
{
    forEach([&](DocumentView& v) { v.showNotify(name); });
}

void ViewFanOut::showNotifyList()
{
    forEach([](DocumentView& v) { v.showNotifyList(); });
}

void ViewFanOut::notifySelectedOnLine()
{
    forEach([](DocumentView& v) { v.notifySelectedOnLine(); });
}

void ViewFanOut::notifyPlayerOnLine(const QString& name)
{
    forEach([&](DocumentView& v) { v.notifyPlayerOnLine(name); });
}

void ViewFanOut::notifyPlayerNotOn(const QString& name)
{
    forEach([&](DocumentView& v) { v.notifyPlayerNotOn(name); });
}

bool ViewFanOut::showMatchRequest(const QString& terms, MatchRequestKind kind)
{
    const bool fromServer =
        kind == MatchRequestKind::ServerProposal || kind == MatchRequestKind::ServerAutomatch;
    // The views are asked first in either case. An unshown ServerProposal still reaches the user
    // as a terminal line, while an unshown OwnMatch leaves no text.
    if (!forEach([&](DocumentView& v) { return v.showMatchRequest(terms, kind); }) && fromServer)
        AppendToTerminal(
            QCoreApplication::translate("kel::ViewFanOut", "Match request: %1\r\n").arg(terms));
    return true;
}

void ViewFanOut::recordMatchResult(const QString& opponent, MatchResult result)
{
    forEach([&](DocumentView& v) { v.recordMatchResult(opponent, result); });
}

void ViewFanOut::showMatchRecord()
{
    forEach([](DocumentView& v) { v.showMatchRecord(); });
}

} // namespace kel
