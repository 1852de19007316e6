/*
 * Turns the host a user connects to into a server kind: the rows are searched in order and the
 * first match decides.
 */
#include "server/KnownServers.h"

namespace kel {

QList<KnownServer> defaultKnownServers()
{
    return {
        {QStringLiteral("IGS"), QStringLiteral("igs.joyjoy.net"), QString(), 6969},
        {QStringLiteral("NNGS"), QStringLiteral("nngs.cosmic.org"), QString(), 9696},
        {QStringLiteral("WING"), QStringLiteral("wing.gr.jp"), QString(), 1515},
        {QStringLiteral("CWS"), QString(), QString(), 9696},
        {QStringLiteral("LGS"), QStringLiteral("lgs.taiwango.net"), QString(), 9696},
        {QStringLiteral("HGS"), QString(), QString(), 0},
    };
}

QString serverKindForHost(const QList<KnownServer>& servers, const QString& host)
{
    for (const KnownServer& server : servers) {
        // Rows may leave host or address empty. Without the emptiness tests, an empty host would
        // match the built-in table's first row through its blank address.
        const bool byName =
            !server.host.isEmpty() && host.compare(server.host, Qt::CaseInsensitive) == 0;
        const bool byAddress = !server.address.isEmpty() && host == server.address;
        if (byName || byAddress)
            return server.kind;
    }
    return host;
}

} // namespace kel
