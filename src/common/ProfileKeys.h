#pragma once

#include <QString>

// Every section and key the program keeps in the profile, with its default.
// Readers and writers use these names with kel::Profile's typed overloads
// instead of spelling the texts again.
namespace kel::settings {

struct IntKey
{
    const char* name;
    int defaultValue;
};

struct TextKey
{
    const char* name;
    const char* defaultValue;
};

// A key in a section whose name is fixed.
template <typename Key>
struct Setting
{
    const char* section;
    Key key;
};
using IntSetting = Setting<IntKey>;
using TextSetting = Setting<TextKey>;

// ---- "Kelvara Defaults": program-wide settings -----------------------------
namespace defaults {
inline constexpr char Section[] = "Kelvara Defaults";

// Red 190, green 160, blue 60 in the 0x00BBGGRR layout, with the palette flag 0x02.
inline constexpr IntSetting BoardColor{Section, {"Board Color", 0x023CA0BE}};
inline constexpr IntSetting BitmapBoard{Section, {"Bitmap Board", 0}};
inline constexpr IntSetting BitmapStone{Section, {"Bitmap Stone", 1}};
inline constexpr IntSetting ShowBoardCoordinate{Section, {"Show Board Coordinate", 0}};
inline constexpr IntSetting ChatAreaHeight{Section, {"Chat Area Height", 70}};
inline constexpr TextSetting TerminalFontName{Section, {"Terminal Font Name", "Courier New"}};
inline constexpr IntSetting TerminalFontSize{Section, {"Terminal Font Size", 10}};
// Start-ups that showed the server introduction text; it stops at 20.
inline constexpr IntSetting RunCounter{Section, {"Run Counter", 0}};
inline constexpr int RunCounterLimit = 20;

// The who tree's 48 nodes, all collapsed: "%1d" values joined by blanks.
inline constexpr TextSetting WhoDlgWindow{Section,
                                          {"WhoDlg Window",
                                           "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                                           "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}};
// Column widths of the list windows, "%4d" values joined by blanks.
inline constexpr TextSetting UserDlgWindow{
    Section, {"UserDlg Window", " 100   50   45   45   30   30   50   50  140   80   80"}};
inline constexpr TextSetting GamesDlgWindow{
    Section, {"GamesDlg Window", "  50   80   45   80   45   40   40   40   30   40   30   30"}};
inline constexpr TextSetting ResultDlgWindow{
    Section, {"ResultDlg Window", "  90   80   45   80   45   80   30   40   40   30"}};
inline constexpr TextSetting StoredDlgWindow{Section, {"StoredDlg Window", " 200  120  120"}};

inline constexpr IntSetting MatchInfobarWidth{Section, {"Match Infobar Width", 350}};

// The language of the menus, windows and messages: "" follows the desktop's
// language, "en" is English, "ko" Korean. It takes effect at the next start.
inline constexpr TextSetting InterfaceLanguage{Section, {"Interface Language", ""}};

// Web pages of the Help menu. No page is known for the release note and the
// maker's home page: they stay empty, and their commands off, until the user
// sets an address in the web pages dialog.
inline constexpr TextSetting WwwReleaseNote{Section, {"WWW Release Note", ""}};
inline constexpr TextSetting WwwGoTutorialSite{
    Section, {"WWW Go Tutorial Site", "https://www.playgo.to/iwtg/en/"}};
inline constexpr TextSetting WwwVelmoraHome{Section, {"WWW Velmora Home", ""}};

// The five "Go Resources" entries of the Help menu: a label and an address each.
struct GoResource
{
    TextSetting label;
    TextSetting address;
};
inline constexpr GoResource GoResources[5] = {
    {{Section, {"WWW Go Resource 11", "Go Resource #1"}},
     {Section, {"WWW Go Resource 12", "https://senseis.xmp.net/"}}},
    {{Section, {"WWW Go Resource 21", "Go Resource #2"}},
     {Section, {"WWW Go Resource 22", "https://www.britgo.org/"}}},
    {{Section, {"WWW Go Resource 31", "Go Resource #3"}},
     {Section, {"WWW Go Resource 32", "https://www.usgo.org/"}}},
    {{Section, {"WWW Go Resource 41", "Go Resource #4"}},
     {Section, {"WWW Go Resource 42", "https://www.eurogofed.org/"}}},
    {{Section, {"WWW Go Resource 51", "Go Resource #5"}},
     {Section, {"WWW Go Resource 52", "https://www.gokgs.com/"}}},
};
} // namespace defaults

// ---- "Frame Window": the main window's placement ---------------------------
namespace frame {
inline constexpr char Section[] = "Frame Window";
inline constexpr IntSetting Iconic{Section, {"Iconic", 0}};
inline constexpr IntSetting Maximized{Section, {"Maximized", 0}};
// "%04d %04d %04d %04d" (left, top, right, bottom). The defaults depend on
// the screen and are computed by the frame: 80 % of the screen, centred, and
// half the frame's client area.
inline constexpr TextSetting Rectangle{Section, {"Rectangle", ""}};
inline constexpr TextSetting Terminal{Section, {"Terminal", ""}};

// The toolbars' docking state and visibility, and the status bar's visibility.
inline constexpr char BarsSection[] = "Kelvara-Bars";
inline constexpr TextSetting BarState{BarsSection, {"State", ""}};
inline constexpr IntSetting StatusBarVisible{BarsSection, {"Status Bar", 1}};
} // namespace frame

// ---- "Local Play": the opponent of the local-play setup --------------------
namespace localPlay {
inline constexpr char Section[] = "Local Play";
// 0 the zelko98 library, 1 a GTP engine.
inline constexpr IntSetting Opponent{Section, {"Opponent", 0}};
// The GTP engine's command line; empty proposes GNU Go when it is installed.
inline constexpr TextSetting EngineCommand{Section, {"Engine Command", ""}};
inline constexpr IntSetting EngineLevel{Section, {"Engine Level", 10}};
} // namespace localPlay

// ---- Accounts of the log-in dialog -----------------------------------------
namespace accounts {
inline constexpr char ListSection[] = "Account List";
inline constexpr IntSetting NumberOfAccounts{ListSection, {"Number of Accounts", 0}};
// The n-th saved account name (from 1): key "Account1", "Account2", ...
inline QString accountKey(int n)
{
    return QStringLiteral("Account%1").arg(n);
}

inline constexpr char DefaultSection[] = "Account Default";
inline constexpr TextSetting LastLoginAccount{DefaultSection, {"Last Login Account", ""}};
inline constexpr TextSetting LastLoginHostname{DefaultSection,
                                               {"Last Login Hostname", "igs.joyjoy.net"}};
inline constexpr IntSetting LastLoginPort{DefaultSection, {"Last Login Port", 6969}};
inline constexpr TextSetting LastLoginUserId{DefaultSection, {"Last Login UserID", "guest"}};
inline constexpr TextSetting LastLoginPassword{DefaultSection, {"Last Login Password", ""}};
inline constexpr IntSetting SavePassword{DefaultSection, {"Save Password", 0}};
inline constexpr IntSetting LoginOnStartup{DefaultSection, {"Login on Startup", 0}};

// One section per saved account: "Account Name " + the account's name.
inline QString accountSection(const QString& accountName)
{
    return QStringLiteral("Account Name ") + accountName;
}
inline constexpr TextKey Hostname{"Hostname", ""};
inline constexpr IntKey Port{"Port", 0};
inline constexpr TextKey UserId{"UserID", ""};
inline constexpr TextKey Password{"Password", ""};
inline constexpr TextKey LastLogin{"Last Login", ""};
} // namespace accounts

// ---- "Game Records": the games written by themselves when they end --------
namespace records {
inline constexpr char Section[] = "Game Records";
// The user's own games, on the server and local (1 on, 0 off).
inline constexpr IntSetting KeepOwnGames{Section, {"Keep Own Games", 1}};
inline constexpr IntSetting KeepObservedGames{Section, {"Keep Observed Games", 0}};
// Empty: the folder "games" in the program's data location.
inline constexpr TextSetting Folder{Section, {"Folder", ""}};
} // namespace records

// ---- "Tip": the tip of the day ---------------------------------------------
namespace tip {
inline constexpr char Section[] = "Tip";
inline constexpr IntSetting StartUp{Section, {"StartUp", 0}}; // 0 shows the tip at start-up
inline constexpr IntSetting FilePos{Section, {"FilePos", 0}};
inline constexpr TextSetting TimeStamp{Section, {"TimeStamp", ""}};
} // namespace tip

// ---- Per server account: server kind + " User " + user id ------------------
// Read after a log-in with a password and written back when its connection
// closes.
namespace account {
inline QString section(const QString& serverKind, const QString& userId)
{
    return serverKind + QStringLiteral(" User ") + userId;
}
inline constexpr IntKey ToggleClient{"Toggle Client", 0};
inline constexpr IntKey ToggleAutomail{"Toggle Automail", 0};
inline constexpr IntKey ToggleBeep{"Toggle Beep", 0};
inline constexpr IntKey ToggleOpen{"Toggle Open", 0};
inline constexpr IntKey ToggleLooking{"Toggle Looking", 0};
inline constexpr IntKey ToggleQuiet{"Toggle Quiet", 0};
inline constexpr IntKey ToggleShout{"Toggle Shout", 0};
inline constexpr IntKey ToggleChatter{"Toggle Chatter", 0};
inline constexpr IntKey ToggleKibitz{"Toggle Kibitz", 0};
inline constexpr TextKey Info{"Info", "Old info not available"};
inline constexpr TextKey Rating{"Rating", ""};
inline constexpr TextKey Language{"Language", "Unknown"};
inline constexpr IntKey AutoAlert{"Auto Alert", 0};
inline constexpr IntKey AutoAlertTime{"Auto Alert Time", 0};
inline constexpr IntKey AlertSound{"Alert Sound", 0};
inline constexpr IntKey AlertSoundTime{"Alert Sound Time", 0};
// Written at close only; every log-in starts with auto-reply off.
inline constexpr IntKey AutoResponse{"Auto Response", 0};
inline constexpr IntKey KeepAlive{"Keep Alive", 0};
inline constexpr IntKey WarningSound{"Warning Sound", 1};
inline constexpr IntKey StoneSound{"Stone Sound", 1};
inline constexpr IntKey AutoUpdateWho{"Auto-update Who", 0};
inline constexpr IntKey AutoUpdateUser{"Auto-update User", 0};
inline constexpr IntKey AutoUpdateGames{"Auto-update Games", 0};
inline constexpr TextKey DefaultsColor{"Defaults Color", "B"};
inline constexpr IntKey DefaultsTime{"Defaults Time", 90};
inline constexpr IntKey DefaultsSize{"Defaults Size", 19};
inline constexpr IntKey DefaultsByoyomiTime{"Defaults Byoyomi Time", 0};
inline constexpr IntKey DefaultsByoyomiStones{"Defaults Byoyomi Stones", 25};
// Its default is drawn when needed: a random channel from 4 to 98.
inline constexpr char DefaultChannel[] = "Default Channel";
inline constexpr int DefaultChannelLowest = 4;
inline constexpr int DefaultChannelHighest = 98;
} // namespace account

} // namespace kel::settings
