// The plain holder of board windows: one tab per board, and only the board
// in front talks to the main window.
#include "board/BoardBitmaps.h"
#include "board/BoardHolder.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"

#include "FakeBoardHost.h"
#include "RecordFakes.h"
#include "WindowFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// Members are constructed in declaration order, so the host and the fakes exist before the boards
// and the holder that are built from them. Destruction runs in reverse, which takes the holder
// down before the boards it shows.
struct Holder
{
    test::FakeBoardHost host;
    test::FakePrompter prompter;
    test::FakeArgumentPrompter argument;
    test::RecordingSink sink;
    test::RecordingSound sound;
    BoardBitmaps bitmaps;
    BoardModel first{host};
    BoardModel second{host};
    BoardHolder holder{BoardServices{host, prompter, argument, sink, sound, bitmaps}};

    Holder()
    {
        holder.resize(500, 600);
        holder.addBoard(first);
        holder.addBoard(second);
        holder.show();
    }
};

} // namespace

TEST(BoardHolder, OneTabPerBoardFollowingItsTabText)
{
    Holder t;
    ASSERT_EQ(t.holder.count(), 2);
    EXPECT_EQ(t.holder.tabText(0), QStringLiteral("#    0"));
    EXPECT_EQ(&t.holder.boardWindow(1)->board(), &t.second);
    EXPECT_EQ(t.holder.windowOf(t.second), t.holder.boardWindow(1));

    // The number is set directly on the board, so the tab text is not expected to change until the
    // header line below is applied. The number is padded to four places: 57 gives two blanks
    // before it.
    t.second.m_nGameNumber = 57;
    t.host.user = QStringLiteral("carol");
    t.second.applyGameLine(QStringLiteral("I: alice (0 600 -1) vs bob (0 600 -1)"));
    EXPECT_EQ(t.holder.tabText(1), QStringLiteral("#  57"));
    EXPECT_EQ(t.holder.tabText(0), QStringLiteral("#    0"));

    EXPECT_TRUE(t.holder.isCurrent(t.first));
    t.holder.showBoard(t.second);
    EXPECT_TRUE(t.holder.isCurrent(t.second));
    EXPECT_EQ(t.holder.currentBoardWindow(), t.holder.boardWindow(1));
}

TEST(BoardHolder, OnlyTheBoardInFrontReachesTheMainWindow)
{
    Holder t;
    QSignalSpy panes(&t.holder, &BoardHolder::statusPaneChanged);
    QSignalSpy info(&t.holder, &BoardHolder::matchInfoChanged);
    QSignalSpy captions(&t.holder, &BoardHolder::captionChanged);

    // Writing the field directly leaves the holder untold. The announcement then comes from the
    // window behind, and the holder has to swallow it, since the main window would otherwise show
    // the caption of a board that is not in front.
    t.second.m_strCaption = QStringLiteral("Kelvara [second]");
    t.holder.boardWindow(1)->announceToFrame();
    EXPECT_TRUE(panes.isEmpty());
    EXPECT_TRUE(captions.isEmpty());

    // Selecting a tab shows all of that board at once.
    t.holder.setCurrentIndex(1);
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Kelvara [second]"));
    // The spy has been listening since before the announcement from the window behind, so the
    // count of four also fails if match info leaked through at that point.
    EXPECT_EQ(info.size(), 4);
    EXPECT_FALSE(panes.isEmpty());
}

TEST(BoardHolder, FollowsTheBoardRegistry)
{
    test::FakeBoardHost document;
    document.user = QStringLiteral("carol");
    BoardRegistry registry(document);
    // This board exists before the holder starts to follow the registry, so follow() must make
    // tabs for boards already there and not merely for later ones.
    registry.addBoard();
    test::FakePrompter prompter;
    test::FakeArgumentPrompter argument;
    test::RecordingSink sink;
    test::RecordingSound sound;
    BoardBitmaps bitmaps;
    BoardHolder holder(BoardServices{registry, prompter, argument, sink, sound, bitmaps});
    holder.follow(registry);
    ASSERT_EQ(holder.count(), 1);
    EXPECT_EQ(registry.currentIndex(), 0);

    // A game line for a second game takes a new board, whose tab comes to the front.
    registry.ToBoardGame(12, u"I: alice (0 600 -1) vs bob (0 600 -1)");
    // Game 12 took the free board, which left the count at 1. Game 57 finds no free board, so the
    // registry adds one and the holder a tab.
    registry.ToBoardGame(57, u"I: dave (0 600 -1) vs erin (0 600 -1)");
    ASSERT_EQ(holder.count(), 2);
    EXPECT_EQ(holder.currentIndex(), 1);
    EXPECT_EQ(holder.tabText(1), QStringLiteral("#  57"));
    EXPECT_EQ(&holder.boardWindow(1)->board(), &registry.board(1));

    // The selection also travels the other way: a tab chosen in the holder becomes the registry's
    // current board.
    holder.setCurrentIndex(0);
    EXPECT_EQ(registry.currentIndex(), 0);
    EXPECT_TRUE(registry.isCurrentBoard(registry.board(0)));
}
