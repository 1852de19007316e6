#pragma once

#include "common/ChatOpening.h"
#include "common/ListKind.h"
#include "common/MatchRequestKind.h"
#include "common/MatchResult.h"

#include <QString>
#include <QStringView>

namespace kel {

class ViewFanOut;

// A window that shows part of the document: a terminal, a list tab view, the
// board tab view, the session's modeless windows. It registers with the
// document's fan-out and overrides what it shows; whatever else it is told
// it passes over, so a window that does not exist yet is simply not there.
//
// Texts are views into the line being handled: copy what you keep. Texts
// that a terminal or a chat area shows carry their own "\r\n"; list rows do
// not. Game numbers are the server's, or GameNumber::OwnGame for the board on
// which the user plays and GameNumber::LookComment for a looked-at position.
class DocumentView
{
public:
    DocumentView() = default;
    DocumentView(const DocumentView&) = delete;
    DocumentView& operator=(const DocumentView&) = delete;
    // Leaves the fan-out it was added to.
    virtual ~DocumentView();

    // --- terminals
    virtual void AppendToTerminal(QStringView /*text*/) {}
    virtual void clearTerminal() {}

    // A prompt line: the server has said all it had to say for now (the
    // rows of a list are over, a reply is complete).
    virtual void serverPrompted() {}

    // --- list tab views
    virtual void ToListViews(ListKind /*list*/, QStringView /*line*/) {}
    virtual void ClearResultsList() {}
    // Selects the tab of a list (one of the first five) and shows that list.
    virtual void showListTab(ListKind /*list*/) {}
    // Titles of the user list's columns 2, 3 and 8.
    virtual void setUserListTitles(const QString& /*column2*/, const QString& /*column3*/,
                                   const QString& /*column8*/)
    {
    }

    // --- board tab views
    virtual void ToBoardGame(int /*game*/, QStringView /*text*/) {}
    virtual void ToBoardChat(int /*game*/, QStringView /*text*/) {}
    virtual void CloseBoardGame(int /*game*/, bool /*clear*/) {}
    // Names of the two players of a game; false when this view shows no such game.
    virtual bool FindBoardPlayers(int /*game*/, QString& /*white*/, QString& /*black*/)
    {
        return false;
    }
    // A board status listing: the pair of player lines (name, the word after
    // it, and the whole second line), then each board row with the pair's names.
    virtual void toBoardStatusPlayers(QStringView /*firstName*/, QStringView /*secondName*/,
                                      QStringView /*firstValue*/, QStringView /*secondValue*/,
                                      QStringView /*line*/)
    {
    }
    virtual void toBoardStatusRow(QStringView /*firstName*/, QStringView /*secondName*/,
                                  QStringView /*row*/)
    {
    }
    // Ends the game of every board with a server game, keeping its position.
    virtual void releaseServerGames() {}
    // Selects the first tab and shows the first board, hiding the others.
    virtual void showFirstBoard() {}
    virtual void stopAutoForward() {}
    // The komi line of the user's own game ("Set the komi to 6.5": the fifth
    // word is the komi), and the caption of the board of a game.
    virtual void setOwnGameKomi(QStringView /*line*/) {}
    virtual void setGameCaption(int /*game*/, const QString& /*title*/) {}

    // --- the session's modeless windows, made at each log-in and destroyed
    // when its connection closes. The operations that answer true when the
    // view showed the text let the caller show it elsewhere otherwise.
    // The statistics window in the IGS/WING layout when igsStatistics.
    virtual void createSessionWindows(bool /*igsStatistics*/) {}
    virtual void destroySessionWindows() {}
    // Messages window: appends a text (ending in "\r\n") and shows itself.
    virtual bool toMessages(QStringView /*text*/) { return false; }
    virtual void clearReceivedMessages() {}
    virtual void showMessages() {}
    // Chat window: set up as described and shown; the channel dialog.
    virtual void openChat(const ChatOpening& /*opening*/) {}
    virtual void changeChannel() {}
    // Statistics window: one line of a stats reply (the window shows itself).
    virtual bool addStatsLine(QStringView /*line*/) { return false; }
    // Whether its player field is empty (no window: empty).
    virtual bool statisticsPlayerEmpty() const { return true; }
    virtual void showStatistics() {}
    // Notify window: a name into its field; the whole list; its selected
    // entry is on line; a listed player's row becomes "On Line" (the window
    // shows itself) or "Not On".
    virtual void showNotify(const QString& /*name*/) {}
    virtual void showNotifyList() {}
    virtual void notifySelectedOnLine() {}
    virtual void notifyPlayerOnLine(const QString& /*name*/) {}
    virtual void notifyPlayerNotOn(const QString& /*name*/) {}
    // Match request window: filled from a terms text (opponent, colour, size,
    // time, byo-yomi time, byo-yomi stones) and shown.
    virtual bool showMatchRequest(const QString& /*terms*/, MatchRequestKind /*kind*/)
    {
        return false;
    }
    // Match record: counts a result against that opponent and saves the file.
    virtual void recordMatchResult(const QString& /*opponent*/, MatchResult /*result*/) {}
    virtual void showMatchRecord() {}

private:
    friend class ViewFanOut;
    ViewFanOut* m_pFanOut = nullptr;
};

} // namespace kel
