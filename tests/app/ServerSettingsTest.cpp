/*
 * Checks how the table of known Go servers merges built-in values with the user's settings. Each
 * test starts from an emptied settings file; it writes overrides through the profile under one
 * section, then reads the merged result back as a full entry or as the plain server list, which
 * run in the same order. The last stage follows an override into the log-in defaults, so a change
 * to the merging shows there too.
 */
#include "app/Accounts.h"
#include "app/PasswordVault.h"
#include "common/Profile.h"
#include "server/ServerSettings.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Known Servers");

class ServerSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The file outlives a test run, so it is emptied and synced to disk here; otherwise an
        // override written by one test would hide the built-in values in the next.
        QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                       QStringLiteral("Kelvara"));
        file.clear();
        file.sync();
    }

    kel::Profile profile;
};

TEST_F(ServerSettingsTest, BuiltInTableInSearchOrder)
{
    struct Row
    {
        const char* kind;
        const char* host;
        int port;
    };
    const Row expected[] = {
        {"IGS", "igs.joyjoy.net", 6969},   {"NNGS", "nngs.cosmic.org", 9696},
        {"WING", "wing.gr.jp", 1515},      {"CWS", "", 9696},
        {"LGS", "lgs.taiwango.net", 9696}, {"HGS", "", 0},
    };
    const QList<kel::ServerEntry> entries = kel::serverEntries(profile);
    // Stops the test on a wrong count, because the loop below indexes both tables by the same
    // position.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(entries[i].server.kind, QLatin1String(expected[i].kind));
        EXPECT_EQ(entries[i].server.host, QLatin1String(expected[i].host));
        EXPECT_EQ(entries[i].server.address, QString());
        EXPECT_EQ(entries[i].port, expected[i].port);
    }
    EXPECT_EQ(kel::knownServers(profile).size(), entries.size());
}

TEST_F(ServerSettingsTest, SettingsReplaceTheBuiltInValues)
{
    // The blanks around the name are trimmed on the way in: the entry's host has none.
    profile.writeText(kSection, QStringLiteral("IGS Hostname"), QStringLiteral(" igs.example.org "));
    profile.writeText(kSection, QStringLiteral("IGS Address"), QStringLiteral("192.0.2.7"));
    profile.writeInt(kSection, QStringLiteral("IGS Port"), 7777);
    profile.writeText(kSection, QStringLiteral("CWS Hostname"), QStringLiteral("cws.example.net"));

    const kel::ServerEntry igs = kel::serverEntry(profile, QStringLiteral("IGS"));
    EXPECT_EQ(igs.server.host, QStringLiteral("igs.example.org"));
    EXPECT_EQ(igs.server.address, QStringLiteral("192.0.2.7"));
    EXPECT_EQ(igs.port, 7777);
    // Index 3 is CWS in the built-in order. Its built-in host is empty, so the setting fills a gap
    // here rather than replacing a name.
    EXPECT_EQ(kel::knownServers(profile).at(3).host, QStringLiteral("cws.example.net"));

    // The log-in dialog's first default follows the IGS entry.
    class NoVault : public kel::PasswordVault
    {
        void store(const QString&, const QString&) override {}
        void forget(const QString&) override {}
    } vault;
    const kel::StoredLogin opening = kel::Accounts(profile, vault).opening();
    EXPECT_EQ(opening.host, QStringLiteral("igs.example.org"));
    EXPECT_EQ(opening.port, 7777);
}

TEST_F(ServerSettingsTest, UnusablePortsAndUnknownKinds)
{
    // One value below the port range, one just above its top of 65535, and one that is no number:
    // each falls back to the built-in 1515.
    for (const QString& port : {QStringLiteral("-1"), QStringLiteral("65536"), QStringLiteral("many")}) {
        profile.writeText(kSection, QStringLiteral("WING Port"), port);
        EXPECT_EQ(kel::serverEntry(profile, QStringLiteral("WING")).port, 1515) << port.toStdString();
    }
    // An unlisted kind is no error: the entry carries the name asked for, with an empty host and
    // port 0.
    const kel::ServerEntry unknown = kel::serverEntry(profile, QStringLiteral("XYZ"));
    EXPECT_EQ(unknown.server.kind, QStringLiteral("XYZ"));
    EXPECT_EQ(unknown.server.host, QString());
    EXPECT_EQ(unknown.port, 0);
}

} // namespace
