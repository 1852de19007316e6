/*
 * Checks the help commands, the help window, the tip of the day and the web pages dialog against
 * the real help books and tips files, whose folders come from build macros. HelpFixture joins a
 * main frame to the help commands and puts a list in the browser's place, so a test triggers an
 * action, then reads the list or helpWindow(). The helpers take pages, links and anchors out of
 * the books by pattern, so the tests over the books follow them as they grow. A test that reads
 * whether a command is enabled first calls updateStates() or shows the Help menu.
 */
#include "app/HelpCommands.h"

#include "FrameFixture.h"
#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/TipDlg.h"
#include "app/WebPagesDlg.h"
#include "board/AlarmSetupDlg.h"
#include "board/IntervalSetupDlg.h"
#include "commands/BoundCatalogue.h"
#include "commands/DefaultsDlg.h"
#include "server/ChannelDlg.h"
#include "server/terminal/KelView.h"
#include "support/DefaultLocale.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWhatsThis>
#include <QWindow>

#include <gtest/gtest.h>

using kel::Command;
using kel::test::DefaultLocale;
using kel::test::FrameFixture;
namespace defaults = kel::settings::defaults;

namespace {

const QString helpFolder = QStringLiteral(KELVARA_HELP_DIR);
// Built from helpFolder, so it has to stay below it: objects at namespace scope in one file are
// initialised from top to bottom.
const QString koreanHelpFolder = QDir(helpFolder).filePath(QStringLiteral("ko"));

// The folders of the help books in each language, for tests that hold for
// every language.
const QString helpFolders[] = {helpFolder, koreanHelpFolder};

// The main frame with its menus, the help commands over them with a
// browser that only remembers what it was asked to open, and the catalogue
// that sends "translate".
struct HelpFixture
{
    // The order of the members matters: the initialisers of catalogue and help both read frame,
    // and the opener in help appends to opened.
    FrameFixture frame;
    QList<QUrl> opened;
    kel::BoundCatalogue catalogue{frame.frame->commands(), frame.doc, frame.prompter, frame.frame.get()};
    // The opener captures this, so the fixture has to stay where it was built; the tests keep it
    // as a local variable.
    kel::HelpCommands help{frame.frame->commands(), frame.doc.record(), frame.profile, frame.frame.get(),
                           [this](const QUrl& url) { opened.append(url); }};

    // This is the root of the books, not the folder of one language: F1InKoreanOpensTheKoreanPage
    // uses the same root and gets the Korean page through the default locale.
    HelpFixture() { help.setHelpFolder(helpFolder); }

    QAction* action(Command command) const { return frame.action(command); }
    // The menu of the menu bar, or the submenu under it, with this text.
    QMenu* menu(const QString& text, QMenu* parent = nullptr) const
    {
        // Looks at direct entries only and compares the text with its ampersand, so a nested menu
        // takes one call for each level. A null parent means the menu bar, so when the lookup of a
        // parent fails, the outer call searches the menu bar instead of stopping.
        const QList<QAction*> items = parent ? parent->actions() : frame.frame->menuBar()->actions();
        for (QAction* item : items)
            if (item->menu() && item->text() == text)
                return item->menu();
        return nullptr;
    }
    QMenu* helpMenu() const { return menu(QStringLiteral("&Help")); }
    // Runs the slots that prepare a menu without popping it up, so no event loop or mouse is
    // involved.
    static void show(QMenu* menu) { emit menu->aboutToShow(); }
};

// The pages of the help books in `folder` (the English books' by default),
// the links and the anchors in them.
QStringList helpPages(const QString& folder = helpFolder)
{
    // Gives bare file names from this folder alone, so the English list does not take in the pages
    // under ko. The sorting by name lets the lists of two folders be compared with ==.
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString pageText(const QString& page, const QString& folder = helpFolder)
{
    QFile file(QDir(folder).filePath(page));
    // A page that can't be opened reads as empty and so has no links or anchors, which lowers the
    // count of followed links in the link test.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The pattern needs a capturing group, since only the group's text is kept: for <a
// href="guide.html#boards"> the link pattern gives guide.html#boards. Matches come in the order of
// the text, repeated ones included.
QStringList capturesIn(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

QStringList linksOf(const QString& page, const QString& folder = helpFolder)
{
    // Matches a link only when href is the first attribute, in lower case and in double quotes, so
    // the books have to write links this way for the tests to see them. Being static, the pattern
    // is built once.
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]+)\""));
    return capturesIn(pageText(page, folder), href);
}

QStringList anchorsOf(const QString& page, const QString& folder)
{
    static const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
    return capturesIn(pageText(page, folder), name);
}

QPushButton* buttonOf(const QWidget& dialog, const char* text)
{
    // Searches all levels below the dialog and compares the text with its ampersand: "&Close" is
    // found, "Close" is not. The answer is null when no button has the text.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QLatin1String(text))
            return button;
    return nullptr;
}

} // namespace

TEST(HelpCommands, CustomizeOkWritesAllThirteenValuesAndCancelNone)
{
    FrameFixture fixture;
    // Each row ties the object name of an edit to its setting: three addresses and five pairs of
    // label and address make 3 + 5 * 2 = 13. The names count from 1 and GoResources from 0, so
    // resourceLabel1 belongs to GoResources[0].
    const struct
    {
        const char* field;
        kel::settings::TextSetting setting;
    } fields[] = {
        {"address0", defaults::WwwReleaseNote},
        {"address1", defaults::WwwGoTutorialSite},
        {"address2", defaults::WwwVelmoraHome},
        {"resourceLabel1", defaults::GoResources[0].label},
        {"resourceAddress1", defaults::GoResources[0].address},
        {"resourceLabel2", defaults::GoResources[1].label},
        {"resourceAddress2", defaults::GoResources[1].address},
        {"resourceLabel3", defaults::GoResources[2].label},
        {"resourceAddress3", defaults::GoResources[2].address},
        {"resourceLabel4", defaults::GoResources[3].label},
        {"resourceAddress4", defaults::GoResources[3].address},
        {"resourceLabel5", defaults::GoResources[4].label},
        {"resourceAddress5", defaults::GoResources[4].address},
    };
    const auto fillIn = [&](CWebPagesDlg& dialog) {
        for (const auto& row : fields) {
            auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(row.field));
            // A missing edit is reported and skipped, not asserted, so the remaining rows are
            // still checked and filled in.
            EXPECT_NE(edit, nullptr) << row.field;
            if (!edit)
                continue;
            // The dialog opens with the profile's values, defaults included.
            EXPECT_EQ(edit->text(), fixture.profile.read(row.setting)) << row.field;
            // The new text carries the name of its field, so a value saved under the wrong setting
            // shows up: address1 has to come back as "new address1".
            edit->setText(QStringLiteral("new ") + QLatin1String(row.field));
        }
    };
    {
        // The cancelled dialog goes first, while the profile still holds the defaults; once the
        // accepted one has written its values, the comparison with defaultValue could no longer
        // hold.
        CWebPagesDlg cancelled(fixture.profile);
        fillIn(cancelled);
        cancelled.reject();
    }
    for (const auto& row : fields)
        EXPECT_EQ(fixture.profile.read(row.setting), QLatin1String(row.setting.key.defaultValue)) << row.field;
    {
        CWebPagesDlg accepted(fixture.profile);
        fillIn(accepted);
        accepted.accept();
    }
    for (const auto& row : fields)
        EXPECT_EQ(fixture.profile.read(row.setting), QStringLiteral("new ") + QLatin1String(row.field));
}

TEST(HelpCommands, TranslateLeavesTheHelpMenuForGoodWhenShownOffLine)
{
    HelpFixture f;
    QAction* translate = f.action(Command::Translate);
    ASSERT_TRUE(f.helpMenu()->actions().contains(translate));
    f.show(f.helpMenu());
    EXPECT_FALSE(f.helpMenu()->actions().contains(translate));
    // Connecting afterwards must not bring the action back: the earlier showing took it out of the
    // menu, and the next one only has to leave it out.
    f.frame.doc.record().m_bConnected = true;
    f.show(f.helpMenu());
    EXPECT_FALSE(f.helpMenu()->actions().contains(translate));
}

TEST(HelpCommands, TranslateStaysWhileTheMenuIsShownConnected)
{
    HelpFixture f;
    // Has to be set before the menu is first shown, because a showing off line removes Translate
    // for the rest of the window's life.
    f.frame.doc.record().m_bConnected = true;
    f.show(f.helpMenu());
    EXPECT_TRUE(f.helpMenu()->actions().contains(f.action(Command::Translate)));
    EXPECT_TRUE(f.action(Command::Translate)->isEnabled());
}

TEST(HelpCommands, WebCommandsOpenTheirAddressesAndThoseWithoutOneAreOff)
{
    HelpFixture f;
    // Brings the enabled states up to date before the triggers below, as a disabled QAction
    // ignores trigger().
    f.frame.frame->commands().updateStates();
    f.action(Command::IgsHome)->trigger();
    f.action(Command::GoPage4)->trigger();
    EXPECT_EQ(f.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.pandanet-igs.com/")),
                                     QUrl(QStringLiteral("https://www.eurogofed.org/"))}));

    // Both commands are off for want of an address, but only ReleaseNote can get one from the
    // user, so only its tool tip may point to Customize.
    EXPECT_FALSE(f.action(Command::NngsHome)->isEnabled());
    EXPECT_FALSE(f.action(Command::ReleaseNote)->isEnabled());
    EXPECT_TRUE(f.action(Command::ReleaseNote)->toolTip().contains(QStringLiteral("Customize")));
    EXPECT_FALSE(f.action(Command::NngsHome)->toolTip().contains(QStringLiteral("Customize")));

    // An address set in the web pages dialog turns the command on.
    f.frame.profile.write(defaults::WwwReleaseNote, QStringLiteral("https://example.org/notes"));
    // Showing the menu is the refresh being tested: the action has to be on right after it, with
    // no further call of updateStates().
    f.show(f.helpMenu());
    ASSERT_TRUE(f.action(Command::ReleaseNote)->isEnabled());
    f.action(Command::ReleaseNote)->trigger();
    EXPECT_EQ(f.opened.last(), QUrl(QStringLiteral("https://example.org/notes")));
}

TEST(HelpCommands, TheTutorialOpensItsHelpPageUntilItsAddressIsChanged)
{
    HelpFixture f;
    f.frame.frame->commands().updateStates();
    f.action(Command::GoTutorial)->trigger();
    ASSERT_NE(f.help.helpWindow(), nullptr);
    EXPECT_TRUE(f.help.helpWindow()->browser()->source().path().endsWith(QStringLiteral("/go.html")));
    EXPECT_TRUE(f.opened.isEmpty());

    // The help commands must notice that their window was deleted from outside. The null check at
    // the end relies on it, and it also shows that the changed address opened no new window.
    delete f.help.helpWindow();
    f.frame.profile.write(defaults::WwwGoTutorialSite, QStringLiteral("https://example.org/learn"));
    f.action(Command::GoTutorial)->trigger();
    EXPECT_EQ(f.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/learn"))});
    EXPECT_EQ(f.help.helpWindow(), nullptr);
}

TEST(HelpCommands, WithoutTheHelpBooksTheHelpCommandsFallBackOrTurnOff)
{
    HelpFixture f;
    // An empty folder name stands for having no help books.
    f.help.setHelpFolder(QString());
    f.frame.frame->commands().updateStates();
    EXPECT_FALSE(f.action(Command::HelpHomePage)->isEnabled());
    EXPECT_FALSE(f.action(Command::UsersGuide)->isEnabled());
    // IgsHelp and GoTutorial have a web address to fall back on, so they can still be triggered,
    // while the two commands above have only their help page and are off.
    f.action(Command::IgsHelp)->trigger();
    f.action(Command::GoTutorial)->trigger();
    EXPECT_EQ(f.opened, (QList<QUrl>{QUrl(QStringLiteral("https://senseis.xmp.net/?IGS")),
                                     QUrl(QLatin1String(defaults::WwwGoTutorialSite.key.defaultValue))}));
    EXPECT_EQ(f.help.helpWindow(), nullptr);
}

TEST(HelpCommands, GoResourcesTakeTheirLabelsEachTimeTheirMenuShows)
{
    HelpFixture f;
    QMenu* resources = f.menu(QStringLiteral("Go &Resources"), f.menu(QStringLiteral("Go on the &Web"), f.helpMenu()));
    ASSERT_NE(resources, nullptr);
    // The submenu opens from the Help menu.
    const auto showResources = [&] {
        f.show(f.helpMenu());
        f.show(resources);
    };
    showResources();
    EXPECT_EQ(f.action(Command::GoPage1)->text(), QStringLiteral("Go Resource #1"));
    f.frame.profile.write(defaults::GoResources[0].label, QStringLiteral("Sensei's Library"));
    // An empty label is a choice of the user: the entry has to show it as empty and not return to
    // "Go Resource #2".
    f.frame.profile.write(defaults::GoResources[1].label, QString());
    showResources();
    EXPECT_EQ(f.action(Command::GoPage1)->text(), QStringLiteral("Sensei's Library"));
    EXPECT_EQ(f.action(Command::GoPage2)->text(), QString());
}

TEST(HelpWindow, OpensEveryShippedPage)
{
    for (const QString& folder : helpFolders) {
        SCOPED_TRACE(folder.toStdString());
        const QStringList pages = helpPages(folder);
        // Without this check a wrong or empty folder would give the loop below nothing to do, and
        // the test would pass.
        ASSERT_GE(pages.size(), 4);
        // The window gets this one folder, so an English page can't stand in for a Korean one that
        // fails to open.
        CHelpWindow window(folder);
        for (const QString& page : pages) {
            SCOPED_TRACE(page.toStdString());
            window.showPage(page);
            EXPECT_FALSE(window.browser()->documentTitle().isEmpty());
            // A page can have a title and hardly any content, so the length of the rendered text,
            // with the markup left out, is checked as well.
            EXPECT_GT(window.browser()->toPlainText().size(), 500);
            EXPECT_TRUE(window.windowTitle().contains(window.browser()->documentTitle()));
        }
    }
}

TEST(HelpWindow, EveryLinkBetweenThePagesLeadsToAPageAndPlaceThatExist)
{
    for (const QString& folder : helpFolders) {
        SCOPED_TRACE(folder.toStdString());
        // The second folder is the fallback for pages the first one lacks; for the English books
        // the list simply names the same folder twice.
        CHelpWindow window(QStringList{folder, helpFolder});
        int followed = 0;
        for (const QString& page : helpPages(folder)) {
            for (const QString& link : linksOf(page, folder)) {
                SCOPED_TRACE((page + QStringLiteral(" -> ") + link).toStdString());
                const QUrl url(link);
                // A link with a scheme leaves the books. Only the scheme is checked; the address
                // is not fetched and the link does not count as followed.
                if (!url.scheme().isEmpty()) {
                    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
                    continue;
                }
                // A link such as "#boards" has no path and means the page it stands on, while
                // "guide.html#boards" splits into the path guide.html and the fragment boards.
                const QString target = url.path().isEmpty() ? page : url.path();
                // The target has to exist in the folder of the same language, so a Korean link
                // that works only through the English fallback fails here.
                ASSERT_TRUE(QFile::exists(QDir(folder).filePath(target)));
                if (url.hasFragment()) {
                    const QString anchor = QStringLiteral("name=\"%1\"").arg(url.fragment());
                    EXPECT_TRUE(pageText(target, folder).contains(anchor));
                }
                // The window follows it as a click on the link would, and
                // stays in the folder of the page's language.
                window.showPage(page);
                EXPECT_EQ(QFileInfo(window.browser()->source().toLocalFile()).absolutePath(),
                          QDir(folder).absolutePath());
                // The link is resolved against the page on display, so page has to be shown anew
                // for each link: after the previous round the browser stands on that link's
                // target.
                window.browser()->setSource(window.browser()->source().resolved(url));
                EXPECT_EQ(window.browser()->source().toLocalFile(), QDir(folder).absoluteFilePath(target));
                EXPECT_FALSE(window.browser()->documentTitle().isEmpty());
                ++followed;
            }
        }
        // The checks above run only for links that were found, so this lower bound, applied to
        // each language, keeps a pattern that matches nothing from passing unnoticed.
        EXPECT_GT(followed, 40);
    }
}

TEST(HelpWindow, EveryEnglishPageHasAKoreanPageWithTheSameAnchors)
{
    const QStringList english = helpPages();
    EXPECT_EQ(helpPages(koreanHelpFolder), english);
    for (const QString& page : english) {
        SCOPED_TRACE(page.toStdString());
        const QStringList korean = anchorsOf(page, koreanHelpFolder);
        // The check goes one way: a Korean page may have further anchors, but it must have every
        // English one, so that a place such as guide.html#boards can be opened in both languages.
        // The comparison of the page lists above is strict in both directions.
        for (const QString& anchor : anchorsOf(page, helpFolder))
            EXPECT_TRUE(korean.contains(anchor)) << anchor.toStdString();
        EXPECT_TRUE(pageText(page, koreanHelpFolder).contains(QStringLiteral("<html lang=\"ko\">")));
    }
}

TEST(HelpWindow, KoreanPagesOpenInKoreanAndMissingOnesInEnglish)
{
    {
        DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        // In English the root folder is the whole list, without a fallback behind it.
        EXPECT_EQ(CHelpWindow::foldersFor(helpFolder), QStringList{helpFolder});
    }
    DefaultLocale korean(QLocale(QLocale::Korean, QLocale::SouthKorea));
    // The order is the order of search: the Korean folder first, then the English root. An empty
    // root gives an empty list, as the next check shows, and not a lone "ko" folder.
    EXPECT_EQ(CHelpWindow::foldersFor(helpFolder), (QStringList{koreanHelpFolder, helpFolder}));
    EXPECT_TRUE(CHelpWindow::foldersFor(QString()).isEmpty());

    // English books with a Korean folder that has only the home page.
    QTemporaryDir books;
    const QDir english(books.path());
    ASSERT_TRUE(english.mkdir(QStringLiteral("ko")));
    for (const char* page : {"index.html", "guide.html", "help.css"})
        ASSERT_TRUE(QFile::copy(QDir(helpFolder).filePath(QLatin1String(page)), english.filePath(QLatin1String(page))));
    ASSERT_TRUE(QFile::copy(QDir(koreanHelpFolder).filePath(QStringLiteral("index.html")),
                            english.filePath(QStringLiteral("ko/index.html"))));
    const QStringList folders = CHelpWindow::foldersFor(english.path());
    ASSERT_EQ(folders, (QStringList{english.filePath(QStringLiteral("ko")), english.path()}));

    CHelpWindow window(folders);
    window.showPage(QStringLiteral("index.html"));
    // Both languages use the same file names, so the title is what tells from which folder the
    // page was read.
    EXPECT_EQ(window.browser()->documentTitle(), QStringLiteral("Kelvara 도움말"));
    window.showPage(QStringLiteral("guide.html#boards"));
    EXPECT_EQ(window.browser()->documentTitle(), QStringLiteral("User's Guide"));
    // The fallback to the English file has to keep the fragment, or the window would open the
    // guide at its top.
    EXPECT_EQ(window.browser()->source().fragment(), QStringLiteral("boards"));
    // A link of a Korean page to a page not translated yet shows the
    // English one.
    window.showPage(QStringLiteral("index.html"));
    // The link resolves to ko/guide.html#first-steps, a file that is not there. The browser's own
    // navigation therefore has to fall back to English just as showPage() does.
    window.browser()->setSource(window.browser()->source().resolved(QUrl(QStringLiteral("guide.html#first-steps"))));
    EXPECT_EQ(window.browser()->documentTitle(), QStringLiteral("User's Guide"));
}

TEST(HelpCommands, F1InKoreanOpensTheKoreanPage)
{
    // Stands before the fixture so that the default locale is already Korean when the fixture sets
    // the help folder.
    DefaultLocale korean(QLocale(QLocale::Korean, QLocale::SouthKorea));
    HelpFixture f;
    QTest::keyClick(f.frame.frame->terminalView(), Qt::Key_F1);
    ASSERT_NE(f.help.helpWindow(), nullptr);
    EXPECT_EQ(f.help.helpWindow()->browser()->source().toLocalFile(),
              QDir(koreanHelpFolder).absoluteFilePath(QStringLiteral("guide.html")));
    EXPECT_EQ(f.help.helpWindow()->browser()->source().fragment(), QStringLiteral("terminal"));
    EXPECT_TRUE(f.help.helpWindow()->windowTitle().contains(QStringLiteral("사용 설명서")));
}

TEST(HelpWindow, BackForwardAndHomeWalkTheHistory)
{
    CHelpWindow window(helpFolder);
    window.showPage(QStringLiteral("guide.html#boards"));
    window.showPage(QStringLiteral("igs.html"));
    // Two showPage() calls leave two entries in the history: going back restores guide.html with
    // its fragment, and going forward returns to igs.html.
    window.browser()->backward();
    EXPECT_TRUE(window.browser()->source().path().endsWith(QStringLiteral("/guide.html")));
    EXPECT_EQ(window.browser()->source().fragment(), QStringLiteral("boards"));
    window.browser()->forward();
    EXPECT_TRUE(window.browser()->source().path().endsWith(QStringLiteral("/igs.html")));
    // The list holds all actions below the window, and Home is picked by its text, ampersand
    // included. The assertion has to come before the iterator is used, since a changed text would
    // leave it at end().
    const QList<QAction*> bar = window.findChildren<QAction*>();
    const auto home = std::find_if(bar.begin(), bar.end(), [](QAction* a) { return a->text() == "&Home"; });
    ASSERT_NE(home, bar.end());
    (*home)->trigger();
    EXPECT_TRUE(window.browser()->source().path().endsWith(QStringLiteral("/index.html")));
}

TEST(HelpWindow, F1FindsThePageOfTheWindowInFront)
{
    FrameFixture fixture;
    kel::Profile& profile = fixture.profile;
    CWebPagesDlg webPages(profile);
    // From here to the end of the test this dialog hides the namespace alias of the same name.
    CDefaultsDlg defaults(kel::MatchDefaults{QStringLiteral("B")});
    kel::IntervalSetupDlg autoForward(kel::IntervalSetupDlg::Kind::AutoForward, {});
    kel::AlarmSetupDlg alarm(kel::AlarmSettings{});
    CChannelDlg channel(1);
    CAboutDlg about;
    // A window without a page of its own; like a null widget, it has to lead to the home page.
    QWidget loose;
    // Several rows pass a field inside a dialog, as F1 reaches the widget that has the focus, and
    // pageFor() has to find the page of the dialog around it. A field that findChild() does not
    // find needs no check here: the row would pass null, get index.html and fail.
    const struct
    {
        const QWidget* widget;
        const char* page;
    } cases[] = {
        {webPages.findChild<QLineEdit*>(QStringLiteral("address0")), "guide.html#web-pages"},
        {fixture.frame->terminalView(), "guide.html#terminal"},
        {fixture.frame.get(), "guide.html#main-window"},
        {defaults.findChild<QLineEdit*>(QStringLiteral("size")), "guide.html#defaults"},
        {autoForward.findChild<QLineEdit*>(QStringLiteral("seconds")), "guide.html#auto-forward"},
        {alarm.findChild<QLineEdit*>(QStringLiteral("alarmTime")), "guide.html#alarm"},
        {&channel, "guide.html#channels"},
        {&about, "guide.html#about"},
        {&loose, "index.html"},
        {nullptr, "index.html"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        EXPECT_EQ(CHelpWindow::pageFor(row.widget), QLatin1String(row.page));
        // Each page named there is a place in the guide.
        const QString place = QString::fromLatin1(row.page).section(QLatin1Char('#'), 1);
        // "guide.html#alarm" gives the place alarm; "index.html" has no "#", so its place is empty
        // and there is no anchor to look for.
        if (!place.isEmpty()) {
            EXPECT_TRUE(anchorsOf(QStringLiteral("guide.html"), helpFolder).contains(place));
        }
    }
}

TEST(HelpCommands, F1OpensThePageOfTheWindowItIsPressedIn)
{
    HelpFixture f;
    QTest::keyClick(f.frame.frame->terminalView(), Qt::Key_F1);
    ASSERT_NE(f.help.helpWindow(), nullptr);
    EXPECT_EQ(f.help.helpWindow()->browser()->source().fragment(), QStringLiteral("terminal"));
}

TEST(HelpCommands, ShiftF1OpensThePageOfTheWindowClickedNext)
{
    HelpFixture f;
    f.frame.frame->show();
    // Showing a window is not instant, so the test waits until it is exposed before it sends the
    // key and the click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.frame.frame.get()));
    QTest::keyClick(f.frame.frame->terminalView(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(f.help.helpWindow(), nullptr) << "nothing opens before the click";
    QWidget* list = f.frame.frame->listTabPane();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
    // A single click ends the mode, so the next click is an ordinary one again.
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    ASSERT_NE(f.help.helpWindow(), nullptr);
    EXPECT_EQ(f.help.helpWindow()->browser()->source().fragment(), CHelpWindow::pageFor(list).section('#', 1));
    // The expected place above comes from pageFor(), so this check is needed to show that the
    // clicked pane decides the page and not the terminal, where the key was pressed.
    EXPECT_NE(f.help.helpWindow()->browser()->source().fragment(), QStringLiteral("terminal"));
}

TEST(HelpCommands, F1WorksInsideAModalDialog)
{
    HelpFixture f;
    f.frame.frame->show();
    // Filled in while the dialog is open and compared after it has closed; if no help window
    // appears, it stays empty and the last check fails.
    QString shownWhileOpen;
    // Customize... opens its dialog modally over the main window, whose own
    // shortcuts it blocks; F1 is pressed in one of the dialog's fields.
    QTimer::singleShot(0, [&] {
        auto* dialog = f.frame.frame->findChild<CWebPagesDlg*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("address0")), Qt::Key_F1);
        if (CHelpWindow* help = f.help.helpWindow()) {
            shownWhileOpen = help->browser()->source().fragment();
            // A window of the dialog's own is one its modality does not block.
            EXPECT_EQ(help->windowHandle()->transientParent(), dialog->windowHandle());
        }
        // The modal dialog holds up trigger() below, which returns once the dialog is closed.
        dialog->close();
    });
    // The timer has to be set before this call, because trigger() does not return while the dialog
    // is open; the timer fires inside the dialog's own event loop.
    f.action(Command::CustomizeWebPages)->trigger();
    EXPECT_EQ(shownWhileOpen, QStringLiteral("web-pages"));
}

TEST(TipDlg, ShowsTipsInTurnAndKeepsTheStartUpChoice)
{
    FrameFixture fixture;
    // The stored number runs against the check box: 0 opens the dialog with the box checked, and
    // unchecking it stores 1, after which showsAtStartUp() is false.
    fixture.profile.write(kel::settings::tip::StartUp, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tips.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The line that starts with a semicolon is not a tip, so the dialog begins with "First tip".
    file.write("; tips\nFirst tip\nSecond tip\n");
    // QFile buffers what is written; closing it puts the text on disk before the dialog reads the
    // file by its path.
    file.close();
    {
        CTipDlg dialog(fixture.profile, path);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Tip of the Day"));
        EXPECT_EQ(dialog.tipText(), QStringLiteral("First tip"));
        QPushButton* next = buttonOf(dialog, "&Next Tip");
        ASSERT_NE(next, nullptr);
        next->click();
        EXPECT_EQ(dialog.tipText(), QStringLiteral("Second tip"));
        auto* startUp = dialog.findChild<QCheckBox*>();
        ASSERT_NE(startUp, nullptr);
        EXPECT_EQ(startUp->text(), QStringLiteral("&Show Tips on StartUp"));
        EXPECT_TRUE(startUp->isChecked());
        startUp->setChecked(false);
        buttonOf(dialog, "&Close")->click();
    }
    EXPECT_EQ(fixture.profile.read(kel::settings::tip::StartUp), 1);
    // The next dialog goes on after the second tip.
    CTipDlg again(fixture.profile, path);
    // The file has two tips, so the one after the second is the first again.
    EXPECT_EQ(again.tipText(), QStringLiteral("First tip"));
    EXPECT_FALSE(CTipDlg::showsAtStartUp(fixture.profile));
}

TEST(TipDlg, WithoutATipsFileItSaysSoAndOffersNoNextTip)
{
    FrameFixture fixture;
    CTipDlg dialog(fixture.profile, QStringLiteral("/nonexistent/tips.txt"));
    EXPECT_EQ(dialog.tipText(), QStringLiteral("Tips file does not exist in the prescribed directory"));
    ASSERT_NE(buttonOf(dialog, "&Next Tip"), nullptr);
    EXPECT_FALSE(buttonOf(dialog, "&Next Tip")->isEnabled());
}

TEST(TipDlg, TheShippedTipsAreManyAndReadable)
{
    const QString tipsFolder = QStringLiteral(KELVARA_TIPS_DIR);
    for (const char* name : {"tips.txt", "tips-ko.txt"}) {
        SCOPED_TRACE(name);
        FrameFixture fixture;
        kel::TipFile tips(fixture.profile, QDir(tipsFolder).filePath(QLatin1String(name)));
        // Collects tips until one comes up again or a reading is no tip. As the tips start over
        // after the last, the search for repeats is what ends the loop; a tip that stands twice in
        // the file would end it early and lower the count.
        QStringList seen;
        for (kel::TipReading reading = tips.next();
             reading.kind == kel::TipReading::Tip && !seen.contains(reading.text); reading = tips.next())
            seen << reading.text;
        EXPECT_GE(seen.size(), 30);
    }
}

// Pictures of the tip of the day, the help window (at the guide's sections
// on boards, local play, web pages of a game, kept games, reconnecting and
// the interface language) and the web pages dialog, left in the test's
// build folder to look at.
TEST(HelpPictures, TipHelpAndWebPagesWindows)
{
    FrameFixture fixture;
    const QDir output(QStringLiteral(KELVARA_TEST_OUTPUT_DIR));
    CTipDlg tip(fixture.profile, QDir(QStringLiteral(KELVARA_TIPS_DIR)).filePath(QStringLiteral("tips.txt")));
    tip.show();
    // Only the saving is checked: save() answers false when the picture can't be written, while
    // its content is left for the eye.
    EXPECT_TRUE(tip.grab().save(output.filePath(QStringLiteral("tip-of-the-day.png"))));

    CHelpWindow help(helpFolder);
    help.showPage(QStringLiteral("guide.html#boards"));
    // The help window is never shown in this test, as grab() also renders a hidden widget.
    EXPECT_TRUE(help.grab().save(output.filePath(QStringLiteral("help-window.png"))));
    for (const char* place : {"local-play", "html-page", "game-records", "reconnecting", "interface-language"}) {
        help.showPage(QStringLiteral("guide.html#") + QLatin1String(place));
        EXPECT_TRUE(help.grab().save(output.filePath(QStringLiteral("help-%1.png").arg(QLatin1String(place)))));
    }

    CWebPagesDlg webPages(fixture.profile);
    webPages.show();
    EXPECT_TRUE(webPages.grab().save(output.filePath(QStringLiteral("web-pages.png"))));

    // The Korean books, at their home page and the guide's section on boards.
    CHelpWindow korean(QStringList{koreanHelpFolder, helpFolder});
    for (const char* page : {"index.html", "guide.html#boards"}) {
        korean.showPage(QLatin1String(page));
        // Keeps the part before the first dot: "guide.html#boards" becomes help-ko-guide.png. Two
        // places of one page would therefore overwrite each other's picture.
        const QString name = QString::fromLatin1(page).section(QLatin1Char('.'), 0, 0);
        EXPECT_TRUE(korean.grab().save(output.filePath(QStringLiteral("help-ko-%1.png").arg(name))));
    }
}
