/*
 * Drives the command dialogs, the menus and the catalogue behind them through real Qt widgets, and
 * checks what was sent, shown, enabled or refused. Widgets are found by object name, so those
 * names are part of what the tests depend on. The dialog tests fill fields and call accept()
 * themselves, except the info dialog, which blocks inside the catalogue's run() and is answered by
 * a timer started beforehand. The menu tests change the connection record or the server, refresh
 * the actions and then read them. The last tests put the catalogue over a real document with fake
 * services and save pictures of three dialogs.
 */
#include "CatalogueFakes.h"

#include "app/MainMenu.h"
#include "commands/AutoUpdateDlg.h"
#include "commands/CatalogueBinding.h"
#include "commands/BoundCatalogue.h"
#include "commands/CommandDlg.h"
#include "commands/CommandTable.h"
#include "commands/DefaultsDlg.h"
#include "server/KelDoc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kel;
using kel::test::CatalogueFixture;

namespace {

// Looks up a descendant of type T by object name. A missing one is reported under that name and
// null is returned; ASSERT_NE can't be used here because it needs a function that returns void.
template <typename T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// QLineEdit::setText isn't held back by a validator, so this can put a value into a field that
// typing might not, and leave accept() to judge it.
void setText(QWidget& dialog, const char* name, const QString& text)
{
    child<QLineEdit>(dialog, name)->setText(text);
}

// --- the argument dialog ------------------------------------------------------------

TEST(CommandDlg, OneCaptionAndOneArgumentOfAtMostFortyCharacters)
{
    CCommandDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Command Dialog"));
    EXPECT_TRUE(dialog.argument().isEmpty());
    dialog.setCaption(QStringLiteral("observe"));
    EXPECT_EQ(child<QGroupBox>(dialog, "caption")->title(), QStringLiteral("observe"));
    auto* field = child<QLineEdit>(dialog, "argument");
    // Key clicks go through the field's own input handling, so of the 50 characters those past the
    // length limit are dropped.
    QTest::keyClicks(field, QString(50, QLatin1Char('x')));
    EXPECT_EQ(dialog.argument().size(), CCommandDlg::MaxLength);
    // The caption is set by code, not typed, yet it is cut to the same limit.
    dialog.setCaption(QString(50, QLatin1Char('c')));
    EXPECT_EQ(dialog.caption().size(), CCommandDlg::MaxLength);
}

// --- the info dialog ---------------------------------------------------------------

// Answers the next modal dialog once it is up.
void answerModal(std::function<void(QDialog&)> answer, int triesLeft = 500)
{
    // Call this before the code that opens the dialog: the timer fires inside the dialog's own
    // event loop while the caller is blocked. Each look comes 5 ms after the last, so with 500
    // retries it gives up without a word after 501 looks, about 2.5 seconds.
    QTimer::singleShot(5, [answer = std::move(answer), triesLeft]() mutable {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            answer(*dialog);
        else if (triesLeft > 0)
            answerModal(std::move(answer), triesLeft - 1);
    });
}

// "&Info..." with the real dialog over the catalogue: the old info read-only
// beside an empty new one; OK sends the trimmed new info with echo and keeps
// it, Cancel or an empty text sends nothing.
TEST(InfoDialog, OkSendsTheNewInfoAndCancelNothing)
{
    struct Case
    {
        const char* typed;
        bool ok;
        QStringList sent;
        const char* kept;
    };
    // The first row shows the trimming: "  weekends, 1/10 " goes out as "info weekends, 1/10" and
    // is kept without its outer spaces. The third row is accepted with OK, but trims to nothing
    // and so leaves the old info in place.
    for (const Case& c : {Case{"  weekends, 1/10 ", true, {"echo:info weekends, 1/10"}, "weekends, 1/10"},
                          Case{"weekends", false, {}, "old info"},
                          Case{"   ", true, {}, "old info"}}) {
        CatalogueFixture f;
        f.record().m_strInfo = QStringLiteral("old info");
        QWidget window;
        CatalogueDialogBoxes boxes(&window);
        // A catalogue of its own over the fixture's link and prompter, so that the real dialog
        // boxes are used while what is sent still lands in f.log.
        CommandCatalogue catalogue(f.link, f.prompter, boxes);
        QString caption, oldInfo, newInfo;
        bool oldReadOnly = false;
        int newMax = 0;
        // The values are copied into locals and checked after run() returns, when the dialog is
        // closed. The captured references stay good because those locals outlive the call.
        answerModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            auto* current = dialog.findChild<QLineEdit*>(QStringLiteral("currentValue"));
            auto* proposed = dialog.findChild<QLineEdit*>(QStringLiteral("newValue"));
            oldInfo = current->text();
            oldReadOnly = current->isReadOnly();
            // Read before the typing below; afterwards it could not show that the field started
            // empty.
            newInfo = proposed->text();
            newMax = proposed->maxLength();
            QTest::keyClicks(proposed, QLatin1String(c.typed));
            if (c.ok)
                dialog.accept();
            else
                dialog.reject();
        });
        catalogue.run(Command::Info);
        EXPECT_EQ(caption, QStringLiteral("Kelvara Info Dialog"));
        EXPECT_EQ(oldInfo, QStringLiteral("old info"));
        EXPECT_TRUE(oldReadOnly);
        EXPECT_TRUE(newInfo.isEmpty()) << "from the menu the new info starts empty";
        EXPECT_EQ(newMax, 100);
        EXPECT_EQ(f.log, c.sent) << c.typed;
        EXPECT_EQ(f.record().m_strInfo, QLatin1String(c.kept)) << c.typed;
    }
}

// --- the defaults dialog ------------------------------------------------------------

TEST(DefaultsDlg, OpensWithTheDefaultsAndRefusesNumbersOutOfRange)
{
    CDefaultsDlg dialog(MatchDefaults{"B", 19, 90, 0, 25});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Defaults Dialog"));
    QStringList refusals;
    // Collects the refusal texts, so that the test can count one for each refused accept().
    dialog.setRangeMessage([&](const QString& text) { refusals << text; });
    EXPECT_EQ(child<QLineEdit>(dialog, "color")->maxLength(), 4);

    // The values just outside and just on each limit. For byoTime, zero is the lowest allowed
    // value, so its "below" case is the empty text, which must be refused too.
    const struct
    {
        const char* field;
        const char* below;
        const char* above;
        const char* lowest;
        const char* highest;
    } ranges[] = {
        {"size", "1", "20", "2", "19"},
        {"time", "0", "1001", "1", "1000"},
        {"byoTime", "", "101", "0", "100"},
        {"byoStones", "0", "101", "1", "100"},
    };
    for (const auto& range : ranges) {
        // Put back after the field's rounds, since a bad value left here would make accept() fail
        // for the next field as well.
        const QString before = child<QLineEdit>(dialog, range.field)->text();
        for (const char* wrong : {range.below, range.above}) {
            refusals.clear();
            dialog.show();
            // A refused accept() leaves the result untouched, and the previous field's rounds
            // ended with Accepted; without this reset a refusal would look like a success.
            dialog.setResult(QDialog::Rejected);
            setText(dialog, range.field, QLatin1String(wrong));
            dialog.accept();
            EXPECT_EQ(dialog.result(), QDialog::Rejected) << range.field << " " << wrong;
            EXPECT_TRUE(dialog.isVisible());
            // One message for each refusal, and the dialog stays open for another try.
            EXPECT_EQ(refusals.size(), 1);
        }
        for (const char* right : {range.lowest, range.highest}) {
            setText(dialog, range.field, QLatin1String(right));
            refusals.clear();
            // An accepted dialog hides itself, so it is shown again before each round.
            dialog.show();
            dialog.accept();
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << range.field << " " << right;
            EXPECT_TRUE(refusals.isEmpty());
        }
        setText(dialog, range.field, before);
    }
    setText(dialog, "color", QStringLiteral("W"));
    setText(dialog, "size", QStringLiteral("13"));
    // Color and size come from the two edits above; 90, 0 and 25 are the opening values, restored
    // after the range rounds.
    const MatchDefaults taken = dialog.defaults();
    EXPECT_EQ(taken.color, QStringLiteral("W"));
    EXPECT_EQ(taken.size, 13);
    EXPECT_EQ(taken.time, 90);
    EXPECT_EQ(taken.byoTime, 0);
    EXPECT_EQ(taken.byoStones, 25);
}

// --- the auto-update command dialog -------------------------------------------------

TEST(AutoUpdateDlg, TakesDecimalMinutesFromZeroTo600)
{
    CAutoUpdateDlg dialog(AutoCommandForm{true, 5, QStringLiteral("who 5k-3k")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara AutoUpdate Command"));
    EXPECT_TRUE(child<QCheckBox>(dialog, "send")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "minutes")->text(), QStringLiteral("5"));
    EXPECT_EQ(child<QLineEdit>(dialog, "command")->maxLength(), 200);
    int refusals = 0;
    dialog.setRangeMessage([&](const QString&) { ++refusals; });
    // One above the limit, one below zero, one that is no number and one empty: four refusals, one
    // message each.
    for (const char* wrong : {"601", "-1", "soon", ""}) {
        dialog.show();
        dialog.setResult(QDialog::Rejected);
        setText(dialog, "minutes", QLatin1String(wrong));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << wrong;
    }
    EXPECT_EQ(refusals, 4);
    setText(dialog, "minutes", QStringLiteral("2.5"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 2.5 has an exact binary form, so the plain equality check is sound here.
    EXPECT_EQ(dialog.form().minutes, 2.5);
    EXPECT_EQ(dialog.form().command, QStringLiteral("who 5k-3k"));
}

// --- the menus ----------------------------------------------------------------------

// The main window's menus with the catalogue bound to them.
struct BoundMenus : CatalogueFixture
{
    // The order matters: members are destroyed in reverse, so the menu bar goes before the window
    // that is its parent. The other way round, the window would delete a child that it did not
    // allocate.
    QWidget window;
    QMenuBar menuBar{&window};
    CommandTable table{window};

    BoundMenus()
    {
        buildMainMenu(menuBar, table);
        bindCatalogue(table, catalogue);
    }

    // Every action a user can see in the menus, by its text.
    QStringList visibleEntries()
    {
        QStringList entries;
        // A std::function rather than auto, because the lambda calls itself for submenus and needs
        // a name it can capture.
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            // The menus are never really opened, so the signal is sent by hand to let anything
            // connected to it update the items before they are read.
            emit menu->aboutToShow();
            for (QAction* action : menu->actions()) {
                // A hidden submenu is skipped with all its contents, as a user could not reach
                // them.
                if (!action->isVisible())
                    continue;
                if (action->menu())
                    walk(action->menu());
                else if (!action->isSeparator())
                    entries << action->text();
            }
        };
        // Each entry of the bar must carry a menu, since walk() uses the pointer unchecked.
        for (QAction* top : menuBar.actions())
            walk(top->menu());
        return entries;
    }
};

TEST(CatalogueMenus, TheRemovedItemsAreNeverVisible)
{
    const Command removed[] = {Command::ToggleQuiet, Command::Probability, Command::ComputerKibitz,
                               Command::AutomaticPilot};
    BoundMenus menus;
    // Run once for each connection state; the text passed in tells in a failure message which
    // state it was.
    const auto check = [&](const char* when) {
        const QStringList entries = menus.visibleEntries();
        for (const char* text : {"&Quiet", "&Probability...", "&Computer Kibitz", "&Automatic Pilot"})
            EXPECT_FALSE(entries.contains(QLatin1String(text))) << text << " " << when;
        // Checks the actions as well as the texts, so an item that came back under another text
        // would still be caught.
        for (const Command command : removed)
            EXPECT_FALSE(menus.table.action(command)->isVisible()) << when;
        // Shows that the walk really found entries, since an empty list would pass all the checks
        // above. Who stays visible even when not connected; it is only disabled then.
        EXPECT_TRUE(entries.contains(QStringLiteral("&Who\tCtrl+W"))) << when;
    };
    check("connected to IGS");
    menus.onServer("NNGS");
    check("connected to NNGS");
    menus.record().m_bConnected = false;
    check("not connected");
}

TEST(CatalogueMenus, TheSmartGameOptionSubmenuIsHiddenWithItsItems)
{
    BoundMenus menus;
    QMenu* option = nullptr;
    for (QAction* top : menus.menuBar.actions())
        if (top->text() == QStringLiteral("&Option"))
            option = top->menu();
    // Stops the test here, as the lines below use the pointer.
    ASSERT_NE(option, nullptr);
    emit option->aboutToShow();
    QStringList shownSubmenus;
    // A submenu is shown or hidden through the action that holds it, so that action's visibility
    // is what counts.
    for (QAction* action : option->actions())
        if (action->menu() != nullptr && action->isVisible())
            shownSubmenus << action->text();
    EXPECT_FALSE(shownSubmenus.contains(QStringLiteral("&Smart Game Option")));
    EXPECT_TRUE(shownSubmenus.contains(QStringLiteral("Sou&nd Option")));
    // The flags stay off.
    EXPECT_FALSE(menus.record().m_bComputerKibitz);
    EXPECT_FALSE(menus.record().m_bAutonomousPlay);
}

TEST(CatalogueMenus, StatesReachTheMenuItems)
{
    BoundMenus menus;
    menus.record().m_strRating = QStringLiteral("4k-6k");
    menus.record().m_bOpen = true;
    // Called after each change to the record or server, before the items are checked. Here the
    // rating "4k-6k" and the open flag together give "&Who 4k-6k Open".
    menus.table.updateStates();
    QAction* who = menus.table.action(Command::AutoUpdateWho);
    EXPECT_EQ(who->text(), QStringLiteral("&Who 4k-6k Open"));
    EXPECT_TRUE(menus.table.action(Command::ToggleOpen)->isChecked());
    EXPECT_TRUE(menus.table.action(Command::NotifyList)->isEnabled());

    // A toolbar button shares the action: running it runs the command.
    menus.table.action(Command::ToggleOpen)->trigger();
    EXPECT_EQ(menus.log.last(), QStringLiteral("echo:toggle open"));
    who->trigger();
    EXPECT_TRUE(who->isChecked());

    menus.onServer("NNGS");
    menus.table.updateStates();
    // On NNGS the label says "All" in place of the rating range, while "Open" stays.
    EXPECT_EQ(who->text(), QStringLiteral("&Who All Open"));
    EXPECT_FALSE(menus.table.action(Command::NotifyList)->isEnabled());
    menus.record().m_bConnected = false;
    menus.table.updateStates();
    EXPECT_FALSE(menus.table.action(Command::Who)->isEnabled());
    EXPECT_TRUE(menus.table.action(Command::MainSetup)->isEnabled());
}

// The catalogue as the program makes it, over a real document whose views
// and session windows record what they are told.
struct ProgramCatalogue
{
    // Each member is built before those that are handed it: the services before the document, the
    // document before the recorders that use its views, and the bound catalogue last. Destruction
    // runs the other way.
    test::EventLog log;
    test::FakePrompter prompter;
    test::FakeSound sound;
    test::ManualTimers timers;
    test::MemoryProfile profile;
    CKelDoc doc{CKelDoc::Services{prompter, sound, timers, profile}};
    test::RecordingViews views{log, doc.views()};
    test::RecordingWindows windows{log, doc.views()};
    QWidget window;
    CommandTable table{window};
    BoundCatalogue commands{table, doc, prompter, &window};
};

TEST(BoundCatalogue, BindsEveryCatalogueCommandOverTheDocument)
{
    ProgramCatalogue program;
    // The command is printed as a number on failure.
    for (const Command command : CommandCatalogue::commands())
        EXPECT_TRUE(program.table.hasHandler(command)) << static_cast<int>(command);
    // Not connected: only the entries that answer "Not Implemented yet".
    EXPECT_FALSE(program.table.action(Command::Who)->isEnabled());
    EXPECT_TRUE(program.table.action(Command::MainSetup)->isEnabled());
    program.table.action(Command::MainSetup)->trigger();
    EXPECT_EQ(program.prompter.asked, QStringList{"Not Implemented yet"});

    // The option toggles arm the document's timers with their intervals (a
    // disabled item does not run: the catalogue is asked directly).
    CommandCatalogue& catalogue = program.commands.catalogue();
    catalogue.run(Command::AutoUpdateWho);
    catalogue.run(Command::KeepAlive);
    // dueAt gives an optional, so a timer that was never armed fails the comparison too.
    EXPECT_EQ(program.timers.dueAt(timer::WhoRefresh), std::optional<qint64>(84350));
    EXPECT_EQ(program.timers.dueAt(timer::KeepAlive), std::optional<qint64>(30000));
    // The second run switches the option off again and must stop its timer.
    catalogue.run(Command::KeepAlive);
    EXPECT_FALSE(program.timers.isRunning(timer::KeepAlive));
    EXPECT_TRUE(program.log.isEmpty()); // nothing sent or shown

    // Nothing connected: nothing to ask before closing but the boards.
    EXPECT_TRUE(program.commands.canCloseMainWindow([] { return true; }));
    // With no connection the callback's answer decides: false keeps the main window open.
    EXPECT_FALSE(program.commands.canCloseMainWindow([] { return false; }));
}

// Pictures of the dialogs as a user sees them, for a person to look at.
TEST(Screenshots, ArgumentDefaultsAndAutoUpdateDialogs)
{
    // The pictures go to the working directory and replace earlier ones of the same name. The test
    // fails only if a picture can't be saved; how the dialogs look is not checked.
    const QString dir = QDir::currentPath();
    CCommandDlg argument;
    argument.setCaption(QStringLiteral("observe"));
    argument.setArgument(QStringLiteral("131"));
    argument.show();
    EXPECT_TRUE(argument.grab().save(dir + QStringLiteral("/command-dialog.png")));

    CDefaultsDlg defaults(MatchDefaults{"B", 19, 90, 10, 25});
    defaults.show();
    EXPECT_TRUE(defaults.grab().save(dir + QStringLiteral("/defaults-dialog.png")));

    CAutoUpdateDlg autoUpdate(AutoCommandForm{true, 5, QStringLiteral("who 4k-6k o")});
    autoUpdate.show();
    EXPECT_TRUE(autoUpdate.grab().save(dir + QStringLiteral("/autoupdate-dialog.png")));
}

} // namespace
