#pragma once

#include <QString>

namespace kel {

class Profile;
struct ConnectionRecord;

// The settings that follow a server account, kept in the profile section
// "<server kind> User <user id>". Read after a log-in with a password and
// written back, to the same section, when its connection is closed.
QString accountSection(const ConnectionRecord& record);
void readAccountSettings(ConnectionRecord& record, const Profile& profile, const QString& section);
void writeAccountSettings(const ConnectionRecord& record, Profile& profile, const QString& section);

} // namespace kel
