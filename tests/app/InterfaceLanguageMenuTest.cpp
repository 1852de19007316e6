/*
 * Checks the submenu for the interface language: its place after the terminal font, its entries,
 * and that a choice is stored, announced to the user and shown as checked in the next window.
 * FrameFixture supplies the frame, the profile and a prompter that records its messages.
 */
#include "FrameFixture.h"

#include "app/InterfaceLanguageMenu.h"
#include "common/ProfileKeys.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

using kel::Command;
using kel::test::FrameFixture;
namespace defaults = kel::settings::defaults;

QMenu* languageMenu(const FrameFixture& fixture)
{
    // Searches the frame the fixture holds at the moment, so the tests call it again after open()
    // and don't keep a menu of the earlier window.
    return fixture.frame->findChild<QMenu*>(QStringLiteral("interfaceLanguageMenu"));
}

TEST(InterfaceLanguageMenu, FollowsTerminalFontInTheOptionMenu)
{
    FrameFixture fixture;
    QMenu* menu = languageMenu(fixture);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Interface &Language"));
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("&System Language"), QStringLiteral("&English"),
                                    QStringLiteral(u"\uD55C\uAD6D\uC5B4(&K)")}));

    // An action can sit in several widgets at once, so the menu is picked out from among its
    // holders.
    const QList<QObject*> holders = fixture.action(Command::TerminalFont)->associatedObjects();
    const auto holder = std::find_if(holders.begin(), holders.end(),
                                     [](QObject* object) { return qobject_cast<QMenu*>(object) != nullptr; });
    ASSERT_NE(holder, holders.end());
    const QList<QAction*> option = qobject_cast<QMenu*>(*holder)->actions();
    const qsizetype font = option.indexOf(fixture.action(Command::TerminalFont));
    // Makes sure that an entry follows the terminal font before option[font + 1] is read.
    ASSERT_LT(font + 1, option.size());
    EXPECT_EQ(option[font + 1]->menu(), menu);
}

TEST(InterfaceLanguageMenu, AChoiceIsKeptAndAppliesFromTheNextStart)
{
    // Each row differs from the choice kept before it, so each one has to bring the message. The
    // last row leaves entry 0 as the kept choice, which the check after the loop triggers once
    // more.
    const struct
    {
        int entry;
        const char* kept;
    } rows[] = {{1, "en"}, {2, "ko"}, {0, ""}};
    FrameFixture fixture;
    const QString told = QStringLiteral("Kelvara shows the language you chose the next time it starts.");
    for (const auto& row : rows) {
        fixture.prompter.asked.clear();
        languageMenu(fixture)->actions()[row.entry]->trigger();
        EXPECT_EQ(fixture.profile.read(defaults::InterfaceLanguage), QLatin1String(row.kept)) << row.kept;
        EXPECT_EQ(fixture.prompter.asked, QStringList{told}) << row.kept;
        // The next window shows the choice checked.
        fixture.open();
        // Goes through all three entries, so an earlier choice that stayed checked would fail too.
        for (int entry = 0; entry < 3; ++entry)
            EXPECT_EQ(languageMenu(fixture)->actions()[entry]->isChecked(), entry == row.entry) << row.kept;
    }
    // The choice that is already kept changes nothing and says nothing.
    fixture.prompter.asked.clear();
    languageMenu(fixture)->actions()[0]->trigger();
    EXPECT_TRUE(fixture.prompter.asked.isEmpty());
}

} // namespace
