/*
 * Checks, without opening a window, what a help command leads to: helpTargetOf() takes the
 * command, the profile and whether the help books are there, and answers with a help page, a web
 * address or neither. WebProfile clears the stored settings and then writes the changes of one
 * case, so the cases don't affect each other. The other tests cover which commands have such a
 * target, which addresses the user can change and how the labels of the Go resources are made
 * ready for a menu.
 */
#include "app/HelpTargets.h"

#include "common/Profile.h"

#include <QSettings>

#include <gtest/gtest.h>

using kel::Command;
using kel::HelpTarget;
namespace defaults = kel::settings::defaults;

namespace {

// A profile without web-page settings, with `changes` written over it.
struct WebProfile
{
    kel::Profile profile;
    explicit WebProfile(const QList<QPair<kel::settings::TextSetting, QString>>& changes = {})
    {
        profile.refresh();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("Kelvara"))
            .clear();
        // Written after the clear() above, which removes every key of that settings store.
        for (const auto& [setting, value] : changes)
            profile.write(setting, value);
    }
};

// Fills the page and leaves the address empty; web() does the reverse. An expected target thus has
// one of the two at most.
HelpTarget page(const char* name)
{
    return {QLatin1String(name), {}};
}

HelpTarget web(const char* address)
{
    return {{}, QLatin1String(address)};
}

} // namespace

TEST(HelpTargets, HelpBooksFirstThenTheWebThenNothing)
{
    const QString ownTutorial = QStringLiteral("https://example.org/learn-go");
    // An expected target of {} means that the command has nothing to open. An address of the
    // user's own wins over the tutorial's help page even when the books are there, blanks around
    // an address are dropped, and a resource address set to "" leaves no target instead of
    // bringing back the built-in one.
    const struct
    {
        Command command;
        bool books;
        QList<QPair<kel::settings::TextSetting, QString>> profile;
        HelpTarget opened;
    } rows[] = {
        {Command::HelpHomePage, true, {}, page("index.html")},
        {Command::HelpHomePage, false, {}, {}},
        {Command::UsersGuide, true, {}, page("guide.html")},
        {Command::UsersGuide, false, {}, {}},
        {Command::IgsHelp, true, {}, page("igs.html")},
        {Command::IgsHelp, false, {}, web("https://senseis.xmp.net/?IGS")},
        // The tutorial's own help page, while its address is the built-in one.
        {Command::GoTutorial, true, {}, page("go.html")},
        {Command::GoTutorial, false, {}, web(defaults::WwwGoTutorialSite.key.defaultValue)},
        {Command::GoTutorial, true, {{defaults::WwwGoTutorialSite, ownTutorial}}, {{}, ownTutorial}},
        {Command::GoTutorial, false, {{defaults::WwwGoTutorialSite, ownTutorial}}, {{}, ownTutorial}},
        // The program's own pages have no address until the user gives one.
        {Command::ReleaseNote, true, {}, {}},
        {Command::ReleaseNote,
         true,
         {{defaults::WwwReleaseNote, " https://example.org/notes "}},
         web("https://example.org/notes")},
        {Command::KelvaraHomePage, true, {}, {}},
        {Command::IgsEtiquette, true, {}, web("https://senseis.xmp.net/?Etiquette")},
        {Command::IgsHome, true, {}, web("https://www.pandanet-igs.com/")},
        {Command::NngsHome, true, {}, {}},
        {Command::GoPage1, true, {}, web("https://senseis.xmp.net/")},
        {Command::GoPage5, true, {}, web("https://www.gokgs.com/")},
        {Command::GoPage3,
         true,
         {{defaults::GoResources[2].address, "https://example.org/"}},
         web("https://example.org/")},
        {Command::GoPage2, true, {{defaults::GoResources[1].address, ""}}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        WebProfile p(row.profile);
        // The answer depends on the command alone, so it is true even for rows without a target,
        // such as UsersGuide without the books.
        EXPECT_TRUE(kel::opensHelpTarget(row.command));
        const HelpTarget opened = kel::helpTargetOf(row.command, p.profile, row.books);
        // Both parts are compared, so a row that expects a page also fails if an address comes
        // with it.
        EXPECT_EQ(opened.helpPage, row.opened.helpPage);
        EXPECT_EQ(opened.webAddress, row.opened.webAddress);
    }
}

TEST(HelpTargets, OnlyThePageCommandsOpenPagesAndOnlySomeAddressesAreTheUsers)
{
    for (const Command command :
         {Command::Translate, Command::CustomizeWebPages, Command::TipOfTheDay, Command::About, Command::JosekiWizard})
        EXPECT_FALSE(kel::opensHelpTarget(command)) << static_cast<int>(command);
    for (const Command command :
         {Command::ReleaseNote, Command::GoTutorial, Command::KelvaraHomePage, Command::GoPage1, Command::GoPage5})
        EXPECT_TRUE(kel::hasCustomAddress(command)) << static_cast<int>(command);
    // IgsHelp can open a web address, but a fixed one that the user can't change.
    for (const Command command : {Command::IgsHome, Command::NngsHome, Command::IgsHelp, Command::HelpHomePage})
        EXPECT_FALSE(kel::hasCustomAddress(command)) << static_cast<int>(command);
}

TEST(HelpTargets, GoResourceLabelsShowTheirAmpersandsAndMayBeEmpty)
{
    WebProfile defaultsOnly;
    // The index counts from 0 and the label from 1.
    EXPECT_EQ(kel::goResourceLabel(defaultsOnly.profile, 0), QStringLiteral("Go Resource #1"));
    WebProfile own({{defaults::GoResources[3].label, "R&D of Go"}, {defaults::GoResources[4].label, ""}});
    // In a menu text a single ampersand underlines the next letter, so it is doubled to be shown:
    // "R&D of Go" becomes "R&&D of Go".
    EXPECT_EQ(kel::goResourceLabel(own.profile, 3), QStringLiteral("R&&D of Go"));
    EXPECT_EQ(kel::goResourceLabel(own.profile, 4), QString());
}
