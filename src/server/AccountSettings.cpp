/*
 * Copies an account's settings between a connection record and one section of a profile. A single
 * table pairs each key with a member of the record, its default and any special treatment. Reading
 * and writing both walk that table, so a new row there is enough to have a setting both loaded and
 * stored. The member's type, held in a variant, selects text or number access.
 */
#include "server/AccountSettings.h"

#include "common/ConnectionRecord.h"
#include "common/Profile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <type_traits>
#include <variant>

namespace kel {

namespace {

using Member =
    std::variant<bool ConnectionRecord::*, int ConnectionRecord::*, QString ConnectionRecord::*>;

// Rows are filled by position, so one that names a kind must also spell out both defaults before
// it. The number default serves switches as well, where 1 means on.
struct Setting
{
    const char* key;
    Member member;
    int intDefault = 0;
    const char* textDefault = "";
    // WriteOnly settings are stored like the others, but reading ignores the stored value.
    // RandomChannel replaces the fixed number default with a drawn one.
    enum Kind { Plain, WriteOnly, RandomChannel } kind = Plain;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("kel::AccountSettings", text);
}

// In the order of reading and writing.
const Setting Settings[] = {
    {"Toggle Client", &ConnectionRecord::m_bClientMode},
    {"Toggle Automail", &ConnectionRecord::m_bAutomail},
    {"Toggle Beep", &ConnectionRecord::m_bBell},
    {"Toggle Open", &ConnectionRecord::m_bOpen},
    {"Toggle Looking", &ConnectionRecord::m_bLooking},
    {"Toggle Quiet", &ConnectionRecord::m_bQuiet},
    {"Toggle Shout", &ConnectionRecord::m_bShout},
    {"Toggle Chatter", &ConnectionRecord::m_bChatter},
    {"Toggle Kibitz", &ConnectionRecord::m_bKibitz},
    {"Info", &ConnectionRecord::m_strInfo, 0,
     QT_TRANSLATE_NOOP("kel::AccountSettings", "Old info not available")},
    {"Rating", &ConnectionRecord::m_strRating},
    {"Language", &ConnectionRecord::m_strLanguage, 0,
     QT_TRANSLATE_NOOP("kel::AccountSettings", "Unknown")},
    {"Auto Alert", &ConnectionRecord::m_bAutoAlert},
    {"Auto Alert Time", &ConnectionRecord::m_nAutoAlertTime},
    {"Alert Sound", &ConnectionRecord::m_bAlertSound},
    {"Alert Sound Time", &ConnectionRecord::m_nAlertSoundTime},
    {"Auto Response", &ConnectionRecord::m_bAutoResponse, 0, "", Setting::WriteOnly},
    {"Keep Alive", &ConnectionRecord::m_bKeepAlive},
    {"Warning Sound", &ConnectionRecord::m_bWarningSound, 1},
    {"Stone Sound", &ConnectionRecord::m_bStoneSound, 1},
    {"Auto-update Who", &ConnectionRecord::m_bAutoWho},
    {"Auto-update User", &ConnectionRecord::m_bAutoUser},
    {"Auto-update Games", &ConnectionRecord::m_bAutoGames},
    {"Defaults Color", &ConnectionRecord::m_strDefColor, 0, "B"},
    {"Defaults Time", &ConnectionRecord::m_nDefTime, 90},
    {"Defaults Size", &ConnectionRecord::m_nDefSize, 19},
    {"Defaults Byoyomi Time", &ConnectionRecord::m_nDefByoTime, 0},
    {"Defaults Byoyomi Stones", &ConnectionRecord::m_nDefByoStones, 25},
    {"Default Channel", &ConnectionRecord::m_nDefaultChannel, 0, "", Setting::RandomChannel},
};

int defaultOf(const Setting& setting)
{
    // bounded(95) yields 0 to 94. A new number is drawn at each reading, before the profile is
    // asked.
    if (setting.kind == Setting::RandomChannel)
        return QRandomGenerator::global()->bounded(95) + 4; // a channel from 4 to 98
    return setting.intDefault;
}

} // namespace

QString accountSection(const ConnectionRecord& record)
{
    // Server kind "Srv" and user "ann" give "Srv User ann". Settings are found again only under
    // the same text, so a change of this form would leave stored ones behind.
    return record.m_strServerKind + QLatin1String(" User ") + record.m_strUserId;
}

void readAccountSettings(ConnectionRecord& record, const Profile& profile, const QString& section)
{
    for (const Setting& setting : Settings) {
        const QString key = QLatin1String(setting.key);
        // The lambda is compiled once for each of the three member types. The text case needs `if
        // constexpr`, because the number conversions in the other branches would not compile for a
        // QString.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    record.*member = profile.readText(section, key, tr(setting.textDefault));
                else if (setting.kind == Setting::WriteOnly)
                    record.*member = T(0); // starts off at every log-in
                else
                    record.*member = T(profile.readInt(section, key, defaultOf(setting)));
            },
            setting.member);
    }
}

void writeAccountSettings(const ConnectionRecord& record, Profile& profile, const QString& section)
{
    for (const Setting& setting : Settings) {
        const QString key = QLatin1String(setting.key);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                // The record is const here, so T comes out as const QString; without removing the
                // const, text members would fall into the number branch and fail to compile.
                // Switches are written as 0 or 1.
                if constexpr (std::is_same_v<std::remove_const_t<T>, QString>)
                    profile.writeText(section, key, record.*member);
                else
                    profile.writeInt(section, key, int(record.*member));
            },
            setting.member);
    }
}

} // namespace kel
