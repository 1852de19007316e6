// A real IGS game (game 68, August 2012) observed from its "moves" reply to
// its end: the board built from the move lines must agree with the server's
// own final status board, stone for stone.
#include "board/BoardModel.h"

#include "FakeBoardHost.h"
#include "support/TestData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// The texts the dispatcher hands a board for code-15 lines of one game.
void feedGameLines(BoardModel& board, const QByteArray& bytes)
{
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith("15 "))
            continue;
        QString text = QString::fromLatin1(line.mid(3));
        if (text.startsWith(QLatin1String("Game 68 ")))
            text = text.mid(8);
        board.applyGameLine(text);
    }
}

// Game 68 from its "moves" reply to its last move.
void observeGame68(BoardModel& board)
{
    board.takeGame(68);
    feedGameLines(board, test::readData(QStringLiteral("server/igs/captured/08-moves-game68.raw")));
    feedGameLines(board, test::readData(QStringLiteral("server/igs/captured/09-observe-game68-live.raw")));
}

// The game's end: the board is released and shows the server's counted
// position (marks on every corner).
void showCountedPosition(BoardModel& board)
{
    board.release();
    for (QByteArray line : test::readData(QStringLiteral("server/igs/captured/10-game68-end.raw")).split('\n')) {
        line = line.trimmed();
        if (line.startsWith("22 ") && line.indexOf(':') > 0 && !line.contains('{'))
            board.applyBoardDisplayRow(QString::fromLatin1(line.mid(3)));
    }
}

// "Removing @ P:" for the first standing stone: the move after the last one.
QString removalOfAStandingStone(const MoveRecord& record)
{
    const MoveRecord::PointGrid position = record.shownPosition();
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            if (position[x][y] != kNoMove)
                return QStringLiteral("Removing @ ") + pointText({x, y}, 19) + QStringLiteral(": ");
    return {};
}

} // namespace

TEST(RealGameBoard, IgsGame68MatchesTheServersFinalBoard)
{
    test::FakeBoardHost host;
    host.record().m_strUserId = QStringLiteral("watcher");
    BoardModel board(host);
    observeGame68(board);

    MoveRecord& record = board.record();
    EXPECT_EQ(record.moveCount(), 310);
    EXPECT_EQ(board.whiteName(), QStringLiteral("mienai"));

    // The captures IGS listed, counted from the record, agree with the last header.
    const int headerBlack = record.blackPrisoners();
    const int headerWhite = record.whitePrisoners();
    record.recountPrisoners(record.moveCount());
    EXPECT_EQ(record.blackPrisoners(), headerBlack);
    EXPECT_EQ(record.whitePrisoners(), headerWhite);
    EXPECT_EQ(headerBlack, 18);
    EXPECT_EQ(headerWhite, 16);

    // Final status rows: row r is column r, one digit per point from the top;
    // 0 a Black stone, 1 a White stone, 3 to 5 counting marks.
    const MoveRecord::PointGrid position = record.shownPosition();
    int rows = 0;
    int stonesChecked = 0;
    for (QByteArray line : test::readData(QStringLiteral("server/igs/captured/10-game68-end.raw")).split('\n')) {
        line = line.trimmed();
        const int colon = static_cast<int>(line.indexOf(':'));
        if (!line.startsWith("22 ") || colon < 0 || line.contains('{'))
            continue;
        const QByteArray digits = line.mid(colon + 1).trimmed();
        if (digits.size() != 19)
            continue;
        const int x = line.mid(3, colon - 3).trimmed().toInt();
        ++rows;
        for (int y = 0; y < 19; ++y) {
            const char mark = digits[y];
            if (mark == '0' || mark == '1') {
                EXPECT_EQ(position[x][y], mark == '0' ? kBlack : kWhite) << "column " << x << " row " << y;
                ++stonesChecked;
            } else if (mark == '2') {
                EXPECT_EQ(position[x][y], kNoMove) << "column " << x << " row " << y;
            }
        }
    }
    EXPECT_EQ(rows, 19);
    EXPECT_GT(stonesChecked, 150);
}

TEST(RealGameBoard, ToEndAndToBeginningShowWhatSteppingThereShows)
{
    struct Case
    {
        const char* name;
        bool counted;  // released, showing the server's counted position
        bool removal;  // a dead stone removed after the last move
        int stepsBack; // from the end, before going to the end or the beginning
        bool toEnd;    // else to the beginning
    };
    const Case cases[] = {
        {"endFromOneMoveBack", false, false, 1, true},
        {"endFromHalfTheGameBack", false, false, 155, true},
        {"endFromTheFirstMove", false, false, 400, true},
        {"countedEndFromOneMoveBack", true, false, 1, true},
        {"countedEndFromTheFirstMove", true, false, 400, true},
        {"countedWithARemovalEndFromTwoMovesBack", true, true, 2, true},
        {"countedWithARemovalEndFromTheFirstMove", true, true, 400, true},
        {"withARemovalEndFromTheFirstMove", false, true, 400, true},
        {"beginningFromTheEnd", false, false, 0, false},
        {"beginningFromHalfTheGameBack", false, false, 155, false},
        {"countedBeginningFromTheEnd", true, false, 0, false},
        {"countedWithARemovalBeginningFromTheEnd", true, true, 0, false},
        {"countedWithARemovalBeginningFromOneMoveBack", true, true, 1, false},
        {"withARemovalBeginningFromTheEnd", false, true, 0, false},
    };
    for (const Case& c : cases) {
        test::FakeBoardHost host;
        host.record().m_strUserId = QStringLiteral("watcher");
        BoardModel stepped(host);
        BoardModel jumped(host);
        for (BoardModel* board : {&stepped, &jumped}) {
            observeGame68(*board);
            if (c.removal)
                board->applyGameLine(removalOfAStandingStone(board->record()));
            if (c.counted)
                showCountedPosition(*board);
            for (int k = 0; k < c.stepsBack; ++k)
                board->stepBack();
        }
        const MoveRecord& expected = stepped.record();
        const MoveRecord& shown = jumped.record();
        const int target = c.toEnd ? shown.moveCount() : shown.handicap() + 1;
        ASSERT_NE(shown.shownMove(), target) << c.name;

        while (expected.shownMove() != target)
            c.toEnd ? stepped.stepForward() : stepped.stepBack();
        QSignalSpy repaints(&jumped, &BoardModel::boardChanged);
        QSignalSpy prisoners(&jumped, &BoardModel::prisonersChanged);
        c.toEnd ? jumped.toEnd() : jumped.toBeginning();

        EXPECT_EQ(shown.shownMove(), target) << c.name;
        EXPECT_EQ(shown.shownBlackPrisoners(), expected.shownBlackPrisoners()) << c.name;
        EXPECT_EQ(shown.shownWhitePrisoners(), expected.shownWhitePrisoners()) << c.name;
        EXPECT_EQ(shown.shownPosition(), expected.shownPosition()) << c.name;
        EXPECT_EQ(repaints.size(), 1) << c.name << ": the board is repainted once";
        EXPECT_EQ(prisoners.size(), 1) << c.name;
    }
}
