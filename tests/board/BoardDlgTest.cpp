// The board window: layout, clicks by kind, painting layers, the main
// window's panes and caption, clocks, kibitz area, menus and printing.
#include "board/ArgumentDialog.h"
#include "board/BoardLayout.h"
#include "board/BoardPainter.h"
#include "board/PointMark.h"
#include "common/BoardKind.h"

#include "BoardWindowFixture.h"
#include "OwnGameStart.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kel;
using test::BoardWindow;

namespace {

QString lastPaneText(const QSignalSpy& spy, int pane)
{
    for (qsizetype i = spy.size() - 1; i >= 0; --i)
        if (spy.at(i).at(0).toInt() == pane)
            return spy.at(i).at(1).toString();
    return QStringLiteral("<none>");
}

// Finds an edit field by its object name. The result is null for an unknown name and the tests use
// it unchecked, so these names have to match the ones the window gives its fields.
QLineEdit* field(CBoardDlg& window, const char* name)
{
    return window.findChild<QLineEdit*>(QLatin1String(name));
}

// Nearly equal channels of middle brightness: neighbouring channels differ by less than 12 and red
// lies from 91 to 214. That leaves out black and white stones as well as strongly coloured pixels.
bool isGrey(const QColor& c)
{
    return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12 && c.red() > 90 && c.red() < 215;
}

// The tolerance up to 69 in each channel allows for shading in the stone pictures, whose black
// need not be pure.
bool isDark(const QColor& c)
{
    return c.red() < 70 && c.green() < 70 && c.blue() < 70;
}

bool isLight(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 190;
}

bool isRed(const QColor& c)
{
    return c.red() > 170 && c.green() < 80 && c.blue() < 80;
}

// An observed game of the user "carol" between alice and bob, game 7.
void observe(BoardWindow& t)
{
    // The user has to be neither player before the header line arrives, or the game would not
    // count as observed. Server moves are numbered from 0, so the line numbered 2 leaves three
    // moves in the record.
    t.host.record().m_strUserId = QStringLiteral("carol");
    t.model.takeGame(7);
    t.lines({"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Q16", "I: alice (0 590 -1) vs bob (0 598 -1)", "1(W): D4",
             "I: alice (0 580 -1) vs bob (0 590 -1)", "2(B): Q4"});
}

// The user alice plays White against bob in game 7.
void playOwnGame(BoardWindow& t)
{
    // The user id stays as the fixture set it, and the header naming that user is what turns the
    // game into an own game.
    t.model.takeGame(7);
    t.lines({"I: alice (0 600 -1) vs bob (0 600 -1)"});
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(t.model.kind(), BoardKind::OwnGame);
}

} // namespace

// The board is made of whole cells: 400 / 19 rounds down to 21 pixels, and 19 * 21 gives a board
// of 399, so one pixel stays unused.
TEST(BoardWindow, ABoardAreaOf400PixelsHoldsCellsOf21)
{
    BoardWindow t(400);
    EXPECT_EQ(t.window.boardRect().width(), 399);
    EXPECT_EQ(t.window.boardRect().height(), 399);
    EXPECT_EQ(BoardGeometry(t.window.boardRect(), 19).cell(), 21);
    EXPECT_EQ(t.window.boardRect().top(), t.window.lineHeight() + 15);
    // The window has to show the very rectangle that the free layout function computes, so that
    // painting and clicks can share one geometry.
    EXPECT_EQ(t.window.boardRect(), layoutBoardWindow(t.window.size(), t.window.lineHeight(), 70, false, 19).board);
}

TEST(BoardWindow, CoordinatesMakeTheBoardSmallerByOneTextLine)
{
    BoardWindow t;
    const int l = t.window.lineHeight();
    // The size is built from the text height, so the labelled board comes to 30-pixel cells
    // whatever font the machine uses.
    t.window.resize(19 * 30 + l + 10, 19 * 30 + 2 * l + 65 + 25);
    const int labelled = 19 * 30;
    t.window.setShowCoordinates(true);
    EXPECT_EQ(t.window.boardRect().width(), labelled);
    t.window.setShowCoordinates(false);
    // The available room grows by one line: whole cells of up to one line more.
    EXPECT_GT(t.window.boardRect().width(), labelled);
    // Cells grow by whole pixels, so the board grows in steps of 19. With a text line of 20
    // pixels, 570 + 20 = 590 gives cells of 31 and a board of 589, which is within the limit.
    EXPECT_LE(t.window.boardRect().width(), labelled + l);
}

TEST(BoardWindow, AClickInAnOwnGameOnIgsSendsPointGameAndTime)
{
    BoardWindow t;
    playOwnGame(t);
    // Taking the game may already have sent commands. Emptying the list here lets the count below
    // cover the click alone.
    t.host.serverLink.sent.clear();
    for (int s = 0; s < 40; ++s) // Black to move, 40 seconds used since the header
        t.model.tickClock(kBlack);
    t.click("J16"); // column 8
    ASSERT_EQ(t.host.silent().size(), 1);
    // The sent time is one less than the number of ticks: 40 ticks give 39.
    EXPECT_EQ(t.host.silent()[0].first, QStringLiteral("J16 7 39"));

    // The server kind is read at the click, so changing it in the middle of a game changes the
    // form: here the point goes out without game number and time.
    t.host.record().m_strServerKind = QStringLiteral("NNGS");
    t.click("H3");
    EXPECT_EQ(t.host.silent().last().first, QStringLiteral("H3"));
}

TEST(BoardWindow, TheSentMoveShowsAsAGreyStoneUntilTheServerAnswers)
{
    BoardWindow t;
    playOwnGame(t);
    t.click("Q16");
    // The centre can be sampled directly while the move is pending, since the red last-move marker
    // is not drawn on it yet.
    const QPoint centre = t.cell("Q16").center();
    EXPECT_TRUE(isGrey(t.picture().pixelColor(centre))) << t.picture().pixelColor(centre).name().toStdString();

    // The server's own move line settles the pending move: the grey stone gives way to a real one
    // in the colour the server names.
    t.lines({"0(B): Q16"});
    EXPECT_FALSE(t.model.hasPendingMove());
    const QImage after = t.picture();
    // Black's stone with the last-move marker in its middle.
    EXPECT_TRUE(isRed(after.pixelColor(centre))) << after.pixelColor(centre).name().toStdString();
    // The marker covers the middle of the stone, so the stone's colour is read a third of a cell
    // to the right, outside the marker but still within the stone.
    EXPECT_TRUE(isDark(after.pixelColor(centre + QPoint(t.cell("Q16").width() / 3, 0))));
}

TEST(BoardWindow, AClickAtAnEarlierPositionOfAnOwnGameIsNotSent)
{
    BoardWindow t;
    playOwnGame(t);
    t.lines({"0(B): Q16", "1(W): D4", "2(B): Q4"});
    // The record keeps its three moves, only the shown position goes back. A click now would refer
    // to a position that is no longer current, so it is answered with a message instead of a
    // command.
    t.model.stepBack();
    t.host.serverLink.sent.clear();
    t.click("K10");
    EXPECT_TRUE(t.host.silent().isEmpty());
    EXPECT_EQ(t.prompter.informed,
              QStringList{QStringLiteral("Coordinate not sent:\nYou need to see the entire moves before you play")});
}

// A new window starts as a released board without moves. There is nothing to lose, so the first
// click turns it into a scratch board without a question, unlike a released game that still has
// moves.
TEST(BoardWindow, AClickOnAFreeBoardMakesAScratchBoard)
{
    BoardWindow t;
    t.click("D4");
    EXPECT_EQ(t.model.kind(), BoardKind::Scratch);
    EXPECT_EQ(field(t.window, "title")->text(), QStringLiteral("Scratch Board"));
    EXPECT_TRUE(isDark(t.picture().pixelColor(t.cell("D4").center() + QPoint(t.cell("D4").width() / 3, 0))));
    EXPECT_TRUE(t.prompter.asked.isEmpty());
}

TEST(BoardWindow, AClickOnAReleasedGameAsksAndNoChangesNothing)
{
    BoardWindow t;
    observe(t);
    // Releasing the game changes number and kind but keeps moves and title, which is why the click
    // has to ask first.
    t.model.takeGame(GameNumber::NoGame, BoardKind::Released);
    const QImage before = t.picture();
    t.prompter.answer = false;
    t.click("K10");
    EXPECT_EQ(t.prompter.asked, QStringList{QStringLiteral("Use this board as scratch pad?")});
    EXPECT_EQ(t.model.record().moveCount(), 3);
    EXPECT_EQ(field(t.window, "title")->text(), QStringLiteral("alice vs bob"));
    // Comparing whole pictures shows that refusing left no trace, neither a stone nor a moved
    // marker.
    EXPECT_EQ(t.picture(), before);

    t.prompter.answer = true;
    t.click("K10");
    EXPECT_EQ(field(t.window, "title")->text(), QStringLiteral("Scratch Board"));
    EXPECT_EQ(field(t.window, "title")->toolTip(), QStringLiteral("Scratch Board"));
    // The clicked stone is added to the three moves of the old game: the board is taken over with
    // its record, not emptied.
    EXPECT_EQ(t.model.record().moveCount(), 4);
}

// A click on someone else's game sends no move. It leaves as a chat request with the command, the
// game number as text and a prepared message, so the receiver of the signal decides what happens
// with it.
TEST(BoardWindow, AClickOnAnObservedGamePreparesAKibitz)
{
    BoardWindow t;
    observe(t);
    QSignalSpy chat(&t.window, &CBoardDlg::chatRequested);
    t.click("J10");
    ASSERT_EQ(chat.size(), 1);
    EXPECT_EQ(chat[0][0].toString(), QStringLiteral("kibitz"));
    EXPECT_EQ(chat[0][1].toString(), QStringLiteral("7"));
    EXPECT_EQ(chat[0][2].toString(), QStringLiteral("w J10"));
}

TEST(BoardWindow, ClicksOutsideTheBoardDoNothing)
{
    BoardWindow t;
    // QRect::bottomRight() is the last pixel inside the rectangle, so one step further in both
    // directions is the nearest point outside the board.
    QTest::mouseClick(&t.window, Qt::LeftButton, Qt::NoModifier, t.window.boardRect().bottomRight() + QPoint(1, 1));
    QTest::mouseClick(&t.window, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(t.model.kind(), BoardKind::Released);
    EXPECT_EQ(t.model.record().moveCount(), 0);

    // A window too small for a board has no board to click.
    t.window.resize(60, 60);
    ASSERT_TRUE(t.window.boardRect().isEmpty());
    QTest::mouseClick(&t.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40));
    EXPECT_EQ(t.model.record().moveCount(), 0);
}

TEST(BoardWindow, StatusPanesFollowTheShownPosition)
{
    BoardWindow t;
    // The spies have to exist before the game is loaded, because the panes are signalled when
    // something changes and not again on painting.
    QSignalSpy panes(&t.window, &CBoardDlg::statusPaneChanged);
    QSignalSpy caption(&t.window, &CBoardDlg::captionChanged);
    observe(t);
    t.picture();
    // Pane 2 carries the number of moves in the record and pane 3 the number of the shown one,
    // both padded to three characters. They differ as soon as the user steps back.
    EXPECT_EQ(lastPaneText(panes, 2), QStringLiteral("  3"));
    EXPECT_EQ(lastPaneText(panes, 3), QStringLiteral("  3"));
    EXPECT_EQ(lastPaneText(panes, 4), QString());

    t.model.stepBack();
    t.picture();
    EXPECT_EQ(lastPaneText(panes, 2), QStringLiteral("  3"));
    EXPECT_EQ(lastPaneText(panes, 3), QStringLiteral("  2"));

    // While an earlier position is shown a new move only moves pane 2.
    t.lines({"3(W): Pass"});
    t.picture();
    EXPECT_EQ(lastPaneText(panes, 2), QStringLiteral("  4"));
    EXPECT_EQ(lastPaneText(panes, 3), QStringLiteral("  2"));
    t.model.toEnd();
    t.picture();
    // Pane 4 describes the shown position: the pass only appears once the view has moved to the
    // end, although the move arrived earlier.
    EXPECT_EQ(lastPaneText(panes, 4), QStringLiteral("W PASS"));
    t.lines({"4(B): Pass"});
    t.picture();
    EXPECT_EQ(lastPaneText(panes, 4), QStringLiteral("B PASS"));

    // The model takes the result from the kibitz text. Black's player bob resigns, so White wins.
    t.model.appendKibitz(QStringLiteral(" bob has resigned the game.")); // W+Resign
    t.picture();
    EXPECT_EQ(lastPaneText(panes, 4), QStringLiteral("W+Resign"));
    // The result belongs to the end of the game only. One step back from the fifth move shows the
    // fourth, White's pass, and the pane follows.
    t.model.stepBack();
    t.picture();
    EXPECT_EQ(lastPaneText(panes, 4), QStringLiteral("W PASS"));

    ASSERT_FALSE(caption.isEmpty());
    EXPECT_EQ(caption.last().at(0).toString(), BoardModel::productName());

    // Pane 5: the point under the mouse.
    QTest::mouseMove(&t.window, t.cell("J10").center());
    EXPECT_EQ(lastPaneText(panes, 5), QStringLiteral("J10"));
    QTest::mouseMove(&t.window, QPoint(2, 2));
    EXPECT_EQ(lastPaneText(panes, 5), QString());
}

TEST(BoardWindow, TheMainWindowHearsOfChangesWhenTheyHappenNotWhenPainted)
{
    BoardWindow t;
    observe(t);
    // These spies start after the game is loaded, so any signal they hold before the step back
    // would have come from painting.
    QSignalSpy panes(&t.window, &CBoardDlg::statusPaneChanged);
    QSignalSpy caption(&t.window, &CBoardDlg::captionChanged);
    QSignalSpy info(&t.window, &CBoardDlg::matchInfoChanged);
    t.picture();
    EXPECT_TRUE(panes.isEmpty());
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_TRUE(info.isEmpty());

    t.model.stepBack();
    // No picture is taken between the step and this check: the signal has to come from the change
    // itself.
    EXPECT_EQ(lastPaneText(panes, 3), QStringLiteral("  2"));
    t.model.setCaption(QStringLiteral("Kelvara Go Client [lesson]"));
    ASSERT_EQ(caption.size(), 1);
    EXPECT_EQ(caption[0][0].toString(), QStringLiteral("Kelvara Go Client [lesson]"));
}

TEST(BoardWindow, ClocksShowTheHeaderTimes)
{
    BoardWindow t;
    EXPECT_EQ(field(t.window, "whiteClock")->text(), QStringLiteral(" 0:00"));
    EXPECT_EQ(field(t.window, "blackClock")->toolTip(), QStringLiteral("Black's remaining time"));
    EXPECT_EQ(field(t.window, "title")->toolTip(), QStringLiteral("Match title (White vs Black)"));

    t.host.record().m_strUserId = QStringLiteral("carol");
    t.model.takeGame(7);
    // In the brackets the second number is the time left in seconds and the third the stones still
    // to play, with -1 for no such count. So 65 and 3 show as " 1:05 (3)", while 600 and -1 show
    // as "10:00".
    t.lines({"I: alice (0 600 -1) vs bob (2 65 3)"});
    EXPECT_EQ(field(t.window, "whiteClock")->text(), QStringLiteral("10:00"));
    EXPECT_EQ(field(t.window, "blackClock")->text(), QStringLiteral(" 1:05 (3)"));
    EXPECT_EQ(field(t.window, "whiteClock")->toolTip(), QStringLiteral("W Time: 10:00"));
    EXPECT_EQ(field(t.window, "blackClock")->toolTip(), QStringLiteral("B Time:  1:05 (3)"));
    EXPECT_EQ(field(t.window, "title")->text(), QStringLiteral("alice vs bob"));

    // One tick takes one second off the given colour's clock, from 1:05 to 1:04, and leaves the
    // stone count alone.
    t.model.tickClock(kBlack);
    EXPECT_EQ(field(t.window, "blackClock")->text(), QStringLiteral(" 1:04 (3)"));

    // Clearing has to bring back the starting texts and the general tooltips, or the times of the
    // last game would stay on an empty board.
    t.model.clear();
    EXPECT_EQ(field(t.window, "blackClock")->text(), QStringLiteral(" 0:00"));
    EXPECT_EQ(field(t.window, "whiteClock")->toolTip(), QStringLiteral("White's remaining time"));
    EXPECT_TRUE(field(t.window, "title")->text().isEmpty());
}

TEST(BoardWindow, KibitzesGoToTheEndOfTheKibitzArea)
{
    BoardWindow t;
    observe(t);
    t.model.appendKibitz(QStringLiteral("carol: nice\r\n"));
    t.model.appendKibitz(QStringLiteral("dave: indeed\r\n"));
    // Each line gets the move number it was said at, padded to three characters, and the server's
    // CR LF ends become single line feeds.
    EXPECT_EQ(t.window.kibitzText(), QStringLiteral("#  3: carol: nice\n#  3: dave: indeed\n"));
    t.model.clear();
    EXPECT_TRUE(t.window.kibitzText().isEmpty());
}

TEST(BoardWindow, ServerMessagesAndSoundsOfTheBoardReachTheUser)
{
    BoardWindow t;
    t.host.record().m_strUserId = QStringLiteral("carol");
    t.model.takeGame(7);
    // Ten or more handicap stones cannot be placed, so the line leads to a message for the user.
    // The move sound is played all the same.
    t.lines({"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Handicap 12"});
    EXPECT_EQ(t.prompter.informed, QStringList{QStringLiteral("Cannot handle more than 9 handicap stones")});
    EXPECT_TRUE(t.sound.played.contains(Sound::IncomingMove));
}

TEST(BoardWindow, PointMarksAndLookedAtStones)
{
    BoardWindow t;
    // Marks are set straight into the grid, without any moves, so what the picture shows comes
    // from the marks alone. Coordinates start at 0, which makes (9, 9) the middle of a 19 by 19
    // board.
    t.model.takeGame(GameNumber::LookedAt, BoardKind::LookedAt);
    t.model.record().setGridAt(5, 3, PointMark::BlackStone);
    t.model.record().setGridAt(15, 3, PointMark::WhiteStone);
    t.model.record().setGridAt(9, 9, PointMark::Neutral);
    t.model.record().setGridAt(3, 15, PointMark::WhiteArea);
    t.model.record().setGridAt(15, 15, PointMark::BlackArea);
    const QImage image = t.picture();
    const auto centre = [&](int x, int y) { return BoardGeometry(t.window.boardRect(), 19).cellRect({x, y}).center(); };
    EXPECT_TRUE(isDark(image.pixelColor(centre(5, 3))));
    EXPECT_TRUE(isLight(image.pixelColor(centre(15, 3))));
    const QColor yellow = image.pixelColor(centre(9, 9));
    const QColor blue = image.pixelColor(centre(3, 15));
    const QColor red = image.pixelColor(centre(15, 15));
    EXPECT_TRUE(yellow.red() > 200 && yellow.green() > 170 && yellow.blue() < 80) << yellow.name().toStdString();
    EXPECT_TRUE(blue.blue() > 180 && blue.red() < 100) << blue.name().toStdString();
    EXPECT_TRUE(isRed(red)) << red.name().toStdString();

    // The stone marks are stones only on a looked-at position.
    t.model.takeGame(GameNumber::LookedAt, BoardKind::Observed);
    // Taking the board again under another kind keeps the marks in the grid. Only the kind has
    // changed, and with it the same mark is no longer painted as a black stone.
    EXPECT_FALSE(isDark(t.picture().pixelColor(centre(5, 3))));
}

TEST(BoardWindow, WithoutStonePicturesStonesArePlainEllipses)
{
    BoardWindow t;
    t.click("D4");
    t.click("Q16");
    // Without pictures the stones are filled with pure colours, so exact comparison is possible
    // here instead of the tolerant colour checks.
    t.bitmaps.setUseStones(false);
    const QImage plain = t.picture();
    const QPoint off(t.cell("D4").width() / 3, 0);
    EXPECT_EQ(plain.pixelColor(t.cell("D4").center() + off), QColor(Qt::black));
    EXPECT_EQ(plain.pixelColor(t.cell("Q16").center() + off), QColor(Qt::white));
    // The marker still shows the last move.
    EXPECT_TRUE(isRed(plain.pixelColor(t.cell("Q16").center())));

    t.bitmaps.setUseStones(true);
    // Pictures that are wanted but unavailable must lead to the same fallback as pictures switched
    // off, down to the last pixel.
    t.bitmaps.setStonesUnavailable();
    EXPECT_EQ(t.picture(), plain);
}

TEST(BoardWindow, TheWoodTextureReplacesTheBoardColour)
{
    BoardWindow t;
    // K10 is the middle point, where two grid lines cross. Five pixels off in both directions lies
    // on bare board, away from both lines.
    const QPoint empty = t.cell("K10").center() + QPoint(5, 5);
    EXPECT_EQ(t.picture().pixelColor(empty), defaultBoardColour());
    t.window.setBoardColour(QColor(200, 170, 100));
    EXPECT_EQ(t.picture().pixelColor(empty), QColor(200, 170, 100));
    // The texture takes precedence over the colour set before. Wood has no single known colour, so
    // the checks only ask for something different from the plain colour and clearly more red than
    // blue.
    t.bitmaps.setUseTexture(true);
    const QColor wood = t.picture().pixelColor(empty);
    EXPECT_NE(wood, QColor(200, 170, 100));
    EXPECT_GT(wood.red(), wood.blue() + 40);
}

TEST(BoardWindow, CoordinatesAreDrawnBelowAndRightOfTheBoard)
{
    BoardWindow t;
    t.window.setShowCoordinates(true);
    const QImage image = t.picture();
    const QRect board = t.window.boardRect();
    // Looks for at least one bluish pixel, the colour of the labels: blue more than 40 above red,
    // and red below 120. The area is first cut to the picture, since reading pixels outside a
    // QImage is not valid.
    const auto hasLabelInk = [&](const QRect& wanted) {
        const QRect area = wanted.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.blue() > c.red() + 40 && c.red() < 120)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasLabelInk(QRect(board.left(), board.bottom() + 3, board.width(), t.window.lineHeight())));
    EXPECT_TRUE(hasLabelInk(QRect(board.right() + 3, board.top(), t.window.lineHeight(), board.height())));
    t.window.setShowCoordinates(false);
    // The rectangle has to be read again, because the board grows when the labels go and its right
    // edge moves.
    const QRect plain = t.window.boardRect();
    EXPECT_FALSE(hasLabelInk(QRect(plain.right() + 3, plain.top(), t.window.lineHeight(), plain.height())));
}

namespace {

// Collects the entries in order and leaves separators out. Mnemonic signs and the shortcut text
// after the tab stay in, so the expected lists have to contain them as well.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// One row of the menu table: the state of the board and the exact entries expected for it. The
// game mode matters only for own games, the test ignores it for the other kinds.
struct MenuCase
{
    int kind;
    int gameMode;
    const char* server;
    QStringList texts;
};

class ContextMenu : public testing::TestWithParam<MenuCase>
{};

} // namespace

TEST_P(ContextMenu, EntriesByKind)
{
    const MenuCase& c = GetParam();
    BoardWindow t;
    t.host.record().m_strServerKind = QLatin1String(c.server);
    if (c.kind == BoardKind::OwnGame) {
        // A game mode comes with the user's game against herself: the document's.
        t.host.record().m_nGameMode = c.gameMode;
        test::startOwnGame(t.model, t.host, 7, 3);
    } else {
        t.model.takeGame(7, c.kind);
    }
    // The caller owns the menu that is returned. The argument says whether the click was on the
    // board: true gives the menu for the kind of game, false the one for appearance.
    std::unique_ptr<QMenu> menu(t.window.createContextMenu(true));
    EXPECT_EQ(menuTexts(menu.get()), c.texts);
    // No separator is left doubled or at an end.
    const QList<QAction*> actions = menu->actions();
    // first() and last() need a list that is not empty, so the test stops here if the menu has no
    // entries.
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_FALSE(actions.first()->isSeparator());
    EXPECT_FALSE(actions.last()->isSeparator());
    for (qsizetype i = 1; i < actions.size(); ++i)
        EXPECT_FALSE(actions[i]->isSeparator() && actions[i - 1]->isSeparator());
}

// The rows pin down what changes the menu: the server kind (the Trail entries are there on IGS but
// not on NNGS), the game mode (0, 1 and 2 give three different menus for an own game) and the kind
// of board. Scratch and released boards share the same entries.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContextMenu,
    testing::Values(
        MenuCase{BoardKind::Observed,
                 0,
                 "IGS",
                 {"&Kibitz", "Stats White", "Stats Black", "Result White", "Result Black", "Trail White", "Trail Black",
                  "Re&fresh Board", "O&bservers", "U&nobserve", "Sl&ave Board", "Fu&ll Screen"}},
        MenuCase{BoardKind::Observed,
                 0,
                 "NNGS",
                 {"&Kibitz", "Stats White", "Stats Black", "Result White", "Result Black", "Re&fresh Board",
                  "O&bservers", "U&nobserve", "Sl&ave Board", "Fu&ll Screen"}},
        MenuCase{BoardKind::OwnGame,
                 0,
                 "IGS",
                 {"&Say", "&Chatter", "&Undo", "&Pass", "&Done", "&Adjourn", "&Resign", "O&bservers",
                  "Opponent's Stats", "Opponent's Result", "Opponent's Stored Games", "Re&fresh Board", "Sla&ve Board",
                  "Fu&ll Screen"}},
        MenuCase{BoardKind::OwnGame,
                 1,
                 "IGS",
                 {"&Chatter", "&Mark", "&Undo", "&Pass", "&Title...", "&Adjourn", "&Resign", "Re&fresh Board",
                  "O&bservers"}},
        MenuCase{BoardKind::OwnGame,
                 2,
                 "IGS",
                 {"&Chatter", "Move Forward (>)", "Move Backward (<)", "&Mark This Move", "&Continuous Play",
                  "&Adjourn", "&Resign", "Re&fresh Board", "O&bservers"}},
        MenuCase{BoardKind::Local,
                 0,
                 "IGS",
                 {"Pre&vious\tCtrl+<-", "&Next\tCtrl+->", "To &Beginning", "To &End", "&Resign", "Sl&ave Board",
                  "Fu&ll Screen"}},
        MenuCase{
            BoardKind::Slave,
            0,
            "IGS",
            {"Pre&vious\tCtrl+<-", "&Next\tCtrl+->", "To &Beginning", "To &End", "&Synchronized", "&Remove Slave"}},
        MenuCase{BoardKind::Scratch,
                 0,
                 "IGS",
                 {"Pre&vious\tCtrl+<-", "&Next\tCtrl+->", "&Auto Forward", "To &Beginning", "To &End", "&Recycle"}},
        MenuCase{BoardKind::Released,
                 0,
                 "NNGS",
                 {"Pre&vious\tCtrl+<-", "&Next\tCtrl+->", "&Auto Forward", "To &Beginning", "To &End", "&Recycle"}}));

TEST(BoardMenus, OutsideTheBoardTheAppearanceMenu)
{
    BoardWindow t;
    std::unique_ptr<QMenu> menu(t.window.createContextMenu(false));
    EXPECT_EQ(menuTexts(menu.get()), (QStringList{"Use Bitmap &Stone", "Use Bitmap &Board", "&Change Board Color...",
                                                  "Set As &Default Color", "Board &Layout..."}));
    const QList<QAction*> actions = menu->actions();
    // The indexes follow the order of the texts checked above: 0 is the stone pictures, 1 the
    // board texture, 3 the default colour.
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_FALSE(actions[1]->isChecked());

    t.bitmaps.setStonesUnavailable();
    t.bitmaps.setUseTexture(true);
    // States are set when a menu is created, so a new one is needed to see the changed settings.
    std::unique_ptr<QMenu> changed(t.window.createContextMenu(false));
    const QList<QAction*> now = changed->actions();
    EXPECT_FALSE(now[0]->isEnabled());
    EXPECT_FALSE(now[0]->isChecked());
    EXPECT_TRUE(now[1]->isChecked());
    EXPECT_FALSE(now[3]->isEnabled()); // no colour for a wooden board
}

TEST(BoardMenus, EnabledStatesFollowTheBoard)
{
    BoardWindow t;
    t.click("D4");
    t.click("Q16");
    std::unique_ptr<QMenu> menu(t.window.createContextMenu(true));
    QHash<QString, bool> enabled;
    for (const QAction* action : menu->actions())
        enabled.insert(action->text(), action->isEnabled());
    EXPECT_TRUE(enabled.value(QStringLiteral("Pre&vious\tCtrl+<-")));
    // After two clicks the view is at the end of the record: there is a move to go back to but
    // none to go on to.
    EXPECT_FALSE(enabled.value(QStringLiteral("&Next\tCtrl+->")));
    EXPECT_TRUE(enabled.value(QStringLiteral("&Recycle")));

    BoardWindow finished;
    observe(finished);
    // The board keeps the observed kind and so its menu, but it has no game number any more, and
    // there is no game left to stop observing.
    finished.model.takeGame(GameNumber::NoGame, BoardKind::Observed);
    std::unique_ptr<QMenu> released(finished.window.createContextMenu(true));
    for (const QAction* action : released->actions()) {
        if (action->text() == QStringLiteral("U&nobserve")) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

TEST(BoardMenus, CommandsRunOrLeaveThroughTheirSignal)
{
    BoardWindow t;
    playOwnGame(t);
    t.lines({"0(B): Q16", "1(W): D4"});
    // The spy covers the whole test. The later count of four therefore also shows that Resign,
    // Say, Previous and ToEnd did not leave through this signal.
    QSignalSpy commands(&t.window, &CBoardDlg::commandRequested);
    QSignalSpy chat(&t.window, &CBoardDlg::chatRequested);

    t.window.runCommand(BoardMenuCommand::Resign);
    EXPECT_EQ(t.prompter.asked, QStringList{QStringLiteral("Resign this game?")});
    // Each pair holds the text and its delay. The thanks have to go out before the resignation,
    // addressed to the opponent by name.
    EXPECT_EQ(t.host.echoed(), (QList<QPair<QString, int>>{{QStringLiteral("tell bob Thanks for the game."), 800},
                                                           {QStringLiteral("resign"), 0}}));

    t.window.runCommand(BoardMenuCommand::Say);
    ASSERT_EQ(chat.size(), 1);
    EXPECT_EQ(chat[0][0].toString(), QStringLiteral("say"));

    t.window.runCommand(BoardMenuCommand::Previous);
    EXPECT_EQ(t.model.record().shownMove(), 1);
    t.window.runCommand(BoardMenuCommand::ToEnd);
    EXPECT_EQ(t.model.record().shownMove(), 2);

    // These commands need something outside the board window, so it passes them on unchanged and
    // in the order they were run.
    for (BoardMenuCommand command : {BoardMenuCommand::SlaveBoard, BoardMenuCommand::FullScreen,
                                     BoardMenuCommand::Recycle, BoardMenuCommand::UseBitmapStone})
        t.window.runCommand(command);
    ASSERT_EQ(commands.size(), 4);
    EXPECT_EQ(commands[0][0].value<BoardMenuCommand>(), BoardMenuCommand::SlaveBoard);
    EXPECT_EQ(commands[3][0].value<BoardMenuCommand>(), BoardMenuCommand::UseBitmapStone);

    // On a full-screen board resigning asks nothing.
    t.prompter.asked.clear();
    t.window.setFullScreen(true);
    t.window.runCommand(BoardMenuCommand::Resign);
    EXPECT_TRUE(t.prompter.asked.isEmpty());
    // The refusal is made audible instead of being put as a question.
    EXPECT_TRUE(t.sound.played.contains(Sound::Refused));
}

TEST(BoardMenus, ServerCommandsOfTheBoardAreSent)
{
    BoardWindow t;
    t.host.record().m_strUserId = QStringLiteral("carol");
    t.model.takeGame(7);
    // The asterisk belongs to the server's display of the name. It has to be gone from the
    // commands, as "result -bob" below shows.
    t.lines({"I: alice (0 600 -1) vs bob* (0 600 -1)"});
    t.host.serverLink.sent.clear();
    for (BoardMenuCommand command : {BoardMenuCommand::StatsWhite, BoardMenuCommand::ResultBlack,
                                     BoardMenuCommand::Unobserve, BoardMenuCommand::RefreshBoard})
        t.window.runCommand(command);
    // One menu command may send several server commands: four were run and five arrive, because a
    // refresh on IGS asks for the moves first and then for the board.
    EXPECT_EQ(t.host.silent(), (QList<QPair<QString, int>>{{QStringLiteral("stats alice"), 0},
                                                           {QStringLiteral("result -bob"), 0},
                                                           {QStringLiteral("unobserve 7"), 0},
                                                           {QStringLiteral("moves 7"), 300},
                                                           {QStringLiteral("refresh 7"), 300}}));

    // An own game being taught: the title from its prompt, echoed.
    BoardWindow own;
    own.host.record().m_nGameMode = 1; // teaching: the user's game against herself
    test::startOwnGame(own.model, own.host, 7, 3);
    own.argument.reply = QStringLiteral("Lesson one");
    own.window.runCommand(BoardMenuCommand::Title);
    ASSERT_EQ(own.argument.asked.size(), 1);
    EXPECT_EQ(own.argument.asked[0].first, QStringLiteral("title"));
    EXPECT_EQ(own.host.echoed(), (QList<QPair<QString, int>>{{QStringLiteral("title Lesson one"), 0}}));
    // An empty reply sends nothing, since the command makes no sense without its argument. The
    // user gets a message, and the count of sent commands stays at one.
    own.argument.reply = QString();
    own.window.runCommand(BoardMenuCommand::Title);
    EXPECT_EQ(own.prompter.informed, QStringList{QStringLiteral("Needs argument")});
    EXPECT_EQ(own.host.echoed().size(), 1);
}

TEST(BoardWindow, CtrlArrowsStepThroughTheRecord)
{
    BoardWindow t;
    observe(t);
    t.window.activateWindow();
    // Key presses for shortcuts only take effect in the active window, so the test waits for that
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    QTest::keyClick(&t.window, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(t.model.record().shownMove(), 2);
    QTest::keyClick(&t.window, Qt::Key_Right, Qt::ControlModifier);
    // The second step forward meets the end of the record and has to leave the shown move at 3.
    QTest::keyClick(&t.window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(t.model.record().shownMove(), 3);
}

TEST(BoardPrint, OnePageIntoAPdf)
{
    BoardWindow t;
    observe(t);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("board.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The window prints with the printer it is given, so the test can send the page to a file
    // without any print dialog.
    t.window.printTo(printer);

    EXPECT_EQ(printer.docName(), QStringLiteral("Kelvara"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page tree of a PDF holds the number of pages under this key. The size check below
    // catches a page that was made but left nearly empty.
    EXPECT_TRUE(bytes.contains("/Count 1")) << "one page";
    EXPECT_GT(bytes.size(), 2000);
}

TEST(BoardPrint, StonesFillTheirCellsWithTheirMoveNumbers)
{
    BoardWindow t;
    t.host.record().m_strUserId = QStringLiteral("carol");
    t.model.takeGame(7);
    // The handicap puts Black stones on Q16 and D4 as the record's first entry. White's Q3 comes
    // after it but is printed as number 1.
    t.lines({"I: alice (0 600 -1) vs bob (0 600 -1)", "0(B): Handicap 2", "1(W): Q3"});

    QImage page(750, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The board is painted in logical page units, which the painter scales down to the small
    // image. Two logical units make one pixel, hence the division by 2 when pixels are looked up
    // below.
    painter.setWindow(QRect(QPoint(0, 0), kPrintPage));
    paintPrintedBoard(painter, t.model, 2.0 * 96 / 72);
    painter.end();

    const BoardGeometry g = printGeometry(19);
    const auto onPage = [](QPoint logical) { return logical / 2; };
    // A point a third of a cell left and a quarter up from the centre is about 0.42 cells away.
    // That is still inside a stone filling its cell, whose radius is 0.5, but clear of the number
    // and of the grid lines.
    const auto inside = [&](const char* point) {
        const QRect cell = g.cellRect(t.point(point));
        return onPage(cell.center() + QPoint(-cell.width() / 3, -cell.height() / 4));
    };
    EXPECT_TRUE(isDark(page.pixelColor(inside("Q16"))));
    EXPECT_TRUE(isDark(page.pixelColor(inside("D4"))));
    EXPECT_TRUE(isLight(page.pixelColor(inside("Q3"))));
    EXPECT_TRUE(isLight(page.pixelColor(inside("K10"))));
    // White's first move carries a black 1 in its middle, the handicap stones no number.
    const auto hasInk = [&](const char* point, bool dark) {
        const QRect cell(onPage(g.cellRect(t.point(point)).topLeft()), g.cellRect(t.point(point)).size() / 2);
        const QRect middle = cell.adjusted(cell.width() / 3, cell.height() / 3, -cell.width() / 3, -cell.height() / 3);
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                if (dark ? isDark(page.pixelColor(x, y)) : isLight(page.pixelColor(x, y)))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasInk("Q3", true));
    EXPECT_FALSE(hasInk("Q16", false));
}

TEST(ArgumentDialog, ReturnsTheTextOrNothingWhenCancelled)
{
    ArgumentDialog prompt;
    // Has to be called before the prompt, because askArgument() blocks until its dialog closes.
    // The timer with no delay fires in the dialog's own event loop and finds the dialog as the
    // active modal widget. Text and choice are captured by copy, since this function has returned
    // by then.
    const auto answer = [](const QString& text, bool accept) {
        QTimer::singleShot(0, [text, accept] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Confirm Adjourn!"));
            EXPECT_EQ(dialog->findChild<QLineEdit*>()->maxLength(), 40);
            dialog->setTextValue(text);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(QStringLiteral("Q16"), true);
    EXPECT_EQ(prompt.askArgument(QStringLiteral("Confirm Adjourn!"), QStringLiteral("Sealed Move Here")),
              QStringLiteral("Q16"));
    answer(QStringLiteral("Q16"), false);
    // The text was typed in before cancelling, and still nothing may come back: cancelling differs
    // from accepting whatever the field holds.
    EXPECT_FALSE(prompt.askArgument(QStringLiteral("Confirm Adjourn!"), QStringLiteral("Sealed Move Here")));
}
