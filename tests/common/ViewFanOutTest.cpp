// The document's fan-out to its views: order, views that come and go while
// it runs, and the terminal taking what no window shows.

#include "common/ViewFanOut.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kel {
namespace {

// A view that logs, under its name, the few operations these tests use.
struct NamedView : DocumentView
{
    // The log is the test's own list, held by reference and shared by the views of that test, so
    // the entries of several views stay in one sequence and their order can be compared. The list
    // has to be declared before the views and outlive them.
    NamedView(QString viewName, QStringList& eventLog) : name(std::move(viewName)), log(eventLog) {}

    void AppendToTerminal(QStringView text) override { log << name + u':' + text.toString(); }
    void ToBoardChat(int game, QStringView text) override
    {
        // The entry is written before the hook runs, so a hook that destroys or adds views cannot
        // disturb the record of this delivery.
        log << name + QStringLiteral(":chat %1 ").arg(game) + text.toString();
        if (duringChat)
            duringChat();
    }
    // The names are written only on a match. A view asked for another game returns false and
    // leaves the caller's strings as they were, but the question is still logged, which shows how
    // far a search went.
    bool FindBoardPlayers(int game, QString& white, QString& black) override
    {
        log << name + QStringLiteral(":find %1").arg(game);
        if (game != knownGame)
            return false;
        white = name + QStringLiteral("-white");
        black = name + QStringLiteral("-black");
        return true;
    }
    bool toMessages(QStringView text) override
    {
        // The offer is logged whatever the answer is; the return value alone tells the fan-out
        // whether the text still needs another place.
        log << name + QStringLiteral(":messages ") + text.toString();
        return showsMessages;
    }
    // Not logged, so the tests can ask it at any time without changing the expected list.
    bool statisticsPlayerEmpty() const override { return playerEmpty; }

    QString name;
    QStringList& log;
    // A view left at the default answers only for game 0, which no test here asks about.
    int knownGame = 0;
    bool showsMessages = false;
    bool playerEmpty = true;
    // Run inside ToBoardChat while the fan-out is still going through its views; empty means
    // nothing extra happens.
    std::function<void()> duringChat;
};

TEST(ViewFanOut, EveryViewInTheOrderAddedAndEachOnce)
{
    QStringList log;
    ViewFanOut views;
    NamedView first(QStringLiteral("first"), log);
    NamedView second(QStringLiteral("second"), log);
    views.addView(first);
    views.addView(second);
    views.addView(first); // already there
    views.AppendToTerminal(u"hello");
    // A second entry for "first" would appear here if the repeated addView had queued the view
    // again or moved it behind "second".
    EXPECT_EQ(log, QStringList({"first:hello", "second:hello"}));
    EXPECT_EQ(views.viewCount(), 2);
}

// Covers both ways out: "gone" is destroyed at the end of its block while still registered, and
// "removed" is taken out while it is still alive. Only "kept" may receive the text.
TEST(ViewFanOut, AViewLeavesWhenDestroyedOrRemoved)
{
    QStringList log;
    ViewFanOut views;
    NamedView kept(QStringLiteral("kept"), log);
    views.addView(kept);
    {
        NamedView gone(QStringLiteral("gone"), log);
        views.addView(gone);
    }
    NamedView removed(QStringLiteral("removed"), log);
    views.addView(removed);
    views.removeView(removed);
    views.AppendToTerminal(u"x");
    EXPECT_EQ(log, QStringList({"kept:x"}));
}

TEST(ViewFanOut, ViewsOutliveTheFanOut)
{
    QStringList log;
    NamedView view(QStringLiteral("view"), log);
    auto views = std::make_unique<ViewFanOut>();
    views->addView(view);
    views.reset(); // the view must not reach back into it when it goes
    // The view is declared before this fan-out and so is destroyed after it. The same view is thus
    // tied to two fan-outs in turn and outlives both, and joining the second must work after the
    // first has gone.
    ViewFanOut other;
    other.addView(view);
    other.AppendToTerminal(u"y");
    EXPECT_EQ(log, QStringList({"view:y"}));
}

TEST(ViewFanOut, ViewsLeavingOrJoiningDuringAnOperation)
{
    QStringList log;
    ViewFanOut views;
    NamedView first(QStringLiteral("first"), log);
    // Held by pointer so that the hook can destroy it in the middle of a delivery.
    auto second = std::make_unique<NamedView>(QStringLiteral("second"), log);
    NamedView late(QStringLiteral("late"), log);
    views.addView(first);
    views.addView(*second);
    // The first view's handler destroys the second and adds a third: the
    // second is not reached, the third only from the next operation on.
    first.duringChat = [&] {
        second.reset();
        views.addView(late);
        first.duringChat = nullptr;
    };
    views.ToBoardChat(7, u"a");
    views.ToBoardChat(7, u"b");
    // For "a" only "first" is logged, since "second" is gone before its turn and "late" joined too
    // late. For "b" the remaining two are reached in the order they were added.
    EXPECT_EQ(log, QStringList({"first:chat 7 a", "first:chat 7 b", "late:chat 7 b"}));
}

TEST(ViewFanOut, TheFirstViewThatShowsAGameNamesItsPlayers)
{
    QStringList log;
    ViewFanOut views;
    NamedView first(QStringLiteral("first"), log);
    NamedView second(QStringLiteral("second"), log);
    NamedView third(QStringLiteral("third"), log);
    // Two views know game 12, so the result shows which of them wins: "second", as the earlier one
    // added.
    second.knownGame = third.knownGame = 12;
    views.addView(first);
    views.addView(second);
    views.addView(third);
    QString white, black;
    EXPECT_TRUE(views.FindBoardPlayers(12, white, black));
    EXPECT_EQ(white, QStringLiteral("second-white"));
    EXPECT_EQ(black, QStringLiteral("second-black"));
    // There is no "third:find 12", so the search stops at the first view that answers true. The
    // check comes before game 13 is asked, because that call adds entries of its own.
    EXPECT_EQ(log, QStringList({"first:find 12", "second:find 12"}));
    EXPECT_FALSE(views.FindBoardPlayers(13, white, black));
}

TEST(ViewFanOut, WhatNoWindowShowsGoesToTheTerminal)
{
    QStringList log;
    ViewFanOut views;
    NamedView terminal(QStringLiteral("terminal"), log);
    views.addView(terminal);

    // The text already ends in a line break and must reach the terminal unchanged. The statistics
    // line below has none, and the expected entry shows one added.
    views.toMessages(u"kestrel: hi\r\n");
    views.addStatsLine(u"Player:      ashwood");
    views.showMatchRequest(QStringLiteral("kestrel B 19 10 10 25"), MatchRequestKind::ServerProposal);
    views.showMatchRequest(QStringLiteral("kestrel W 9 5 5 25"), MatchRequestKind::ServerAutomatch);
    // The user's own request opens the window or nothing.
    views.showMatchRequest(QStringLiteral("kestrel B 19 90 0 25"), MatchRequestKind::OwnMatch);
    // The message appears twice because it is first offered through toMessages and, after the
    // refusal, sent through AppendToTerminal. The two server requests gain a prefix and a line
    // break; the own request leaves no entry at all.
    EXPECT_EQ(log,
              QStringList({"terminal:messages kestrel: hi\r\n", "terminal:kestrel: hi\r\n",
                           "terminal:Player:      ashwood\r\n", "terminal:Match request: kestrel B 19 10 10 25\r\n",
                           "terminal:Match request: kestrel W 9 5 5 25\r\n"}));

    // Same view, now accepting messages: the offer is the single entry, so the terminal does not
    // repeat what a window has shown.
    log.clear();
    terminal.showsMessages = true;
    views.toMessages(u"kestrel: again\r\n");
    EXPECT_EQ(log, QStringList({"terminal:messages kestrel: again\r\n"}));
}

TEST(ViewFanOut, TheStatisticsPlayerIsEmptyUnlessSomeViewHasOne)
{
    QStringList log;
    ViewFanOut views;
    // With no views at all the answer is still "empty".
    EXPECT_TRUE(views.statisticsPlayerEmpty());
    NamedView first(QStringLiteral("first"), log);
    NamedView second(QStringLiteral("second"), log);
    views.addView(first);
    views.addView(second);
    EXPECT_TRUE(views.statisticsPlayerEmpty());
    // The later view is the one changed, so an answer taken from the first view alone would fail
    // here.
    second.playerEmpty = false;
    EXPECT_FALSE(views.statisticsPlayerEmpty());
}

} // namespace
} // namespace kel
