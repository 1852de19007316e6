// The whole program playing a 9 x 9 game against GNU Go at level 1: the
// setup dialog with the GTP engine chosen, the user's moves clicked on the
// board window (chosen by a second GNU Go), passes from the board's menu,
// the count after both passed and the result. Every engine move must be
// legal by our rules, and our count must be GNU Go's own final_score with
// the dead stones it proposes; so must our count of a seki set up in it. It leaves gtp-setup.png and gtp-game.png in
// its build folder.
#include "app/KelApp.h"
#include "app/MainFrame.h"
#include "board/BoardDlg.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BordView.h"
#include "board/GtpClient.h"
#include "board/GtpVertex.h"
#include "board/LocalCount.h"
#include "board/LocalPlay.h"
#include "board/LocalPlayDlg.h"
#include "board/PointMark.h"
#include "board/ResultDetection.h"
#include "commands/CommandTable.h"
#include "common/BoardKind.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"
#include "gamefile/SgfWriter.h"

#include "support/SekiPosition.h"
#include "support/TestOutput.h"

#include "FrameFixture.h"
#include "ModalAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kel::BoardPoint;
using kel::Command;
using kel::test::outputFile;

namespace {

// Milliseconds for each single wait, not for the whole game.
constexpr int kWaitMs = 30000;
// A fixed seed makes the game the same on every run.
const QString kGnuGo = QStringLiteral("gnugo --mode gtp --level 1 --never-resign --seed 1");

// GNU Go on the user's side, told every move, asked for the user's.
struct Referee
{
    // Runs an engine process of its own, apart from the one the program plays against.
    kel::GtpClient client;
    // Empty while an answer is awaited, which is what ask() polls for.
    std::optional<kel::GtpClient::Reply> reply;

    // Sends one command and runs the event loop until its answer is in, so commands cannot
    // overlap. On failure it records the error and returns the text it has, or an empty string,
    // and the test goes on.
    QString ask(const QString& command)
    {
        reply.reset();
        // The callback stores into this object, so a Referee must stay in place while a command is
        // open.
        client.send(command, [this](const kel::GtpClient::Reply& r) { reply = r; });
        // A failed client ends the wait at once instead of using up the whole time limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value() || client.hasFailed(); }, kWaitMs))
            << command.toStdString();
        EXPECT_TRUE(reply && reply->ok) << command.toStdString();
        return reply ? reply->text : QString();
    }
};

// The enabled entries of the board window's context menu.
QStringList enabledEntries(CBoardDlg& window)
{
    // The caller owns the menu. It is read without being shown, and the texts keep their "&", so
    // callers look for "&Pass".
    std::unique_ptr<QMenu> menu(window.createContextMenu(true));
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            texts << action->text();
    return texts;
}

TEST(GtpGameProgram, PlaysNineByNineAgainstGnuGoToACountedResult)
{
    // Checked first, so that a missing engine is named as the cause and does not show up later as
    // a failed game.
    ASSERT_FALSE(kel::GtpClient::findProgram(QStringLiteral("gnugo")).isEmpty()) << "GNU Go is one of our packages";
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    CMainFrame& frame = app.frame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto* view = qobject_cast<CBordView*>(frame.boardTabPane());
    ASSERT_NE(view, nullptr);
    // Set up before the game starts, so that the status texts of the whole game are recorded for
    // the checks at the end.
    QSignalSpy panes(view, &CBordView::statusPaneChanged);

    {
        kel::test::ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<CLocalPlayDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* command = dialog->findChild<QLineEdit*>(QStringLiteral("engineCommand"));
            // These two checks must come before the opponent is changed: the command is already
            // filled in, but it can be edited only once the GTP engine is chosen.
            EXPECT_EQ(command->text(), QStringLiteral("gnugo --mode gtp --level 10")) << "proposed when installed";
            EXPECT_FALSE(command->isEnabled()) << "zelko98 first";
            dialog->findChild<QComboBox*>(QStringLiteral("colour"))->setCurrentIndex(1);
            dialog->findChild<QComboBox*>(QStringLiteral("size"))->setCurrentIndex(5);
            dialog->findChild<QComboBox*>(QStringLiteral("opponent"))->setCurrentIndex(1);
            EXPECT_TRUE(command->isEnabled());
            // Replaces the proposed command with the seeded one, so the program's engine and the
            // referee run with the same options.
            command->setText(kGnuGo);
            dialog->findChild<QSpinBox*>(QStringLiteral("engineLevel"))->setValue(1);
            EXPECT_TRUE(dialog->grab().save(outputFile(QStringLiteral("gtp-setup.png"))));
            dialog->accept();
        });
        frame.commands().action(Command::LocalPlay)->trigger();
    }
    // The dialog's choices were stored in the profile, ready to be proposed next time.
    EXPECT_EQ(app.profile().read(kel::settings::localPlay::Opponent), 1);
    EXPECT_EQ(app.profile().read(kel::settings::localPlay::EngineCommand), kGnuGo);

    kel::BoardModel& board = *view->currentBoard();
    ASSERT_EQ(board.kind(), kel::BoardKind::Local);
    ASSERT_EQ(board.record().boardSize(), 9);
    kel::LocalPlay& play = app.localPlay();
    CBoardDlg& window = *view->currentBoardWindow();
    const kel::BoardGeometry geometry(window.boardRect(), 9);

    // Whatever box the program raises is an error of this game.
    QStringList boxes;
    // Lives until the end of the test. It notes the text and closes the window, because an open
    // box would block the game; the loop below then reports the text.
    kel::test::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxes << box->text();
        modal->close();
    });

    Referee referee;
    ASSERT_EQ(referee.client.start(kGnuGo), kel::GtpClient::Start::Started);
    referee.ask(QStringLiteral("boardsize 9"));
    referee.ask(QStringLiteral("clear_board"));
    // Must be the komi of the game on the board, or the final scores compared below would differ.
    referee.ask(QStringLiteral("komi 5.5"));
    const auto vertexOf = [](const MoveEntry& e) { return kel::gtpVertex({e.x, e.y}, 9); };
    // Starts at 0. After the user's first move it is 1, the engine's reply at index 1 is then sent
    // and makes it 2, and the next user move makes it 3.
    int told = 0; // the record entries the referee knows
    // The limit ends a game in which the two sides never both pass. The ASSERT after the loop then
    // fails.
    for (int turn = 0; turn < 200 && !play.isCounting(board); ++turn) {
        // A message box also ends the wait, so its text is reported at once and not after the time
        // limit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return board.isUserToMove() || !boxes.isEmpty(); }, kWaitMs));
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
        // The engine's pass may have opened the count during the wait, and then there is no move
        // left to ask for.
        if (play.isCounting(board))
            break;
        if (turn == 0) {
            const QStringList entries = enabledEntries(window);
            EXPECT_TRUE(entries.contains(QStringLiteral("&Pass")));
            EXPECT_FALSE(entries.contains(QStringLiteral("&Done")));
            EXPECT_TRUE(entries.contains(QStringLiteral("&Resign")));
        }
        // The entries not yet told are the engine's replies. The user's moves were already counted
        // when the referee made them, so "play w" fits.
        const kel::MoveRecord& record = board.record();
        for (; told < record.moveCount(); ++told)
            referee.ask(QStringLiteral("play w ") + vertexOf(*record.entry(told)));
        // In GTP, genmove also plays the move on the engine's own board. It is therefore counted
        // as told and not sent again.
        const QString move = referee.ask(QStringLiteral("genmove b"));
        ++told;
        if (move.compare(QLatin1String("pass"), Qt::CaseInsensitive) == 0) {
            view->runCommand(kel::BoardMenuCommand::LocalPass);
        } else {
            // Neither an unreadable answer nor a resignation is a stone, so both stop the test
            // here.
            const std::optional<kel::GtpMove> point = kel::parseGtpMove(move, 9);
            ASSERT_TRUE(point && point->kind == kel::GtpMove::Kind::Stone) << move.toStdString();
            QTest::mouseClick(&window, Qt::LeftButton, {}, geometry.cellRect(point->point).center());
        }
        // A click that the board refused would leave the record one entry short of `told`.
        ASSERT_EQ(board.record().lastMove(), told) << "the user's move is on the board";
    }
    ASSERT_TRUE(play.isCounting(board));
    // The count has begun, but the user gets the turn when the engine has named its dead stones.
    // Before that the comparison below would be too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.isUserToMove(); }, kWaitMs)) << "the engine's dead stones";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
    const QStringList counting = enabledEntries(window);
    EXPECT_FALSE(counting.contains(QStringLiteral("&Pass")));
    EXPECT_TRUE(counting.contains(QStringLiteral("&Done")));

    // Every move of the game again, on a record of its own: the rules took each.
    const kel::MoveRecord& record = board.record();
    kel::MoveRecord replay;
    replay.setBoardSize(9);
    int engineMoves = 0;
    // Stops at lastMove(), so just the stones and passes are replayed and no stones are taken off
    // for the count. That difference is used below to find the dead stones.
    for (int i = 0; i < record.lastMove(); ++i) {
        const MoveEntry& e = *record.entry(i);
        if (e.isStone())
            EXPECT_EQ(replay.placeStone(e.x, e.y, false), 1) << "move " << i;
        else
            ASSERT_TRUE(replay.appendRecorded(e.colour, {}, false));
        // A pass has kPass as its colour, so this counts the engine's stones alone.
        engineMoves += e.colour == kel::kWhite;
    }
    EXPECT_GT(engineMoves, 10);
    const MoveEntry& last = *record.entry(record.lastMove() - 1);
    EXPECT_EQ(last.colour, kel::kPass);
    // Two passes in a row opened the count, so they must be the last two moves.
    EXPECT_EQ(record.entry(record.lastMove() - 2)->colour, kel::kPass);

    // GNU Go's own count of the position, with the dead stones it proposed.
    for (; told < record.lastMove(); ++told)
        referee.ask(QStringLiteral("play w ") + vertexOf(*record.entry(told)));
    const std::optional<QList<BoardPoint>> dead =
        kel::parseGtpVertices(referee.ask(QStringLiteral("final_status_list dead")), 9);
    ASSERT_TRUE(dead);
    int deadStones = 0;
    // The shown position lacks the stones marked dead, while the replay still has them. A point
    // that is empty in the first and taken in the second is therefore one dead stone.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            deadStones += record.shownPosition()[x][y] == 0 && replay.shownPosition()[x][y] != 0;
    EXPECT_EQ(deadStones, dead->size()) << "the engine proposed the same dead stones";
    const QString score = referee.ask(QStringLiteral("final_score"));
    EXPECT_EQ(board.localCountResult(), score);

    // The score was compared before "Done" as a running count. This settles it as the result and
    // ends the local game.
    view->runCommand(kel::BoardMenuCommand::LocalDone);
    EXPECT_EQ(board.result(), score);
    EXPECT_EQ(board.kind(), kel::BoardKind::Scratch);
    EXPECT_TRUE(board.asksBeforeClearing()) << "kept to be saved";
    const QByteArray sgf = kel::writeSgf(board, QString());
    EXPECT_TRUE(sgf.contains("PW[GNU Go]")) << sgf.constData();
    EXPECT_TRUE(sgf.contains("RE[" + score.toLatin1() + "]")) << sgf.constData();
    // Each side passed once at the end, and a pass is written as a move without a point.
    EXPECT_TRUE(sgf.contains(";B[]") && sgf.contains(";W[]")) << "the passes";
    // `thinking` stays true once seen, while `result` is overwritten by each signal. It therefore
    // tells whether the last change of any pane was the score in pane 4.
    bool thinking = false;
    bool result = false;
    for (const QList<QVariant>& args : panes) {
        thinking = thinking || (args.at(0).toInt() == 4 && args.at(1).toString() == QStringLiteral("thinking…"));
        result = args.at(0).toInt() == 4 && args.at(1).toString() == score;
    }
    EXPECT_TRUE(thinking) << "shown while the engine was to move";
    EXPECT_TRUE(result) << "the result is in the status bar";
    EXPECT_TRUE(frame.grab().save(outputFile(QStringLiteral("gtp-game.png"))));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
}

// The seki position set up in GNU Go: our count with the dead and seki
// stones it lists is its own final_score.
TEST(GtpGameProgram, CountsASekiAsGnuGoDoes)
{
    Referee referee;
    ASSERT_EQ(referee.client.start(kGnuGo), kel::GtpClient::Start::Started);
    referee.ask(QStringLiteral("boardsize 9"));
    referee.ask(QStringLiteral("clear_board"));
    referee.ask(QStringLiteral("komi 5.5"));
    // Starts with all points empty, so the loop writes just the stones.
    kel::LocalCount::Grid position{};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // The rows are read as y, then x, while the grid is indexed x first.
            const QChar c = kel::test::kSekiRows.at(y).at(x);
            if (c == u'.')
                continue;
            position[x][y] = static_cast<signed char>(c == u'X' ? kel::kBlack : kel::kWhite);
            // GTP accepts several moves of one colour in a row, so the stones can be played in
            // reading order, without alternating.
            referee.ask((c == u'X' ? QStringLiteral("play b ") : QStringLiteral("play w ")) +
                        kel::gtpVertex({x, y}, 9));
        }
    const std::optional<QList<BoardPoint>> dead =
        kel::parseGtpVertices(referee.ask(QStringLiteral("final_status_list dead")), 9);
    const std::optional<QList<BoardPoint>> seki =
        kel::parseGtpVertices(referee.ask(QStringLiteral("final_status_list seki")), 9);
    // Either list may fail to parse, and both are dereferenced below.
    ASSERT_TRUE(dead && seki);
    EXPECT_TRUE(dead->isEmpty()) << "no prisoners to count";
    // The position must be judged a seki by the engine itself, else the counts below would test
    // something else.
    EXPECT_EQ(*seki, kel::parseGtpVertices(QString::fromLatin1(kel::test::kSekiStones), 9));

    kel::LocalCount count(position, 9);
    // Both lists must be set before the territory and the marks are read.
    count.setDeadGroups(*dead);
    count.setSekiGroups(*seki);
    // The komi belongs to White and positive means White leads. With 10 points for White and 12
    // for Black this would be 10 + 5.5 - 12 = 3.5.
    const double whiteMinusBlack = count.territoryOf(kel::kWhite) + 5.5 - count.territoryOf(kel::kBlack);
    EXPECT_EQ(kel::pointsResult(whiteMinusBlack), referee.ask(QStringLiteral("final_score")));
    // Point by point too: the seki's eyes are GNU Go's dame, not territory.
    const kel::LocalCount::Grid marks = count.marks();
    // Pairs each status word of GNU Go's list command with the mark our count gives such points.
    const std::pair<const char*, int> lists[] = {{"black_territory", kel::PointMark::BlackArea},
                                                 {"white_territory", kel::PointMark::WhiteArea},
                                                 {"dame", kel::PointMark::Neutral}};
    for (const auto& [status, mark] : lists) {
        QStringList ours;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (marks[x][y] == mark)
                    ours << kel::gtpVertex({x, y}, 9);
        // The answer can run over several lines. simplified() turns the line breaks into single
        // spaces, so one split yields the vertices.
        QStringList theirs = referee.ask(QStringLiteral("final_status_list ") + QLatin1String(status))
                                 .simplified()
                                 .split(u' ', Qt::SkipEmptyParts);
        // Ours come row by row and theirs in the engine's order, so both are sorted. They are
        // compared as joined text, so a failure shows the two whole lists.
        ours.sort();
        theirs.sort();
        EXPECT_EQ(ours.join(u' ').toStdString(), theirs.join(u' ').toStdString()) << status;
    }
}

} // namespace
