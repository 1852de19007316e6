#pragma once

#include "common/Command.h"

#include <QString>

namespace kel {

class Profile;

// The pages of the help books that ship with the program.
namespace helpPage {
inline constexpr char Home[] = "index.html";
inline constexpr char Guide[] = "guide.html";
inline constexpr char Igs[] = "igs.html";
inline constexpr char Go[] = "go.html";
} // namespace helpPage

// What a help or web command opens: a page of the help books in the help
// window, or else a web address in the browser; neither when it has none.
struct HelpTarget
{
    QString helpPage;
    QString webAddress;

    bool isEmpty() const { return helpPage.isEmpty() && webAddress.isEmpty(); }
    bool operator==(const HelpTarget& other) const
    {
        return helpPage == other.helpPage && webAddress == other.webAddress;
    }
};

// The commands of the Help menu and of "Go on the &Web" that open a page.
bool opensHelpTarget(Command command);

// What `command` opens with the addresses of the profile; `helpBooks` says
// whether the help books were found. A help book's page comes first and its
// web address stands in when the books are missing. The tutorial opens its
// help page only while its address is the built-in one: an address of the
// user's own is what the user wants to see.
HelpTarget helpTargetOf(Command command, const Profile& profile, bool helpBooks);

// Whether the user can set the address of `command` in "&Customize...".
bool hasCustomAddress(Command command);

// The menu text of "Go Page 01" ... "Go Page 05" (index 0 to 4): the label
// the user gave it, with "&" shown as itself.
QString goResourceLabel(const Profile& profile, int index);

} // namespace kel
