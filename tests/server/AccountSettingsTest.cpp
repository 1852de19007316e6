/*
 * Pins down how account settings travel between a ConnectionRecord and a profile, which members
 * closing a connection resets, and how a host is matched to a known server. The in-memory profile
 * logs each access, so the tests can check the order of the keys as well as the values. Reading
 * and writing use the same section, made from the server kind and the user id, and follow the same
 * key order. They differ in one setting: Auto Response is written but never read.
 */
#include "common/ConnectionRecord.h"
#include "server/AccountSettings.h"
#include "server/KnownServers.h"

#include "QtPrinters.h"
#include "ServerFakes.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// The order is part of the test, because this list is compared with the log of accesses one by
// one. A setting added to the reading or writing code needs its key here at the same position.
const QStringList Keys = {"Toggle Client",
                          "Toggle Automail",
                          "Toggle Beep",
                          "Toggle Open",
                          "Toggle Looking",
                          "Toggle Quiet",
                          "Toggle Shout",
                          "Toggle Chatter",
                          "Toggle Kibitz",
                          "Info",
                          "Rating",
                          "Language",
                          "Auto Alert",
                          "Auto Alert Time",
                          "Alert Sound",
                          "Alert Sound Time",
                          "Auto Response",
                          "Keep Alive",
                          "Warning Sound",
                          "Stone Sound",
                          "Auto-update Who",
                          "Auto-update User",
                          "Auto-update Games",
                          "Defaults Color",
                          "Defaults Time",
                          "Defaults Size",
                          "Defaults Byoyomi Time",
                          "Defaults Byoyomi Stones",
                          "Default Channel"};

// Keeps what follows the first slash, so "readInt:IGS User ann/Auto Alert" becomes "Auto Alert".
// The kind of access and the section are dropped, which lets reads and writes be compared with the
// same list.
QStringList keysOf(const QStringList& accesses)
{
    QStringList keys;
    for (const QString& access : accesses)
        keys << access.section(u'/', 1);
    return keys;
}

// These two members are what the section name "IGS User ann" is built from, so records made here
// share their stored settings.
ConnectionRecord annOnIgs()
{
    ConnectionRecord record;
    record.m_strServerKind = QStringLiteral("IGS");
    record.m_strUserId = QStringLiteral("ann");
    return record;
}

TEST(AccountSettings, ReadInOrderWithTheirDefaults)
{
    test::MemoryProfile profile;
    // The stored value and the member are both switched on beforehand. The member can end up false
    // only if reading clears it outright; skipping the key alone would leave it true.
    profile.values[QStringLiteral("IGS User ann/Auto Response")] = 1;
    ConnectionRecord record = annOnIgs();
    record.m_bAutoResponse = true;
    // Set against its default of true, so the check below shows that a missing key puts the
    // default in place and doesn't leave the old value.
    record.m_bStoneSound = false;
    ASSERT_EQ(accountSection(record), QStringLiteral("IGS User ann"));
    readAccountSettings(record, profile, accountSection(record));

    QStringList read = Keys;
    read.removeAll(QStringLiteral("Auto Response")); // never read: off at every log-in
    EXPECT_EQ(keysOf(profile.accesses), read);
    EXPECT_TRUE(profile.accesses.first().startsWith(QLatin1String("readInt:IGS User ann/")));
    EXPECT_FALSE(record.m_bAutoResponse);
    EXPECT_EQ(record.m_strInfo, QStringLiteral("Old info not available"));
    EXPECT_EQ(record.m_strLanguage, QStringLiteral("Unknown"));
    EXPECT_TRUE(record.m_strRating.isEmpty());
    EXPECT_TRUE(record.m_bWarningSound);
    EXPECT_TRUE(record.m_bStoneSound);
    EXPECT_FALSE(record.m_bClientMode);
    EXPECT_EQ(record.m_strDefColor, QStringLiteral("B"));
    EXPECT_EQ(record.m_nDefTime, 90);
    EXPECT_EQ(record.m_nDefSize, 19);
    EXPECT_EQ(record.m_nDefByoTime, 0);
    EXPECT_EQ(record.m_nDefByoStones, 25);
    // Only the range is checked, from 4 to 98 inclusive, so the test doesn't depend on which
    // channel in it is the default.
    EXPECT_GE(record.m_nDefaultChannel, 4);
    EXPECT_LE(record.m_nDefaultChannel, 98);
}

TEST(AccountSettings, WrittenInOrderAndReadBack)
{
    test::MemoryProfile profile;
    ConnectionRecord record = annOnIgs();
    // The values set here differ from the defaults for missing keys, such as 10 stones against 25
    // and "W" against "B". A setting lost on the way would therefore show up after reading back.
    record.m_bClientMode = true;
    record.m_bKibitz = true;
    record.m_strInfo = QStringLiteral("weekends, 1/10");
    record.m_strRating = QStringLiteral("4k-6k");
    record.m_nAlertSoundTime = 30;
    record.m_bAutoResponse = true;
    record.m_strDefColor = QStringLiteral("W");
    record.m_nDefByoStones = 10;
    record.m_nDefaultChannel = 12;
    writeAccountSettings(record, profile, accountSection(record));
    // This check has to come before the second record is read, since those reads are logged in the
    // same list and would make it longer.
    EXPECT_EQ(keysOf(profile.accesses), Keys);
    EXPECT_EQ(profile.values.value(QStringLiteral("IGS User ann/Auto Response")).toInt(), 1);

    ConnectionRecord again = annOnIgs();
    readAccountSettings(again, profile, accountSection(again));
    EXPECT_TRUE(again.m_bClientMode);
    EXPECT_TRUE(again.m_bKibitz);
    EXPECT_EQ(again.m_strInfo, record.m_strInfo);
    EXPECT_EQ(again.m_strRating, record.m_strRating);
    EXPECT_EQ(again.m_nAlertSoundTime, 30);
    // The profile holds 1 for this key, as checked above, yet the new record has it off: the
    // stored value does not switch it on again.
    EXPECT_FALSE(again.m_bAutoResponse);
    EXPECT_EQ(again.m_strDefColor, QStringLiteral("W"));
    EXPECT_EQ(again.m_nDefByoStones, 10);
    EXPECT_EQ(again.m_nDefaultChannel, 12);
}

TEST(ConnectionRecord, CloseResetsTheConnectionMembers)
{
    ConnectionRecord record;
    // Members are first moved away from their reset values, otherwise the checks would pass even
    // if the reset did nothing. That is also why m_bStoneSound is set to false: it goes back to
    // true.
    record.m_bConnected = record.m_bClientMode = record.m_bKibitz = record.m_bBell = true;
    record.m_nLoginState = 3;
    record.m_bKeepAlive = record.m_bAutoWho = record.m_bAutoCommand = true;
    record.m_strAutoCommand = QStringLiteral("uptime");
    record.m_nAutoCommandInterval = 5000;
    record.m_bStoneSound = false;
    record.m_nDefTime = 1;
    record.m_bOwnInfoPending = true;
    record.m_strUserId = QStringLiteral("ann");
    record.m_nGameMode = 2;
    // Not everything returns to its initial state. The user id and the game mode survive the
    // close, so code that runs afterwards can still find the old values in them.
    record.resetAfterClose();
    const ConnectionRecord fresh;
    EXPECT_EQ(record.m_bConnected, fresh.m_bConnected);
    EXPECT_EQ(record.m_nLoginState, 0);
    EXPECT_FALSE(record.m_bClientMode || record.m_bKibitz || record.m_bBell);
    EXPECT_FALSE(record.m_bKeepAlive || record.m_bAutoWho || record.m_bAutoCommand);
    EXPECT_TRUE(record.m_strAutoCommand.isEmpty());
    EXPECT_EQ(record.m_nAutoCommandInterval, -1);
    EXPECT_TRUE(record.m_bStoneSound);
    EXPECT_EQ(record.m_nDefTime, 90);
    EXPECT_FALSE(record.m_bOwnInfoPending);
    EXPECT_EQ(record.m_strUserId, QStringLiteral("ann")); // not a connection member
    EXPECT_EQ(record.m_nGameMode, 2);                     // not reset
}

TEST(KnownServers, KindFromHostNameOrAddress)
{
    // The second server has an empty address on purpose. An empty host would equal it in a plain
    // comparison and be taken for NNGS, so the lookup must rule that out and return an empty kind.
    const QList<KnownServer> servers = {{"IGS", "igs.example.net", "192.0.2.7"}, {"NNGS", "nngs.example.org", ""}};
    // Host names match without regard to case. A host that fits no entry is returned unchanged as
    // its own kind, as go.example.com shows, so an unknown server still gets a kind of its own.
    EXPECT_EQ(serverKindForHost(servers, QStringLiteral("IGS.Example.NET")), QStringLiteral("IGS"));
    EXPECT_EQ(serverKindForHost(servers, QStringLiteral("192.0.2.7")), QStringLiteral("IGS"));
    EXPECT_EQ(serverKindForHost(servers, QStringLiteral("nngs.example.org")), QStringLiteral("NNGS"));
    EXPECT_EQ(serverKindForHost(servers, QStringLiteral("go.example.com")), QStringLiteral("go.example.com"));
    EXPECT_EQ(serverKindForHost(servers, QString()), QString()); // an empty address matches nothing
    EXPECT_EQ(defaultKnownServers().size(), 6);
}

} // namespace
} // namespace kel
