/*
 * Builds the main window through FrameFixture, without the application object, and checks its
 * menus, toolbars, status bar, panes, stored placement and file drops. Commands are reached as the
 * QAction objects that menus and toolbars share, and the tests read the results back from the
 * widgets. Tests on focus or geometry first show the window and then wait, since the window system
 * may apply such changes later. Tests of command states call updateStates where the state depends
 * on the pane in front. The placement tests close the frame, read what it wrote to the profile,
 * and open a frame again from the same profile.
 */
#include "FrameFixture.h"

#include "app/FramePlacement.h"
#include "app/FrameStatusBar.h"
#include "board/MatchInfoBar.h"
#include "commands/CmdView.h"
#include "lists/DspView.h"
#include "lists/WhoDlg.h"
#include "server/terminal/KelView.h"
#include "support/ScriptedPeer.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

using kel::Command;
using kel::test::FrameFixture;

namespace {

// Puts a text in quotes and writes a tab as a backslash and a t, so that the shortcut part of a
// menu text stays visible in failure output. The text is copied first because replace() works in
// place.
QString quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// A menu written the way the menu list of the design is written.
QString describe(const QMenu* menu)
{
    // A submenu is described by the same function and put in parentheses after its title, so a
    // single string keeps order, separators and depth: "Set&up" (submenu: "&Komi", "&Handicap",
    // separator, "Play &Sealed Move").
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries.append(QStringLiteral("separator"));
        else if (action->menu())
            entries.append(quoted(action->text()) + QStringLiteral(" (submenu: ") + describe(action->menu()) +
                           QLatin1Char(')'));
        else
            entries.append(quoted(action->text()));
    }
    return entries.join(QStringLiteral(", "));
}

// Gives one string for each top-level menu. Every entry of the bar must have a menu, since
// describe() uses the pointer as it comes.
QStringList describeMenuBar(const QMenuBar* bar)
{
    QStringList menus;
    for (const QAction* action : bar->actions())
        menus.append(quoted(action->text()) + QStringLiteral(": ") + describe(action->menu()));
    return menus;
}

// Searches depth first for the complete text, including the ampersand and the part after the tab.
// If a text occurs twice, the one that comes first in menu order is found; null means it is
// nowhere in this menu or below it.
QAction* findItem(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* found = findItem(action->menu(), text))
                return found;
        }
    }
    return nullptr;
}

// Looks only inside the menus; the titles in the bar itself are not compared.
QAction* findItem(const QMenuBar* bar, const QString& text)
{
    for (const QAction* top : bar->actions()) {
        if (QAction* found = findItem(top->menu(), text))
            return found;
    }
    return nullptr;
}

// Returns void because ASSERT_TRUE needs that. A failed wait is recorded but leaves only this
// helper, so the calling test goes on.
void showFrame(FrameFixture& fixture)
{
    fixture.frame->ActivateFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fixture.frame.get()));
}

// The part of the screen that the desktop does not reserve for itself, such as for panels; the
// default placement is worked out from it.
QRect availableScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

TEST(MainFrame, MenusHoldEveryEntrySeparatorAndSubmenuInOrder)
{
    FrameFixture fixture;
    // The command line is the active pane, whose name "Clear Window" takes.
    const QStringList expected =
        {
            R"("&File": "&Connect", "&Disconnect", "&Local Play", separator, "&New Board\tCtrl+N", "&Open File...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "Save As &HTML...", separator, "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", separator, "Sen&d...", separator, "E&xit")",
            R"("&View": "&Toolbars" (submenu: "Standard &Toolbar", "&Board Toolbar", "&Option Toolbar", "&Command Toolbar", "C&hat Toolbar", "&Match Toolbar", "Match &Infobar"), "Status &Bar", separator, "My &Stats", "My &Result", "My Store&d Games", "My &Match Record", separator, "&Uptime", "&Notify List", "&Probability...", separator, "&Clear Command Window", "Re&fresh Board", "&Recycle Board", separator, "Sl&ave Board", "Fu&ll Screen")",
            R"("&Command": "&Stats...", separator, "&Who\tCtrl+W", "&User\tCtrl+U", "&Games\tCtrl+G", "&Result...", "Store&d...", separator, "&Trail...", "&Observe...", "U&nobserve", "O&bservers", separator, "Selected &Players", "&Indexed Games", "Re&quest")",
            R"("&Match": "&Match...\tCtrl+M", "&Adjourn\tCtrl+A", "&Resign\tCtrl+R", separator, "Set&up" (submenu: "&Komi", "&Handicap", separator, "Play &Sealed Move"), "C&ommand" (submenu: "&Undo", "&Pass", "&Done", "Add&time", separator, "S&core"), "Mo&ve" (submenu: "&Previous\tCtrl+<-", "&Next\tCtrl+->", "To &Beginning", "To &End", separator, "&Auto Forward\tCtrl+F", "&Continuous Play"), separator, "Loo&k...", "&Load...", "&Delete...", separator, "SGF &File...", "&Teach...")",
            R"("Ch&at": "S&hout", "&Tell...\tCtrl+T", "&Beep...", separator, "&Say", "&Kibitz...\tCtrl+K", "&Chatter...", separator, "&List Channels", "&Yell...\tCtrl+Y", "Chan&ge Channel...", "Lea&ve Channel", separator, "&Message...")",
            R"x("&Option": "&Info...", "&Defaults...", "&Toggle" (submenu: "&Quiet", "&Shout", "&Kibitz", "&Chatter", separator, "&Open", "&Looking", separator, "&Automail", "&Bell"), "&Miscellaneous" (submenu: "&Language...", "Alia&s..."), separator, "Terminal &Font...", "Interface &Language" (submenu: "&System Language", "&English", "한국어(&K)"), "Sou&nd Option" (submenu: "&Warning Sound", "&Stone Sound"), "&Board Setup" (submenu: "Use Bitmap &Stone", "Use Bitmap &Board", "&Change Board Color...", "Set As &Default Color", separator, "Board &Layout..."), separator, "&Keep Alive", "&Auto Alert", "Auto U&pdate" (submenu: "&Who All Open", "&User List", "&Game List", separator, "&Command..."), "Auto &Response" (submenu: "Toggle &Auto-Reply", "&Setup..."), "&Smart Game Option" (submenu: "&Computer Kibitz", "&Automatic Pilot"), separator, "&Game Records...", "Main Set&up...")x",
            R"("&Help": "&Help Home Page", separator, "&User's Guide", "Re&lease Note", separator, "&IGS Help", "T&ranslate...", "IGS &Etiquette", separator, "Go &Tutorial", "&Joseki Wizard", "Go on the &Web" (submenu: "&Kelvara Home Page", "Go &Servers" (submenu: "&IGS Home", "&NNGS Home", "&WING Home", "&LGS Home", "&CWS Home"), "Go &Resources" (submenu: "Go Page 01", "Go Page 02", "Go Page 03", "Go Page 04", "Go Page 05"), separator, "&Customize..."), separator, "Ti&p of the day...", "&About Kelvara...")",
        };
    // quoted() writes tabs as a backslash and a t, and the raw strings above hold the same two
    // characters, since raw literals know no escapes. Both sides are turned into real tabs before
    // the comparison. The Option text uses the delimiter x because the Korean entry contains a
    // parenthesis followed by a quote, which would end a plain raw literal.
    QStringList built = describeMenuBar(fixture.frame->menuBar());
    for (QString& menu : built)
        menu.replace(QLatin1String("\\t"), QLatin1String("\t"));
    // The loop indexes both lists by the expected size, so the sizes must agree before it runs.
    ASSERT_EQ(built.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QString wanted = expected[i];
        wanted.replace(QLatin1String("\\t"), QLatin1String("\t"));
        // Standard strings let the test library print both menus as readable text.
        EXPECT_EQ(built[i].toStdString(), wanted.toStdString());
    }
}

TEST(MainFrame, AcceleratorsReachTheirMenuItems)
{
    FrameFixture fixture;
    // The first column is key text for QKeySequence, the second the complete menu text. They
    // differ for the arrows: the menu shows Ctrl+<- where the key is Ctrl+Left.
    const struct
    {
        const char* keys;
        const char* item;
    } table[] = {
        {"Ctrl+A", "&Adjourn\tCtrl+A"},      {"Ctrl+F", "&Auto Forward\tCtrl+F"}, {"Ctrl+G", "&Games\tCtrl+G"},
        {"Ctrl+K", "&Kibitz...\tCtrl+K"},    {"Ctrl+M", "&Match...\tCtrl+M"},     {"Ctrl+N", "&New Board\tCtrl+N"},
        {"Ctrl+O", "&Open File...\tCtrl+O"}, {"Ctrl+P", "&Print...\tCtrl+P"},     {"Ctrl+R", "&Resign\tCtrl+R"},
        {"Ctrl+S", "&Save\tCtrl+S"},         {"Ctrl+T", "&Tell...\tCtrl+T"},      {"Ctrl+U", "&User\tCtrl+U"},
        {"Ctrl+W", "&Who\tCtrl+W"},          {"Ctrl+Y", "&Yell...\tCtrl+Y"},      {"Ctrl+Left", "&Previous\tCtrl+<-"},
        {"Ctrl+Right", "&Next\tCtrl+->"},
    };
    for (const auto& row : table) {
        const QAction* item = findItem(fixture.frame->menuBar(), QString::fromUtf8(row.item));
        // Stops here on a missing item, because the next line uses the pointer.
        ASSERT_NE(item, nullptr) << row.item;
        EXPECT_EQ(item->shortcut(), QKeySequence::fromString(QString::fromLatin1(row.keys))) << row.item;
    }
    // Every other item has no accelerator, and no two commands share keys.
    QList<QKeySequence> seen;
    // All shortcuts of all commands go into one list, including keys that have no menu item. Two
    // enabled actions with the same keys in one window would make the shortcut ambiguous, and Qt
    // would then trigger neither.
    for (int i = 1; i < kel::commandCount; ++i) {
        for (const QKeySequence& keys : fixture.action(static_cast<Command>(i))->shortcuts()) {
            EXPECT_FALSE(seen.contains(keys)) << keys.toString().toStdString();
            seen.append(keys);
        }
    }
    // These keys are asked for by command, not by menu text. Undo and Paste use contains() because
    // an action can have several shortcuts and shortcut() returns only the first.
    EXPECT_EQ(fixture.action(Command::NextPane)->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(fixture.action(Command::PreviousPane)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    EXPECT_TRUE(fixture.action(Command::EditUndo)->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Backspace)));
    EXPECT_TRUE(fixture.action(Command::EditPaste)->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_Insert)));
}

TEST(MainFrame, SixToolbarsCarryTheirButtonsInOrderSharingTheMenuCommands)
{
    FrameFixture fixture;
    const QStringList expected = {
        "Standard Tool Bar: Connect, Disconnect, separator, New Board, Open File, Save",
        "Option Tool Bar: Toggle Open, Toggle Looking, separator, Auto-update Who, Auto-update User, Auto-update Games",
        "IGS Command Tool Bar: Stats, Trail, separator, Who, User, Games, Result, Stored",
        "Chat Tool Bar: Shout, Tell, Beep, Channel, Yell, separator, Say, Kibitz",
        "Board Tool Bar: Full Screen, separator, To Beginning, Previous, Auto Forward, Next, To End",
        "Match Tool Bar: Match, Adjourn, Resign, separator, Undo, Pass, Done, separator, Toggle Infobar",
    };
    QStringList built;
    for (const QToolBar* bar : fixture.frame->toolBars()) {
        QStringList buttons;
        for (const QAction* action : bar->actions()) {
            // The tool tip names the button here, since the action's text is the menu's, with
            // ampersand and keys.
            buttons.append(action->isSeparator() ? QStringLiteral("separator") : action->toolTip());
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
                EXPECT_FALSE(action->statusTip().isEmpty()) << action->toolTip().toStdString();
            }
        }
        built.append(bar->windowTitle() + QStringLiteral(": ") + buttons.join(QStringLiteral(", ")));
        EXPECT_EQ(fixture.frame->toolBarArea(const_cast<QToolBar*>(bar)), Qt::TopToolBarArea);
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    }
    EXPECT_EQ(built, expected);
    // A button is its menu item: the same action, so the same state.
    EXPECT_EQ(fixture.frame->toolBars()[2]->actions()[3], fixture.action(Command::Who));
    // Separators count as actions, so index 3 of bar 2 is Who, after Stats, Trail and a separator.
    // The text with its keys confirms that it is the menu's own action.
    EXPECT_EQ(fixture.frame->toolBars()[2]->actions()[3]->text(), QStringLiteral("&Who\tCtrl+W"));
    EXPECT_EQ(fixture.frame->matchInfobar()->windowTitle(), QStringLiteral("Match Information Bar"));
}

TEST(MainFrame, OnlyTheCommandsOfThisVersionAreEnabled)
{
    FrameFixture fixture;
    // What can be used in a frame just built, with no connection and no work done in it yet.
    const Command enabled[] = {
        Command::Connect,          Command::Exit,           Command::ShowStandardBar, Command::ShowBoardBar,
        Command::ShowOptionBar,    Command::ShowCommandBar, Command::ShowChatBar,     Command::ShowMatchBar,
        Command::ShowMatchInfobar, Command::ShowStatusBar,  Command::TerminalFont,    Command::NextPane,
        Command::PreviousPane,     Command::EditCopy,       Command::EditCut,         Command::EditPaste,
        Command::EditUndo,
    };
    // The loop goes over every command from 1 up and not just the list, so a command that is on
    // without being listed fails too.
    for (int i = 1; i < kel::commandCount; ++i) {
        const auto command = static_cast<Command>(i);
        const bool wanted = std::find(std::begin(enabled), std::end(enabled), command) != std::end(enabled);
        EXPECT_EQ(fixture.action(command)->isEnabled(), wanted) << fixture.action(command)->text().toStdString();
    }
}

// What the status bar says while the pointer is on a command's item or button.
TEST(MainFrame, CommandsCarryTheirStatusTexts)
{
    FrameFixture fixture;
    const struct
    {
        Command command;
        const char* text;
    } rows[] = {
        // clang-format off
        {Command::Done, "Count the game by sending done"},
        {Command::AutoAlert, "Toggle auto alert feature"},
        {Command::Connect, "Log in to a Go server"},
        // clang-format on
    };
    for (const auto& row : rows) {
        QAction* action = fixture.action(row.command);
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_EQ(action->statusTip(), QLatin1String(row.text));
        // This sends the same status tip event as pointing at the item, so the next check covers
        // the way from the action to the status bar and not just the stored text.
        action->showStatusText(fixture.frame.get());
        EXPECT_EQ(fixture.frame->status().currentMessage(), QLatin1String(row.text));
    }
}

TEST(MainFrame, StatusBarHasSevenPanesAndTheOnLineIndicator)
{
    FrameFixture fixture;
    kel::FrameStatusBar& status = fixture.frame->status();
    // Only direct children count, which keeps out labels nested in other widgets. Their order
    // gives the indexes used below: 0 is the message, 1 to 5 are the panes, 6 is the on-line
    // indicator.
    const QList<QLabel*> labels = status.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), kel::FrameStatusBar::paneCount);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Ready"));
    // The panes' widths, wider only where the font needs room for what the
    // boards write there.
    const int widths[] = {125, 18, 18, 56, 25};
    const char* const widest[] = {"ID: ", "170", "170", "W+Resign", "T19"};
    // Entry i of both tables belongs to label i + 1, because label 0 is the message.
    for (int i = 0; i < 5; ++i) {
        QLabel* pane = labels[i + 1];
        EXPECT_GE(pane->width(), widths[i]) << "pane " << i + 1;
        // The indent is taken off on both sides, and what remains must hold the longest text in
        // the pane's own font; for i = 3 that is "W+Resign" in pane 4.
        EXPECT_GE(pane->contentsRect().width() - 2 * pane->indent(),
                  pane->fontMetrics().horizontalAdvance(QLatin1String(widest[i])))
            << "pane " << i + 1;
    }
    // "ID: " needs no more room than the pane has, so this one keeps exactly 125 pixels.
    EXPECT_EQ(labels[1]->width(), widths[0]);

    // Pane 1 follows the document's status texts.
    emit fixture.doc.statusPaneText(1, QStringLiteral("ID: ann"));
    // Read straight after the emit, so the text must be set within the signal call.
    EXPECT_EQ(status.paneText(1), QStringLiteral("ID: ann"));
    status.setOnLine(true);
    EXPECT_EQ(labels[6]->text(), QStringLiteral("On Line"));
    status.setOnLine(false);
    EXPECT_TRUE(labels[6]->text().isEmpty());
}

TEST(MainFrame, EmptyProfileOpensCentredAtFourFifthsWithTheTerminalAreaAtHalf)
{
    FrameFixture fixture;
    showFrame(fixture);
    // Worked out from the screen the test runs on, so the expectation holds for any screen size.
    const QRect expected = kel::defaultFrameRectangle(availableScreen());
    EXPECT_EQ(fixture.frame->geometry(), expected);
    const QSize area = fixture.frame->terminalSplitter()->size();
    // Whole-number division rounds down: a frame 1025 pixels wide gives a terminal area of 512.
    EXPECT_EQ(area.width(), expected.width() / 2);
    EXPECT_EQ(area.height(), expected.height() / 2);
    EXPECT_EQ(fixture.frame->commandView()->height(), CMainFrame::CommandLineHeight);
    EXPECT_TRUE(fixture.frame->commandView()->hasFocus());
}

TEST(MainFrame, CommandLineKeepsFiftyPixelsAndItsDividerCannotBeDragged)
{
    FrameFixture fixture;
    showFrame(fixture);
    QSplitter* splitter = fixture.frame->terminalSplitter();
    // handle(1) is the divider between terminal and command line; a splitter keeps its handle 0
    // hidden.
    EXPECT_FALSE(splitter->handle(1)->isEnabled());
    const int handle = splitter->handleWidth();
    const int line = CMainFrame::CommandLineHeight;
    // Resizing the window moves the other panes; the terminal area keeps its size.
    const QSize area = splitter->size();
    // The second size is smaller than the first and the third larger than both, so shrinking and
    // growing are both covered.
    for (const QSize size : {QSize(700, 500), QSize(660, 490), QSize(760, 560)}) {
        fixture.frame->resize(size);
        // The resize may take effect only after a while, and the panes are worth measuring only
        // then.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.frame->size() == size; }));
        EXPECT_EQ(splitter->size(), area);
        EXPECT_EQ(fixture.frame->commandView()->height(), line);
    }
    // However high the terminal area is made, the command line keeps its
    // height while there is room for it, and the terminal takes the rest.
    auto* left = qobject_cast<QSplitter*>(splitter->parentWidget());
    ASSERT_NE(left, nullptr);
    // The divider's own height is taken off, so the two sizes passed to setSizes fill the splitter
    // exactly and it does not have to scale them.
    const int total = left->height() - left->handleWidth();
    // The heights go down past the point where the terminal disappears. With a line of 50 and a
    // handle of, say, 5, a height of 300 gives 245 and 50, 56 gives 1 and 50, 55 gives 0 and 50,
    // and 30 leaves 0 and 25.
    for (const int height : {300, 120, line + handle + 1, line + handle, 30}) {
        left->setSizes({height, total - height});
        QTRY_COMPARE(splitter->height(), height);
        const int room = height - handle;
        EXPECT_EQ(fixture.frame->terminalView()->height(), qMax(0, room - line)) << height;
        EXPECT_EQ(fixture.frame->commandView()->height(), qMin(room, line)) << height;
    }
    // At the last height the terminal had no room at all, so a drag upwards could not have changed
    // it. At 300 a divider that moved would show.
    left->setSizes({300, total - 300});
    // A drag on the divider moves nothing.
    const int before = fixture.frame->terminalView()->height();
    QWidget* divider = splitter->handle(1);
    // Press, move and release make a complete drag of 60 pixels upwards, which would shorten the
    // terminal if the handle were enabled.
    QTest::mousePress(divider, Qt::LeftButton, {}, divider->rect().center());
    QTest::mouseMove(divider, divider->rect().center() - QPoint(0, 60));
    QTest::mouseRelease(divider, Qt::LeftButton, {}, divider->rect().center() - QPoint(0, 60));
    EXPECT_EQ(fixture.frame->terminalView()->height(), before);
}

TEST(MainFrame, PlacementPaneSizesAndBarsRoundTripThroughTheProfile)
{
    // The profile is filled before the frame reads it. The four numbers are left, top, right and
    // bottom, so this text asks for an area of 300 by 250.
    FrameFixture fixture([](kel::Profile& profile) {
        profile.write(kel::settings::frame::Terminal, QStringLiteral("0000 0000 0300 0250"));
    });
    showFrame(fixture);
    EXPECT_EQ(fixture.frame->terminalSplitter()->size(), QSize(300, 250));

    const QRect placed(QPoint(40, 30), QSize(720, 540));
    fixture.frame->setGeometry(placed);
    // The placement must have arrived before the frame is closed, or the close would store an
    // older one.
    QTRY_COMPARE(fixture.frame->geometry(), placed);
    fixture.frame->toolBars()[3]->hide(); // the chat bar
    fixture.frame->status().hide();
    ASSERT_TRUE(fixture.frame->close());

    // Right and bottom are position plus size: 40 + 720 = 760 and 30 + 540 = 570. QRect::right()
    // and bottom() would each give one less.
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Rectangle), QStringLiteral("0040 0030 0760 0570"));
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Iconic), 0);
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Maximized), 0);
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Terminal), QStringLiteral("0000 0000 0300 0250"));
    EXPECT_EQ(fixture.profile.read(kel::settings::defaults::MatchInfobarWidth), 350);

    // From here on the frame comes from the profile that the first one wrote, so bars and sizes
    // are asked for anew.
    fixture.open();
    showFrame(fixture);
    EXPECT_EQ(fixture.frame->geometry(), placed);
    EXPECT_EQ(fixture.frame->terminalSplitter()->size(), QSize(300, 250));
    EXPECT_TRUE(fixture.frame->toolBars()[3]->isHidden());
    // The command bar was left alone, so this shows that the bars are remembered one by one.
    // isHidden() reports an explicit hide and does not depend on the window being on screen.
    EXPECT_FALSE(fixture.frame->toolBars()[2]->isHidden());
    EXPECT_TRUE(fixture.frame->status().isHidden());
    EXPECT_FALSE(fixture.action(Command::ShowChatBar)->isChecked());
    EXPECT_TRUE(fixture.action(Command::ShowCommandBar)->isChecked());
}

TEST(MainFrame, ClosingMaximisedOpensMaximisedWithTheNormalRectangleKept)
{
    FrameFixture fixture;
    showFrame(fixture);
    const QRect normal(QPoint(20, 20), QSize(600, 450));
    fixture.frame->setGeometry(normal);
    // The normal rectangle has to settle before the window is maximised, because it is the one the
    // window goes back to and the one stored.
    QTRY_COMPARE(fixture.frame->geometry(), normal);
    fixture.frame->showMaximized();
    QTRY_VERIFY(fixture.frame->isMaximized());
    ASSERT_TRUE(fixture.frame->close());
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Maximized), 1);
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Iconic), 0);
    // What is stored is the rectangle from before maximising, not the one filling the screen; it
    // runs from 20, 20 to 20 + 600 = 620 and 20 + 450 = 470.
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Rectangle), kel::formatRectangle(normal));

    fixture.open();
    showFrame(fixture);
    EXPECT_TRUE(fixture.frame->isMaximized());
    // The window opens maximised but still knows where to go when it is restored.
    EXPECT_EQ(fixture.frame->normalGeometry(), normal);
}

TEST(MainFrame, ClearWindowActsOnThePaneInFront)
{
    FrameFixture fixture;
    showFrame(fixture);
    QAction* clear = fixture.action(Command::ClearWindow);
    CCmdView* commandLine = fixture.frame->commandView();
    CKelView* terminal = fixture.frame->terminalView();

    // The command line has the focus once the window is shown, so the command takes its name
    // first.
    fixture.frame->commands().updateStates();
    EXPECT_EQ(clear->text(), QStringLiteral("&Clear Command Window"));
    EXPECT_FALSE(clear->isEnabled()); // nothing typed yet
    QTest::keyClicks(commandLine, QStringLiteral("who"));
    fixture.frame->commands().updateStates();
    EXPECT_TRUE(clear->isEnabled());

    terminal->AppendText(u"Welcome\r\n");
    terminal->setFocus();
    QTRY_VERIFY(terminal->hasFocus());
    fixture.frame->commands().updateStates();
    EXPECT_EQ(clear->text(), QStringLiteral("&Clear Terminal Window"));
    // Only the terminal in front is cleared; the "who" typed before must still be in the command
    // line.
    clear->trigger();
    EXPECT_EQ(terminal->textLength(), 0);
    EXPECT_FALSE(commandLine->toPlainText().isEmpty());
    // There is no updateStates between the trigger and this check, so clearing has to refresh the
    // command by itself.
    EXPECT_FALSE(clear->isEnabled());

    // The list pane has nothing to clear, so the command falls back to its plain name and is off.
    fixture.frame->listTabPane()->setFocus();
    QTRY_VERIFY(fixture.frame->listTabPane()->hasFocus());
    fixture.frame->commands().updateStates();
    EXPECT_EQ(clear->text(), QStringLiteral("&Clear Window"));
    EXPECT_FALSE(clear->isEnabled());
}

TEST(MainFrame, DisconnectIsOfferedWhileTheLogInWaitsForTheServer)
{
    FrameFixture fixture;
    kel::test::ScriptedPeer peer; // accepts and never prompts
    QAction* connect = fixture.action(Command::Connect);
    QAction* disconnect = fixture.action(Command::Disconnect);
    // Since the peer never prompts, the log-in neither succeeds nor fails. In this state between
    // the two a user must already be able to break off, and may not start a second connection.
    ASSERT_TRUE(fixture.doc.ConnectToServer(
        {QStringLiteral("127.0.0.1"), peer.port(), QStringLiteral("alice"), QString(), QString(), true}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.clientConnected(); }));
    EXPECT_FALSE(connect->isEnabled());
    EXPECT_TRUE(disconnect->isEnabled());

    // The fixture's prompter stands in for the message box: it gives this answer and records the
    // question.
    fixture.prompter.answer = true;
    disconnect->trigger();
    EXPECT_EQ(fixture.prompter.asked, QStringList({QStringLiteral("Disconnect?")}));
    // The wait also runs the event loop, so the states checked next belong to the closed
    // connection.
    ASSERT_TRUE(peer.waitForClientClose());
    EXPECT_TRUE(connect->isEnabled());
    EXPECT_FALSE(disconnect->isEnabled());
}

TEST(MainFrame, NextAndPreviousPaneCycleThroughTheFourPanes)
{
    FrameFixture fixture;
    showFrame(fixture);
    QTRY_VERIFY(fixture.frame->commandView()->hasFocus());
    // The order starts after the command line, which has the focus now. Four steps lead back to
    // it, so the single step backwards at the end must reach the terminal.
    const QList<QWidget*> order = {fixture.frame->listTabPane(), fixture.frame->boardTabPane(),
                                   fixture.frame->terminalView(), fixture.frame->commandView()};
    for (QWidget* next : order) {
        fixture.action(Command::NextPane)->trigger();
        // Focus moves through events, so each step is waited for; the next one starts from the
        // pane that has the focus.
        QTRY_VERIFY(next->hasFocus());
        EXPECT_EQ(fixture.frame->activePane(), next);
    }
    fixture.action(Command::PreviousPane)->trigger();
    QTRY_VERIFY(fixture.frame->terminalView()->hasFocus());
}

TEST(MainFrame, BarTogglesFollowAndChangeTheBars)
{
    FrameFixture fixture;
    showFrame(fixture);
    QAction* infobar = fixture.action(Command::ShowMatchInfobar);
    EXPECT_TRUE(infobar->isChecked());
    // One trigger must do both: hide the bar and take the check mark off its item.
    infobar->trigger();
    EXPECT_TRUE(fixture.frame->matchInfobar()->isHidden());
    EXPECT_FALSE(infobar->isChecked());
    // Hiding a bar some other way shows in its menu item at once.
    fixture.frame->toolBars()[0]->hide();
    EXPECT_FALSE(fixture.action(Command::ShowStandardBar)->isChecked());
    // The status bar is not a toolbar, but its command hides it in the same way.
    fixture.action(Command::ShowStatusBar)->trigger();
    EXPECT_TRUE(fixture.frame->status().isHidden());
}

TEST(MainFrame, DroppedFilesAreHandedOn)
{
    FrameFixture fixture;
    showFrame(fixture);
    QSignalSpy dropped(fixture.frame.get(), &CMainFrame::filesDropped);
    QMimeData mime;
    // The web address is no local file and is left out, while the other two keep their order. The
    // space in the first name shows that real paths are handed on, not encoded addresses.
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a game.sgf")),
                  QUrl(QStringLiteral("https://example.org/b.sgf")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c.sgf"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that only the window's own handler can have accepted the event.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(fixture.frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture.frame.get(), &drop);
    // The drop gives one signal with all its files, not one for each; dropped[0][0] is the first
    // argument of that signal.
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toStringList(),
              QStringList({QStringLiteral("/tmp/a game.sgf"), QStringLiteral("/tmp/c.sgf")}));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    // Data without addresses is turned away on entering, so the user sees before letting go that
    // the window will not take it.
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QCoreApplication::sendEvent(fixture.frame.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST(MainFrame, ListPaneHoldsTheListTabsWithTheGeneralCommandsStates)
{
    FrameFixture fixture;
    fixture.frame->showLists();
    showFrame(fixture);
    auto* lists = qobject_cast<CDspView*>(fixture.frame->listTabPane());
    ASSERT_NE(lists, nullptr);
    // A single line of the list carries two players side by side, divided by the bar, so the count
    // of 2 proves that both halves are read.
    fixture.doc.views().ToListViews(kel::ListKind::Who,
                                    u" Q  --   -- bobby       0s     NR  |  Q  --   -- alice       0s     NR");
    lists->whoDlg()->model().commit();
    EXPECT_EQ(lists->whoDlg()->model().playerCount(), 2);

    // The focus goes to the tree deep inside the tabs, and the active pane must still be the list
    // pane as a whole.
    lists->whoDlg()->tree()->setFocus();
    QTRY_VERIFY(lists->whoDlg()->tree()->hasFocus());
    EXPECT_EQ(fixture.frame->activePane(), lists);
    fixture.frame->commands().updateStates();
    QAction* clear = fixture.action(Command::ClearWindow);
    EXPECT_EQ(clear->text(), QStringLiteral("&Clear Window"));
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(fixture.action(Command::Exit)->isEnabled());
}

TEST(MainFrame, PrintPreviewWaitsForTheBoards)
{
    // The preview shows the board in front; before the boards are there it
    // is off and says nothing.
    FrameFixture fixture;
    fixture.frame->commands().updateStates();
    EXPECT_FALSE(fixture.action(Command::PrintPreview)->isEnabled());
    // A disabled action ignores trigger(), so no question may reach the prompter.
    fixture.action(Command::PrintPreview)->trigger();
    EXPECT_TRUE(fixture.prompter.asked.isEmpty());
}

TEST(MainFrame, MinimisedAtExitOpensMinimisedAndRemembersItWasMaximised)
{
    // Both flags are set together, as after minimising a maximised window: it opens minimised and
    // must still know that it was maximised.
    FrameFixture fixture([](kel::Profile& profile) {
        profile.write(kel::settings::frame::Iconic, 1);
        profile.write(kel::settings::frame::Maximized, 1);
        profile.write(kel::settings::frame::Rectangle, QStringLiteral("0010 0010 0610 0460"));
    });
    // showFrame is not used here, because a minimised window is not exposed and its wait would
    // fail.
    fixture.frame->ActivateFrame();
    EXPECT_TRUE(fixture.frame->windowState().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(fixture.frame->windowState().testFlag(Qt::WindowMaximized));
    // The stored corners 10, 10 and 610, 460 give a size of 600 by 450.
    EXPECT_EQ(fixture.frame->normalGeometry(), QRect(10, 10, 600, 450));
    // Closing without restoring the window first must write the same three values, or the
    // maximised state would be lost after one start spent minimised.
    ASSERT_TRUE(fixture.frame->close());
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Iconic), 1);
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Maximized), 1);
    EXPECT_EQ(fixture.profile.read(kel::settings::frame::Rectangle), QStringLiteral("0010 0010 0610 0460"));
}
