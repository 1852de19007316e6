// Local play in the windows: the setup dialog, clicks on the board window,
// the resignation from the context menu, a GTP game's passes and count from
// the full-screen board's menu, a whole seeded game to the engine's
// resignation, and the pauses that never stop the painting.
#include "board/BoardDlg.h"
#include "board/BoardLayout.h"
#include "board/FullScreenDlg.h"
#include "board/LocalPlay.h"
#include "board/LocalPlayDlg.h"
#include "board/PauseService.h"
#include "board/ZelkoEngine.h"

#include "LocalPlayFakes.h"
#include "ViewFixture.h"
#include "support/FakeGtpEngine.h"

#include <zelko98.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace kel;
using C = kel::BoardMenuCommand;

namespace {

// Counts the paint events of a widget.
struct PaintCounter : QObject
{
    // Never reset: a test either compares it with an earlier reading or checks that it has left
    // zero.
    int paints = 0;
    // Returning false lets the event go on to the widget. With true, the watched window would be
    // counted as painting but never paint.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A click in the board window travels through the view's localMoveRequested to
// LocalPlay::userClicked. The pauses are manual, so whatever LocalPlay puts behind a pause waits
// until the test ends that pause, and a test can look at the state in between.
struct LocalWindows : ::testing::Test
{
    test::ViewFixture t;
    test::ManualPauses pauses;
    ZelkoEngine engine{t.prompter};
    // Built from the registry, engine, prompter and pauses above. Members are constructed in the
    // order of declaration and destroyed in reverse, so this one has to stay below them.
    LocalPlay play{t.registry, engine, t.prompter, pauses};
    CBordView* view = nullptr;

    LocalWindows()
    {
        // Seeded before a game starts, so that the same user moves lead to the same game on every
        // run.
        zelkoSeed(98);
        t.frame.resize(900, 760);
        view = &t.make();
        // The signal carries an index, not a board, so the registry is asked for the board at each
        // click. Naming play as the context ends the connection when play is destroyed.
        QObject::connect(view, &CBordView::localMoveRequested, &play,
                         [this](int index, BoardPoint point, ClickMode mode) {
                             play.userClicked(t.registry.board(index), point, mode);
                         });
    }

    // Settings not passed here, such as komi and the opponent, keep the defaults of
    // LocalGameSettings.
    BoardModel& start(int colour, int size, int handicap = 0)
    {
        LocalGameSettings s;
        s.myColour = colour;
        s.boardSize = size;
        s.handicap = handicap;
        return play.start(s);
    }
    // Looked up anew on each call, so it follows the board shown now. The pointer is not checked:
    // a game must have been started first.
    CBoardDlg& window() { return *view->currentBoardWindow(); }
    // A left click on the point in the board window.
    void clickAt(BoardPoint p)
    {
        CBoardDlg& w = window();
        // Computed from the window's present rectangle and the record's board size, so the click
        // hits the middle of the point's cell at any window size. The click is delivered before
        // mouseClick returns, and callers check its effect at once.
        const BoardGeometry geometry(w.boardRect(), w.board().record().boardSize());
        QTest::mouseClick(&w, Qt::LeftButton, {}, geometry.cellRect(p).center());
    }
};

TEST(LocalPlayDlg, SixListsOpenOnTheirFirstItems)
{
    CLocalPlayDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Local Play Setup"));
    ASSERT_NE(dialog.findChild<QGroupBox*>(), nullptr);
    EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("Game Setup"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // Only looks for these texts among the labels; further labels, such as those of the engine's
    // fields, do not fail the test.
    for (const char* text :
         {"Computer Strength", "Kyu", "Average Time per Move", "Sec", "My Color", "Board Size", "Handicap", "Komi"})
        EXPECT_TRUE(labels.contains(QLatin1String(text))) << text;
    const struct
    {
        const char* name;
        QStringList items;
    } lists[] = {{"strength", localPlayItems::strength()}, {"time", localPlayItems::time()},
                 {"colour", localPlayItems::colour()},     {"size", localPlayItems::size()},
                 {"handicap", localPlayItems::handicap()}, {"komi", localPlayItems::komi()}};
    // The boxes are found by object name, so renaming one in the dialog fails here. The items are
    // compared in order as well, because the choice is made by index.
    for (const auto& list : lists) {
        auto* box = dialog.findChild<QComboBox*>(QLatin1String(list.name));
        ASSERT_NE(box, nullptr) << list.name;
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, list.items) << list.name;
        EXPECT_EQ(box->currentIndex(), 0) << list.name;
    }
    // These are positions in the lists, not values: handicap index 2 must give 3 stones, size
    // index 5 a 9 x 9 board and komi index 1 half a point. Reordering a list changes what an index
    // means.
    dialog.findChild<QComboBox*>(QStringLiteral("colour"))->setCurrentIndex(1);
    dialog.findChild<QComboBox*>(QStringLiteral("size"))->setCurrentIndex(5);
    dialog.findChild<QComboBox*>(QStringLiteral("handicap"))->setCurrentIndex(2);
    dialog.findChild<QComboBox*>(QStringLiteral("komi"))->setCurrentIndex(1);
    const LocalGameSettings s = settingsFromChoice(dialog.choice());
    EXPECT_EQ(s.myColour, kBlack);
    EXPECT_EQ(s.boardSize, 9);
    EXPECT_EQ(s.handicap, 3);
    EXPECT_DOUBLE_EQ(s.komi, 0.5);
    dialog.show();
    test::saveScreenshot(dialog.grab().toImage(), QStringLiteral("local-play-setup"));
}

TEST_F(LocalWindows, TheMatchInfoBarShowsKomiAndHandicap)
{
    // Attached before the start, because a spy records only what is emitted after it was made.
    QSignalSpy info(view, &CBordView::matchInfoChanged);
    start(kBlack, 19, 4);
    bool komi = false;
    bool handicap = false;
    // The signal may come for other fields too and in any order, so every recorded call is
    // searched and one match for each field is enough.
    for (const QList<QVariant>& args : info) {
        const auto field = args.at(0).value<MatchInfoField>();
        komi |= field == MatchInfoField::Komi && args.at(1).toString() == QStringLiteral("5.5");
        handicap |= field == MatchInfoField::Handicap && args.at(1).toString() == QStringLiteral("4");
    }
    EXPECT_TRUE(komi);
    EXPECT_TRUE(handicap);
    EXPECT_EQ(view->tabText(view->currentIndex()), QStringLiteral("#1001"));
    EXPECT_EQ(t.sound.played.count(Sound::StonePlaced), 1) << "the stone sound at the start";
    t.document.record().m_bStoneSound = false;
    // The list of played sounds is not cleared between the two starts, so a count still at 1 shows
    // that the second start was silent.
    start(kBlack, 9);
    EXPECT_EQ(t.sound.played.count(Sound::StonePlaced), 1) << "the stone sound is off";
}

TEST_F(LocalWindows, ResignationAsksAndNoLeavesTheGame)
{
    BoardModel& board = start(kBlack, 9);
    clickAt({4, 4});
    // Ends the engine's whole turn, including pauses that begin while others end. The record then
    // holds the user's stone and the answer: two moves.
    pauses.endAll();
    ASSERT_EQ(board.record().moveCount(), 2);

    // The prompter gives this answer to the question and keeps the question's text in asked, so no
    // real dialog opens.
    t.prompter.answer = false;
    view->runCommand(C::LocalResign);
    EXPECT_EQ(t.prompter.asked, QStringList{QStringLiteral("Resign this game?")});
    EXPECT_EQ(board.kind(), BoardKind::Local);
    EXPECT_TRUE(board.isUserToMove());

    t.prompter.answer = true;
    view->runCommand(C::LocalResign);
    // Resigning turns the same board into a scratch board and keeps its two moves, so the
    // reference taken at the start remains good for the checks below.
    EXPECT_EQ(board.kind(), BoardKind::Scratch);
    EXPECT_EQ(board.record().moveCount(), 2);
    EXPECT_EQ(board.title(), QStringLiteral("ambrix vs me"));
    // A click now places a stone as on any scratch board.
    clickAt({0, 0});
    // The third move comes from the click alone; no pause running means the engine was not asked
    // for an answer.
    EXPECT_EQ(board.record().moveCount(), 3);
    EXPECT_FALSE(pauses.isPausing());
}

TEST_F(LocalWindows, TheFullScreenBoardPlaysWithoutTheUserPauseAndWarnsWhenScrolledBack)
{
    BoardModel& board = start(kBlack, 9);
    view->runCommand(C::FullScreen);
    CFullScreenDlg* dialog = view->fullScreenDlg();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    const BoardGeometry geometry(dialog->boardRect(), 9);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, geometry.cellRect({4, 4}).center());
    ASSERT_EQ(board.record().moveCount(), 1);
    // Compares the whole list: the pause before the engine's answer must be the only one begun so
    // far, with no other pause ahead of it.
    EXPECT_EQ(pauses.started, QList<int>{LocalPlay::kAnswerPauseMs}) << "the engine is asked at once";
    pauses.endAll();
    ASSERT_EQ(board.record().moveCount(), 2);

    // The board now shows move 1 of 2. A click on this older position must add no move and play
    // the refusal sound, without a message.
    board.stepBack();
    t.sound.played.clear();
    QTest::mouseClick(dialog, Qt::LeftButton, {}, geometry.cellRect({0, 0}).center());
    EXPECT_EQ(t.sound.played, QList<Sound>{Sound::Refused});
    EXPECT_TRUE(t.prompter.informed.isEmpty());
    EXPECT_EQ(board.record().moveCount(), 2);
    test::saveScreenshot(dialog->grab().toImage(), QStringLiteral("local-play-full-screen"));
    dialog->dismiss();
}

// The entries of the full-screen board's menu, opened with the right button
// over the board's centre, with whether each is enabled; the one named `choice` is chosen when it is
// there and enabled, otherwise the menu closes. With a picture name, the
// window and its open menu are saved as one picture.
QList<std::pair<QString, bool>> fullScreenMenu(CFullScreenDlg& dialog, const QString& choice,
                                               const QString& picture = {})
{
    // Filled by the callback below while the menu is open, and complete once sendEvent returns.
    QList<std::pair<QString, bool>> entries;
    // Has to be queued before the menu opens: sendEvent below is expected to return only after the
    // menu has closed, so the callback runs from the menu's own event loop. The locals it captures
    // by reference are still alive then.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failure here leaves only the callback; the caller then gets an empty list.
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // The text is the raw one, with the ampersand of the mnemonic and any shortcut after a
            // tab. Callers must therefore ask for "&Pass", not "Pass".
            entries.append({action->text(), action->isEnabled()});
            if (action->text() == choice && action->isEnabled())
                chosen = action;
        }
        if (!picture.isEmpty()) {
            // Grabbing the dialog leaves out the menu, which is a window of its own, so the menu
            // is drawn into the picture at its position mapped from the screen to the dialog.
            QImage image = dialog.grab().toImage();
            QPainter painter(&image);
            painter.drawImage(dialog.mapFromGlobal(menu->pos()), menu->grab().toImage());
            painter.end();
            test::saveScreenshot(image, picture);
        }
        // The menu must be closed by hand when nothing is chosen, or its event loop would keep the
        // test waiting.
        if (chosen == nullptr) {
            menu->close();
            return;
        }
        // Chooses with the keyboard, as a user would, so the menu both triggers the entry and
        // closes by itself.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint centre = dialog.boardRect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, centre, dialog.mapToGlobal(centre));
    QApplication::sendEvent(&dialog, &click);
    return entries;
}

TEST_F(LocalWindows, TheFullScreenMenuResignsAZelkoGameAfterAsking)
{
    BoardModel& board = start(kBlack, 9);
    view->runCommand(C::FullScreen);
    CFullScreenDlg& dialog = *view->fullScreenDlg();
    ASSERT_TRUE(dialog.isVisible());

    t.prompter.answer = false;
    const QList<std::pair<QString, bool>> entries =
        fullScreenMenu(dialog, QStringLiteral("&Resign"), QStringLiteral("zelko-full-screen-menu"));
    EXPECT_TRUE(entries.contains({QStringLiteral("&Resign"), true}));
    EXPECT_FALSE(entries.contains({QStringLiteral("&Pass"), true})) << "zelko98's games end only by resignation";
    // The list holds exactly one question, so opening the menu and taking its picture asked
    // nothing else.
    EXPECT_EQ(t.prompter.asked, QStringList{QStringLiteral("Resign this game?")});
    EXPECT_EQ(board.kind(), BoardKind::Local);

    t.prompter.answer = true;
    fullScreenMenu(dialog, QStringLiteral("&Resign"));
    EXPECT_EQ(board.kind(), BoardKind::Scratch) << "the game is over";
    dialog.dismiss();
}

TEST_F(LocalWindows, TheFullScreenMenuOfAGtpGamePassesAndAcceptsTheCount)
{
    // The fixture's constructor connects clicks only. Pass and Done arrive as commands through
    // this second signal and are handed to the board with the given index.
    QObject::connect(view, &CBordView::localCommandRequested, &play, [this](int index, BoardMenuCommand command) {
        BoardModel& board = t.registry.board(index);
        if (command == C::LocalPass)
            play.userPassed(board);
        else if (command == C::LocalDone)
            play.acceptCount(board);
    });
    LocalGameSettings s;
    s.myColour = kBlack;
    s.boardSize = 9;
    s.opponent = LocalOpponentKind::Gtp;
    // The engine's only scripted move is a pass, so the user's pass is answered by another and the
    // game goes straight to the count.
    s.gtp.commandLine = test::fakeEngineCommand({QStringLiteral("--moves"), QStringLiteral("pass")});
    BoardModel& board = play.start(s);
    // Runs the event loop until the user is to move. It also stops when the game has ended, so an
    // early end fails at once instead of waiting for the timeout; the last test tells the two
    // apart.
    const auto userToMove = [&] {
        return QTest::qWaitFor([&] { return board.isUserToMove() || board.kind() != BoardKind::Local; }) &&
               board.isUserToMove();
    };
    ASSERT_TRUE(userToMove());
    view->runCommand(C::FullScreen);
    CFullScreenDlg& dialog = *view->fullScreenDlg();
    ASSERT_TRUE(dialog.isVisible());

    // The same entries as on the board window, in the same states.
    std::unique_ptr<QMenu> windowMenu(window().createContextMenu(true));
    QList<std::pair<QString, bool>> onWindow;
    for (const QAction* action : windowMenu->actions())
        if (action->text() == u"&Pass" || action->text() == u"&Done")
            onWindow.append({action->text(), action->isEnabled()});
    // Has to be fatal, since the entries are used by index below. Done is listed but disabled
    // while the game is still being played.
    ASSERT_EQ(onWindow, (QList<std::pair<QString, bool>>{{"&Pass", true}, {"&Done", false}}));
    const QList<std::pair<QString, bool>> playing =
        fullScreenMenu(dialog, QStringLiteral("&Pass"), QStringLiteral("gtp-full-screen-menu"));
    EXPECT_TRUE(playing.contains(onWindow[0])) << "the user passes";
    EXPECT_TRUE(playing.contains(onWindow[1]));
    EXPECT_EQ(playing.first().first, u"Pre&vious\tCtrl+<-") << "then moving through the record";
    EXPECT_TRUE(playing.contains({QStringLiteral("&Resign"), true}));

    // The engine passes too: the count, then the user accepts it.
    ASSERT_TRUE(userToMove()) << "the engine's dead stones";
    // The user is to move during the count as well, so the wait above cannot tell counting from
    // playing; this check does.
    ASSERT_TRUE(play.isCounting(board));
    const QList<std::pair<QString, bool>> counting = fullScreenMenu(dialog, QStringLiteral("&Done"));
    EXPECT_TRUE(counting.contains({QStringLiteral("&Pass"), false}));
    EXPECT_TRUE(counting.contains({QStringLiteral("&Done"), true}));
    EXPECT_NE(board.kind(), BoardKind::Local) << "the game is over";
    // No stone was played, so neither side has territory on the empty board and White wins by the
    // komi alone.
    EXPECT_EQ(board.result(), u"W+5.5");
    dialog.dismiss();
}

// The rules of Go played beside the board, to check it: captures, suicide,
// and the ko retaken at once.
struct ReferenceGo
{
    int n;
    // One entry per point, column by column: on a 9 x 9 board the point (4, 2) is at 4 * 9 + 2 =
    // 38. An entry is 0 when empty, otherwise the stone's colour; the two colours are each other's
    // negative.
    std::vector<int> cells;
    std::vector<int> beforePrevious;
    // The position before the latest move, which a new move must not bring back.
    std::vector<int> previous;
    int blackPrisoners = 0; // White stones Black took
    int whitePrisoners = 0;

    // The histories are copies of cells, which works because cells is declared, and so
    // initialised, before them.
    explicit ReferenceGo(int size) : n(size), cells(size * size, 0), beforePrevious(cells), previous(cells) {}
    // Does not check its range; callers pass points that are on the board.
    int& at(int x, int y) { return cells[static_cast<size_t>(x * n + y)]; }

    std::vector<BoardPoint> neighbours(BoardPoint p) const
    {
        std::vector<BoardPoint> out;
        // Points off the board are left out: a corner has two neighbours, an edge point three, any
        // other four.
        for (const BoardPoint d : {BoardPoint{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (BoardPoint q{p.x + d.x, p.y + d.y}; q.isOn(n))
                out.push_back(q);
        return out;
    }
    // The group at p and whether it has a liberty.
    bool breathes(BoardPoint p, std::vector<BoardPoint>& group)
    {
        // A flood fill from the stone at p. It goes on after finding a liberty, so the group is
        // always complete. The caller passes an empty list, since stones are only appended.
        const int colour = at(p.x, p.y);
        std::vector<bool> seen(cells.size(), false);
        std::vector<BoardPoint> todo{p};
        // Marked when put on the list, not when taken off, so a stone reached from two sides
        // enters the group once and is counted once as a prisoner.
        seen[static_cast<size_t>(p.x * n + p.y)] = true;
        bool liberty = false;
        while (!todo.empty()) {
            const BoardPoint q = todo.back();
            todo.pop_back();
            group.push_back(q);
            for (const BoardPoint r : neighbours(q)) {
                const int c = at(r.x, r.y);
                liberty |= c == 0;
                if (c == colour && !seen[static_cast<size_t>(r.x * n + r.y)]) {
                    seen[static_cast<size_t>(r.x * n + r.y)] = true;
                    todo.push_back(r);
                }
            }
        }
        return liberty;
    }
    // Plays when legal; the cells are left unchanged otherwise.
    bool play(int colour, BoardPoint p)
    {
        if (!p.isOn(n) || at(p.x, p.y) != 0)
            return false;
        // Serves twice: it undoes an illegal move and, after a legal one, becomes the position the
        // next move may not repeat.
        const std::vector<int> saved = cells;
        at(p.x, p.y) = colour;
        int taken = 0;
        // Captures come off before the mover's own liberties are looked at, so a stone without a
        // liberty is legal when it takes something. A group touching p on two sides is counted
        // once: its cells are already 0 at the second neighbour.
        for (const BoardPoint q : neighbours(p)) {
            std::vector<BoardPoint> group;
            if (at(q.x, q.y) == -colour && !breathes(q, group))
                for (const BoardPoint s : group) {
                    at(s.x, s.y) = 0;
                    ++taken;
                }
        }
        std::vector<BoardPoint> own;
        // Two refusals in one: suicide, and a ko retaken at once. After Black takes in a ko,
        // previous is the position before that capture; White's immediate recapture would restore
        // exactly this one. The prisoners are added only below, so a refused move leaves them
        // alone.
        if (!breathes(p, own) || cells == previous) {
            cells = saved;
            return false;
        }
        (colour == kBlack ? blackPrisoners : whitePrisoners) += taken;
        previous = saved;
        return true;
    }
    // Looks at the direct neighbours only, not the diagonals, so a false eye counts as an eye too.
    // It does not check that p is empty; the caller does.
    bool isOwnEye(int colour, BoardPoint p)
    {
        for (const BoardPoint q : neighbours(p))
            if (at(q.x, q.y) != colour)
                return false;
        return true;
    }
    bool wouldBeLegal(int colour, BoardPoint p)
    {
        // Tried on a copy, because a legal move would change the cells, the history and the
        // prisoners.
        ReferenceGo copy = *this;
        return copy.play(colour, p);
    }
};

// Compares the stones, then both pairs of prisoner counts. The counts for the whole record and for
// the shown position must agree because the latest move is the one shown.
void expectSamePosition(const BoardModel& board, ReferenceGo& reference, int move)
{
    const MoveRecord::PointGrid shown = board.record().shownPosition();
    for (int x = 0; x < reference.n; ++x)
        for (int y = 0; y < reference.n; ++y)
            ASSERT_EQ(shown[x][y], reference.at(x, y)) << "move " << move << " at " << x << "," << y;
    ASSERT_EQ(board.record().blackPrisoners(), reference.blackPrisoners) << "move " << move;
    ASSERT_EQ(board.record().whitePrisoners(), reference.whitePrisoners) << "move " << move;
    ASSERT_EQ(board.record().shownBlackPrisoners(), reference.blackPrisoners) << "move " << move;
    ASSERT_EQ(board.record().shownWhitePrisoners(), reference.whitePrisoners) << "move " << move;
}

TEST_F(LocalWindows, AWholeSeededGameEndsWithTheEnginesResignation)
{
    BoardModel& board = start(kBlack, 9);
    CBoardDlg& w = window();
    PaintCounter painted;
    w.installEventFilter(&painted);
    ReferenceGo reference(9);
    // The standard fixes the sequence of this generator but not that of its distributions, so the
    // remainder taken below picks the same points with every library.
    std::minstd_rand userRandom(7);
    int userMoves = 0;
    int captures = 0;
    bool midGameSaved = false;

    // The limit ends a game the engine never resigns; the check of the board's kind after the loop
    // then fails.
    while (board.kind() == BoardKind::Local && userMoves < 400) {
        ASSERT_TRUE(board.isUserToMove());
        ASSERT_FALSE(pauses.isPausing());
        // The user's move: a legal point that fills no eye of its own.
        std::vector<BoardPoint> candidates;
        // The user plays at random but spares its own eyes, as filling them would kill its own
        // living groups. The legality test comes last because it copies the whole reference.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (reference.at(x, y) == 0 && !reference.isOwnEye(kBlack, {x, y}) &&
                    reference.wouldBeLegal(kBlack, {x, y}))
                    candidates.push_back({x, y});
        ASSERT_FALSE(candidates.empty()) << "the user has no move left";
        const BoardPoint mine = candidates[userRandom() % candidates.size()];
        const int before = board.record().moveCount();
        clickAt(mine);
        ASSERT_EQ(board.record().moveCount(), before + 1) << "the user's legal move is taken";
        ASSERT_TRUE(reference.play(kBlack, mine));
        ++userMoves;
        expectSamePosition(board, reference, board.record().moveCount());

        // During every pause: clicks are refused, the window paints.
        while (pauses.isPausing()) {
            ASSERT_FALSE(board.isUserToMove());
            const int count = board.record().moveCount();
            // Tries the first empty point of the top row, one the rules beside the board know to
            // be free, so a refusal cannot come from a stone standing there. With the row full no
            // click is made.
            for (int x = 0; x < 9; ++x)
                if (reference.at(x, 0) == 0) {
                    clickAt({x, 0});
                    break;
                }
            ASSERT_EQ(board.record().moveCount(), count) << "no click during the engine's pause";
            const int paints = painted.paints;
            // update only asks for a repaint; the paint event is delivered when the events are
            // processed on the next line.
            w.update();
            QCoreApplication::processEvents();
            ASSERT_GT(painted.paints, paints) << "the window repaints during the pause";
            // What follows the pause runs inside this call and may begin another pause, so the
            // loop looks again before leaving the turn.
            pauses.endOne();
        }
        // The engine may have resigned instead of moving, and then there is no new entry to check.
        if (board.kind() != BoardKind::Local)
            break;
        // The engine's move, as legal by the rules beside the board.
        const MoveEntry* last = board.record().entry(board.record().moveCount() - 1);
        ASSERT_EQ(board.record().moveCount(), before + 2);
        ASSERT_EQ(last->colour, kWhite);
        // The reference keeps a running total, so the difference gives what this one move took:
        // from 3 to 5 prisoners adds 2.
        const int prisoners = reference.whitePrisoners;
        ASSERT_TRUE(reference.play(kWhite, {last->x, last->y})) << "engine move " << last->x << "," << last->y;
        captures += reference.whitePrisoners - prisoners;
        expectSamePosition(board, reference, board.record().moveCount());
        if (!midGameSaved && board.record().moveCount() >= 30) {
            midGameSaved = true;
            test::saveScreenshot(w.grab().toImage(), QStringLiteral("local-play-mid-game"));
        }
    }
    EXPECT_EQ(board.kind(), BoardKind::Scratch) << "the engine resigned";
    ASSERT_FALSE(t.prompter.informed.isEmpty());
    EXPECT_TRUE(t.prompter.informed.last().startsWith(QStringLiteral("Ambrix resigns!")))
        << t.prompter.informed.last().toStdString();
    // The resignation must leave the stones and the prisoners as they were after the last move.
    expectSamePosition(board, reference, board.record().moveCount());
    EXPECT_GT(captures + reference.blackPrisoners, 0) << "the game had captures to check";
    EXPECT_TRUE(board.asksBeforeClearing());
    test::saveScreenshot(w.grab().toImage(), QStringLiteral("local-play-after-resignation"));
    std::cout << "user moves " << userMoves << ", prisoners B " << reference.blackPrisoners << " W "
              << reference.whitePrisoners << ", ended by " << t.prompter.informed.last().toStdString() << "\n";
}

TEST(LocalPlayTimers, TheEngineAnswersAfterRealPausesWhileTheWindowPaints)
{
    // Wired by hand instead of using LocalWindows, whose pauses end only on request; here they end
    // by themselves while the event loop runs.
    test::ViewFixture t;
    QtPauseService pauses;
    ZelkoEngine engine{t.prompter};
    LocalPlay play{t.registry, engine, t.prompter, pauses};
    CBordView& view = t.make();
    QObject::connect(&view, &CBordView::localMoveRequested, &play, [&](int index, BoardPoint point, ClickMode mode) {
        play.userClicked(t.registry.board(index), point, mode);
    });
    zelkoSeed(5);
    LocalGameSettings s;
    s.myColour = kBlack;
    s.boardSize = 9;
    BoardModel& board = play.start(s);
    CBoardDlg& w = *view.currentBoardWindow();
    PaintCounter painted;
    w.installEventFilter(&painted);
    // Made after the game has started, so it records only turns handed to the user from here on,
    // the first being the one after the engine's answer.
    QSignalSpy answered(&play, &LocalPlay::userToMove);

    const BoardGeometry geometry(w.boardRect(), 9);
    QTest::mouseClick(&w, Qt::LeftButton, {}, geometry.cellRect({4, 4}).center());
    // The click returns at once: the engine has not moved yet.
    EXPECT_EQ(board.record().moveCount(), 1);
    // Checked before the event loop runs again, so no pause can have ended yet.
    EXPECT_FALSE(board.isUserToMove());
    // Waiting runs the event loop, which delivers both the ends of the pauses and the paint events
    // counted below.
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_EQ(board.record().moveCount(), 2);
    EXPECT_GT(painted.paints, 0) << "painted while the engine was to move";
    EXPECT_TRUE(board.isUserToMove());
}

} // namespace
