#pragma once

#include "common/DocumentView.h"

#include <QList>

namespace kel {

// The document's views: every operation goes to each registered view in the
// order they were added. A view may leave, or others join, while an operation
// runs; it reaches those registered before it started and still there.
// What the server says for a window that no view shows (messages, statistics,
// the server's match requests) goes to the terminals instead, so that nothing
// is lost.
class ViewFanOut final : public DocumentView
{
public:
    ViewFanOut() = default;
    ~ViewFanOut() override;

    // Adds a view (once); it leaves when it is destroyed or removed.
    void addView(DocumentView& view);
    void removeView(DocumentView& view);
    int viewCount() const { return static_cast<int>(m_views.size()); }

    void AppendToTerminal(QStringView text) override;
    void clearTerminal() override;
    void serverPrompted() override;

    void ToListViews(ListKind list, QStringView line) override;
    void ClearResultsList() override;
    void showListTab(ListKind list) override;
    void setUserListTitles(const QString& column2, const QString& column3,
                           const QString& column8) override;

    void ToBoardGame(int game, QStringView text) override;
    void ToBoardChat(int game, QStringView text) override;
    void CloseBoardGame(int game, bool clear) override;
    // The first view that shows the game answers.
    bool FindBoardPlayers(int game, QString& white, QString& black) override;
    void toBoardStatusPlayers(QStringView firstName, QStringView secondName, QStringView firstValue,
                              QStringView secondValue, QStringView line) override;
    void toBoardStatusRow(QStringView firstName, QStringView secondName, QStringView row) override;
    void releaseServerGames() override;
    void showFirstBoard() override;
    void stopAutoForward() override;
    void setOwnGameKomi(QStringView line) override;
    void setGameCaption(int game, const QString& title) override;

    void createSessionWindows(bool igsStatistics) override;
    void destroySessionWindows() override;
    bool toMessages(QStringView text) override;
    void clearReceivedMessages() override;
    void showMessages() override;
    void openChat(const ChatOpening& opening) override;
    void changeChannel() override;
    bool addStatsLine(QStringView line) override;
    // Empty unless some view has a player in its field.
    bool statisticsPlayerEmpty() const override;
    void showStatistics() override;
    void showNotify(const QString& name) override;
    void showNotifyList() override;
    void notifySelectedOnLine() override;
    void notifyPlayerOnLine(const QString& name) override;
    void notifyPlayerNotOn(const QString& name) override;
    bool showMatchRequest(const QString& terms, MatchRequestKind kind) override;
    void recordMatchResult(const QString& opponent, MatchResult result) override;
    void showMatchRecord() override;

private:
    // Runs the operation on each view; true when any answered true.
    template <typename Operation>
    bool forEach(Operation operation) const;

    QList<DocumentView*> m_views;
};

} // namespace kel
