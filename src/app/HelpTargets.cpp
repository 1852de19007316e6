#include "app/HelpTargets.h"

#include "common/Profile.h"

namespace kel {

namespace {

using settings::TextSetting;
namespace defaults = settings::defaults;

// One help or web command: its help page, its built-in address and the
// profile value that replaces that address (none: the address is fixed).
struct HelpEntry
{
    Command command;
    const char* page;
    const char* address;
    const TextSetting* setting;
};

// No address is built in where no page is known: the program's own home
// page and release note, and the servers that have no home page of their
// own today. Those commands stay disabled until an address is set.
constexpr HelpEntry entries[] = {
    {Command::HelpHomePage, helpPage::Home, "", nullptr},
    {Command::UsersGuide, helpPage::Guide, "", nullptr},
    {Command::IgsHelp, helpPage::Igs, "https://senseis.xmp.net/?IGS", nullptr},
    {Command::GoTutorial, helpPage::Go, "", &defaults::WwwGoTutorialSite},
    {Command::ReleaseNote, "", "", &defaults::WwwReleaseNote},
    {Command::KelvaraHomePage, "", "", &defaults::WwwVelmoraHome},
    {Command::IgsEtiquette, "", "https://senseis.xmp.net/?Etiquette", nullptr},
    {Command::IgsHome, "", "https://www.pandanet-igs.com/", nullptr},
    {Command::NngsHome, "", "", nullptr},
    {Command::WingHome, "", "http://wing.gr.jp/", nullptr},
    {Command::LgsHome, "", "", nullptr},
    {Command::CwsHome, "", "", nullptr},
    {Command::GoPage1, "", "", &defaults::GoResources[0].address},
    {Command::GoPage2, "", "", &defaults::GoResources[1].address},
    {Command::GoPage3, "", "", &defaults::GoResources[2].address},
    {Command::GoPage4, "", "", &defaults::GoResources[3].address},
    {Command::GoPage5, "", "", &defaults::GoResources[4].address},
};

const HelpEntry* entryOf(Command command)
{
    for (const HelpEntry& entry : entries)
        if (entry.command == command)
            return &entry;
    return nullptr;
}

} // namespace

bool opensHelpTarget(Command command)
{
    return entryOf(command) != nullptr;
}

bool hasCustomAddress(Command command)
{
    const HelpEntry* entry = entryOf(command);
    return entry != nullptr && entry->setting != nullptr;
}

HelpTarget helpTargetOf(Command command, const Profile& profile, bool helpBooks)
{
    const HelpEntry* entry = entryOf(command);
    if (entry == nullptr)
        return {};
    const QString address = entry->setting != nullptr ? profile.read(*entry->setting)
                                                      : QString::fromLatin1(entry->address);
    const bool ownAddress =
        entry->setting != nullptr && address != QLatin1String(entry->setting->key.defaultValue);
    if (helpBooks && *entry->page != '\0' && !ownAddress)
        return {QString::fromLatin1(entry->page), {}};
    return {{}, address.trimmed()};
}

QString goResourceLabel(const Profile& profile, int index)
{
    QString label = profile.read(settings::defaults::GoResources[index].label);
    return label.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace kel
