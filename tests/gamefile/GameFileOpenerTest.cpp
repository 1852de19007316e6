/*
 * Opens real SGF files through openGameFile() into a board registry backed by a fake host, then
 * checks which board took the game and what the user was told. A free board is filled, while a
 * board in use is left alone and another one is added. Messages to the user collect in the host's
 * list of questions, so an empty list means that the file opened without remark.
 */
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/FakeBoardHost.h"
#include "gamefile/GameFileOpener.h"
#include "support/TestData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kel {
namespace {

// The registry holds on to the document it is built with, so document must stay declared first: it
// is then constructed before the registry and destroyed after it.
struct Boards
{
    test::FakeBoardHost document;
    BoardRegistry registry{document.serverLink, document};

    bool open(const QString& name)
    {
        return openGameFile(registry, document, test::dataPath(QStringLiteral("sgf/") + name), "EUC-KR");
    }
};

TEST(GameFileOpener, AFileOpensIntoAFreeBoardShownAtItsStart)
{
    Boards boards;
    BoardModel& first = boards.registry.addBoard();
    // The spies are attached before the file is opened, because they record only signals sent
    // after their construction.
    QSignalSpy tips(&first, &BoardModel::titleToolTipChanged);
    QSignalSpy kibitz(&first, &BoardModel::kibitzAppended);
    ASSERT_TRUE(boards.open(QStringLiteral("igs-pandanet-handicap2.sgf")));
    EXPECT_TRUE(boards.document.questions.isEmpty());

    EXPECT_EQ(first.kind(), BoardKind::File);
    EXPECT_EQ(first.gameNumber(), GameNumber::NoGame);
    const QString path = test::dataPath(QStringLiteral("sgf/igs-pandanet-handicap2.sgf"));
    EXPECT_EQ(first.fileName(), path);
    EXPECT_EQ(first.caption(), QStringLiteral("player1-player2(B) IGS")); // its GN
    EXPECT_EQ(first.title(), QStringLiteral("player1 vs player2"));
    // Checked with ASSERT because the next line indexes the list. The tool tip must be announced
    // once for the whole load.
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips[0][0].toString(), QStringLiteral("player1(11k+) vs player2(12k)"));
    // Handicap 2: the two stones stand, White is to play the first move.
    EXPECT_EQ(first.record().handicap(), 2);
    // The board stands at 3 of 3 + 204 = 207, so the 204 moves of the game still lie ahead of the
    // position shown.
    EXPECT_EQ(first.record().shownMove(), 3);
    EXPECT_EQ(first.record().moveCount(), 3 + 204);
    // Filling the board from a file must not count as a change by the user.
    EXPECT_FALSE(first.record().isModified());
    EXPECT_TRUE(first.hasUnkeptFileParts()); // clocks on every move
    ASSERT_FALSE(kibitz.isEmpty());
    EXPECT_EQ(kibitz[0][0].toString(), QStringLiteral("EVENT:  Internet Go Server game: player1 vs player2 \r\n"));
}

TEST(GameFileOpener, ABoardInUseIsNotTakenAndARefusedFileTakesNone)
{
    Boards boards;
    BoardModel& scratch = boards.registry.addBoard();
    scratch.becomeScratch();
    ASSERT_TRUE(boards.open(QStringLiteral("handicap7-gogui-passes-no-size.sgf")));
    EXPECT_EQ(scratch.kind(), BoardKind::Scratch);
    ASSERT_EQ(boards.registry.count(), 2);
    const BoardModel& file = boards.registry.board(1);
    EXPECT_EQ(file.kind(), BoardKind::File);
    // Without GN the caption names the file.
    EXPECT_EQ(file.caption(), BoardModel::productName() + QStringLiteral(" (") + file.fileName() + u')');
    // The added board also becomes the current one, so the user sees the file just opened.
    EXPECT_EQ(boards.registry.currentIndex(), 1);

    EXPECT_FALSE(boards.open(QStringLiteral("board-25x25-single-move.sgf")));
    // The count stays at 2: the refusal is settled without leaving an extra board behind.
    EXPECT_EQ(boards.registry.count(), 2);
    ASSERT_EQ(boards.document.questions.size(), 1);
    EXPECT_TRUE(boards.document.questions[0].startsWith(QStringLiteral("Failed to load the file\n\n")));
}

TEST(GameFileOpener, WhatWasSkippedIsToldAfterTheGameIsShown)
{
    Boards boards;
    // No board was added beforehand, so opening has to add one itself. It returns true although a
    // message follows, unlike a refusal, which also gives a message but returns false.
    ASSERT_TRUE(boards.open(QStringLiteral("malformed-sgfc-evil.sgf")));
    ASSERT_EQ(boards.document.questions.size(), 1);
    EXPECT_TRUE(boards.document.questions[0].endsWith(QStringLiteral("Text that is not SGF was skipped.")));
}

} // namespace
} // namespace kel
