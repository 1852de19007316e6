/*
 * Checks settings by plain section and key strings and through typed settings that carry their own
 * key and default. Profile objects share one stored state: what one writes, another made later
 * reads. No test puts back what it wrote, so a test that needs a key missing has to remove it
 * first.
 */
#include "common/Profile.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

TEST(Profile, MissingValuesGiveDefaultsAndWritesReadBack)
{
    kel::Profile profile;
    const QString section = QStringLiteral("NNGS User guest");
    profile.remove(section, QStringLiteral("Toggle Quiet"));
    profile.remove(section, QStringLiteral("Info"));

    // The default 7 differs from 0 and from the 1 written below, so the result can only be the
    // caller's default.
    EXPECT_EQ(profile.readInt(section, QStringLiteral("Toggle Quiet"), 7), 7);
    EXPECT_EQ(profile.readText(section, QStringLiteral("Info"), QStringLiteral("Old info not available")),
              QStringLiteral("Old info not available"));

    profile.writeInt(section, QStringLiteral("Toggle Quiet"), 1);
    profile.writeText(section, QStringLiteral("Info"), QStringLiteral("Hello, world"));
    // Read through new objects with defaults unlike the written values, so a write kept only
    // inside `profile`, or lost, would show.
    EXPECT_EQ(kel::Profile().readInt(section, QStringLiteral("Toggle Quiet"), 0), 1);
    EXPECT_EQ(kel::Profile().readText(section, QStringLiteral("Info"), QString()), QStringLiteral("Hello, world"));
}

TEST(Profile, WhatAnotherCopyOfTheProgramWroteShowsAfterARefresh)
{
    kel::Profile profile;
    const QString section = QStringLiteral("Kelvara Defaults");
    profile.writeInt(section, QStringLiteral("Tip of Day"), 1);
    // Makes sure this process holds 1 before the file changes underneath it; otherwise the 0 read
    // later would prove nothing about the refresh.
    EXPECT_EQ(profile.readInt(section, QStringLiteral("Tip of Day"), 0), 1);

    // The other copy rewrites the file behind this process's back.
    QFile file(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("Kelvara"))
            .fileName());
    // Truncating drops everything stored so far, so after the refresh just the two keys written
    // here are left.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The INI format of QSettings writes a space in a name as %20, so this section reads back as
    // "Kelvara Defaults" and the first key as "Tip of Day".
    file.write("[Kelvara%20Defaults]\nTip%20of%20Day=0\nRun%20Counter=12\n");
    // Closing flushes the buffered text to disk, which has to happen before the refresh reads the
    // file.
    file.close();

    profile.refresh();
    // A stale value would give 1 and a missing key 7, so 0 can only come from the rewritten file.
    EXPECT_EQ(profile.readInt(section, QStringLiteral("Tip of Day"), 7), 0);
    EXPECT_EQ(profile.readInt(section, QStringLiteral("Run Counter"), 0), 12);
}

TEST(Profile, TextInAnIntegerKeyReadsAsTheDefault)
{
    kel::Profile profile;
    profile.writeText(QStringLiteral("Kelvara Defaults"), QStringLiteral("Run Counter"), QStringLiteral("many"));
    EXPECT_EQ(profile.readInt(QStringLiteral("Kelvara Defaults"), QStringLiteral("Run Counter"), 0), 0);
}

TEST(Profile, EverySettingReadsItsDefaultFromAnEmptyProfile)
{
    namespace s = kel::settings;
    kel::Profile profile;
    // The expected values are spelled out instead of being taken from the settings, so a changed
    // default fails here.
    const struct
    {
        s::IntSetting setting;
        int value;
    } ints[] = {
        {s::defaults::BoardColor, 37527742},
        {s::defaults::BitmapBoard, 0},
        {s::defaults::BitmapStone, 1},
        {s::defaults::ShowBoardCoordinate, 0},
        {s::defaults::ChatAreaHeight, 70},
        {s::defaults::TerminalFontSize, 10},
        {s::defaults::RunCounter, 0},
        {s::defaults::MatchInfobarWidth, 350},
        {s::frame::Iconic, 0},
        {s::frame::Maximized, 0},
        {s::accounts::NumberOfAccounts, 0},
        {s::accounts::LastLoginPort, 6969},
        {s::accounts::SavePassword, 0},
        {s::accounts::LoginOnStartup, 0},
        {s::tip::StartUp, 0},
        {s::tip::FilePos, 0},
    };
    for (const auto& row : ints) {
        // Other tests leave values behind: the last one writes 1 to Maximized, which would hide
        // the default 0 in a shuffled or repeated run.
        profile.remove(QLatin1String(row.setting.section), QLatin1String(row.setting.key.name));
        EXPECT_EQ(profile.read(row.setting), row.value) << row.setting.key.name;
    }
    // These keys are not removed first, so the rows hold only while nothing has written to them.
    // The comparison is exact: leading and doubled spaces in the number lists count. Go resource
    // labels count from 1 while the array counts from 0, so index 4 is "#5".
    const struct
    {
        s::TextSetting setting;
        const char* value;
    } texts[] = {
        {s::defaults::TerminalFontName, "Courier New"},
        {s::defaults::WhoDlgWindow,
         "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {s::defaults::UserDlgWindow, " 100   50   45   45   30   30   50   50  140   80   80"},
        {s::defaults::GamesDlgWindow, "  50   80   45   80   45   40   40   40   30   40   30   30"},
        {s::defaults::ResultDlgWindow, "  90   80   45   80   45   80   30   40   40   30"},
        {s::defaults::StoredDlgWindow, " 200  120  120"},
        {s::defaults::GoResources[0].label, "Go Resource #1"},
        {s::defaults::GoResources[4].label, "Go Resource #5"},
        {s::accounts::LastLoginAccount, ""},
        {s::accounts::LastLoginUserId, "guest"},
        {s::accounts::LastLoginPassword, ""},
    };
    for (const auto& row : texts)
        EXPECT_EQ(profile.read(row.setting), QLatin1String(row.value)) << row.setting.key.name;

    // Account settings have no fixed section, because it depends on server and user; it is built
    // at run time and passed beside the setting on each read.
    const QString section = s::account::section(QStringLiteral("NNGS"), QStringLiteral("nobody"));
    EXPECT_EQ(section, QStringLiteral("NNGS User nobody"));
    EXPECT_EQ(profile.read(section, s::account::Info), QStringLiteral("Old info not available"));
    EXPECT_EQ(profile.read(section, s::account::Language), QStringLiteral("Unknown"));
    EXPECT_EQ(profile.read(section, s::account::DefaultsColor), QStringLiteral("B"));
    EXPECT_EQ(profile.read(section, s::account::WarningSound), 1);
    EXPECT_EQ(profile.read(section, s::account::StoneSound), 1);
    EXPECT_EQ(profile.read(section, s::account::DefaultsTime), 90);
    EXPECT_EQ(profile.read(section, s::account::DefaultsSize), 19);
    EXPECT_EQ(profile.read(section, s::account::DefaultsByoyomiStones), 25);
    EXPECT_EQ(s::accounts::accountSection(QStringLiteral("Home")), QStringLiteral("Account Name Home"));
    // The number goes into the key unchanged, without a shift by one.
    EXPECT_EQ(s::accounts::accountKey(2), QStringLiteral("Account2"));
}

TEST(Profile, TypedWritesLandUnderTheirSectionAndKey)
{
    namespace s = kel::settings;
    kel::Profile profile;
    // Written through the typed setting but read back by literal names. A typed read would use the
    // same constants and so miss a misspelt section or key, which would cut users off from their
    // saved values.
    profile.write(s::frame::Rectangle, QStringLiteral("0010 0020 0810 0620"));
    profile.write(s::frame::Maximized, 1);
    EXPECT_EQ(profile.readText(QStringLiteral("Frame Window"), QStringLiteral("Rectangle"), QString()),
              QStringLiteral("0010 0020 0810 0620"));
    EXPECT_EQ(profile.readInt(QStringLiteral("Frame Window"), QStringLiteral("Maximized"), 0), 1);
    const QString section = s::account::section(QStringLiteral("IGS"), QStringLiteral("ann"));
    profile.write(section, s::account::KeepAlive, 1);
    EXPECT_EQ(profile.readInt(QStringLiteral("IGS User ann"), QStringLiteral("Keep Alive"), 0), 1);
}
