/*
 * Overlays the user's settings on the built-in server table. Each lookup starts from that table,
 * so settings can change a server's host, address or port but cannot add a server. Nothing is
 * cached: each call reads the profile again.
 */
#include "server/ServerSettings.h"

#include "common/Profile.h"

namespace kel {

namespace {

const QString kSection = QStringLiteral("Known Servers");

ServerEntry readEntry(const Profile& profile, const KnownServer& builtIn)
{
    ServerEntry entry;
    entry.server.kind = builtIn.kind;
    entry.server.host =
        profile.readText(kSection, builtIn.kind + QStringLiteral(" Hostname"), builtIn.host)
            .trimmed();
    entry.server.address =
        profile.readText(kSection, builtIn.kind + QStringLiteral(" Address"), QString()).trimmed();
    const int port =
        profile.readInt(kSection, builtIn.kind + QStringLiteral(" Port"), builtIn.port);
    // 0 to 65535 is accepted, so 0 stays 0, while -1 or 70000 gives the built-in port.
    entry.port = port >= 0 && port <= 65535 ? port : builtIn.port;
    entry.server.port = entry.port;
    return entry;
}

} // namespace

QList<ServerEntry> serverEntries(const Profile& profile)
{
    QList<ServerEntry> entries;
    for (const KnownServer& builtIn : defaultKnownServers())
        entries.append(readEntry(profile, builtIn));
    return entries;
}

QList<KnownServer> knownServers(const Profile& profile)
{
    QList<KnownServer> servers;
    for (const ServerEntry& entry : serverEntries(profile))
        servers.append(entry.server);
    return servers;
}

ServerEntry serverEntry(const Profile& profile, const QString& kind)
{
    for (const KnownServer& builtIn : defaultKnownServers()) {
        if (kind == builtIn.kind)
            return readEntry(profile, builtIn);
    }
    // Callers can tell an unknown kind by its empty host and port 0; the kind is matched
    // case-sensitively.
    ServerEntry unknown;
    unknown.server.kind = kind;
    return unknown;
}

} // namespace kel
