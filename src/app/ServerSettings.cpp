#include "app/ServerSettings.h"

#include "app/Profile.h"

#include <array>

namespace kel {

namespace {

const QString kSection = QStringLiteral("Known Servers");

struct BuiltIn
{
    const char* kind;
    const char* host;
    int port;
};

// The public host names and ports of the IGS family. Servers whose host is
// not known to us stay empty: the user fills them in rather than the client
// sending log-ins to a guessed address. No numeric addresses are built in,
// since the operators publish names, not fixed addresses.
constexpr std::array<BuiltIn, 6> kBuiltIn = {{
    {"IGS", "igs.joyjoy.net", 6969},
    {"NNGS", "nngs.computer-go.org", 9696},
    {"WING", "wing.gr.jp", 1515},
    {"CWS", "", 9696},
    {"LGS", "lgs.taiwango.net", 9696},
    {"HGS", "", 0},
}};

ServerEntry readEntry(const Profile& profile, const BuiltIn& builtIn)
{
    const QString kind = QString::fromLatin1(builtIn.kind);
    ServerEntry entry;
    entry.server.kind = kind;
    entry.server.host = profile.readText(kSection, kind + QStringLiteral(" Hostname"),
                                         QString::fromLatin1(builtIn.host)).trimmed();
    entry.server.address = profile.readText(kSection, kind + QStringLiteral(" Address"), QString())
                               .trimmed();
    const int port = profile.readInt(kSection, kind + QStringLiteral(" Port"), builtIn.port);
    entry.port = port >= 0 && port <= 65535 ? port : builtIn.port;
    return entry;
}

} // namespace

QList<ServerEntry> serverEntries(const Profile& profile)
{
    QList<ServerEntry> entries;
    for (const BuiltIn& builtIn : kBuiltIn)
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
    for (const BuiltIn& builtIn : kBuiltIn) {
        if (kind == QLatin1String(builtIn.kind))
            return readEntry(profile, builtIn);
    }
    ServerEntry unknown;
    unknown.server.kind = kind;
    return unknown;
}

} // namespace kel
