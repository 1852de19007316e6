#include "server/KnownServers.h"

namespace kel {

QList<KnownServer> defaultKnownServers()
{
    return {
        {QStringLiteral("IGS"), QStringLiteral("igs.joyjoy.net"), QString()},
        {QStringLiteral("NNGS"), QStringLiteral("nngs.cosmic.org"), QString()},
        {QStringLiteral("WING"), QStringLiteral("wing.gr.jp"), QString()},
        {QStringLiteral("CWS"), QStringLiteral("cws.weiqi.net"), QString()},
        {QStringLiteral("LGS"), QStringLiteral("lgs.taiwango.net"), QString()},
        {QStringLiteral("HGS"), QStringLiteral("hgs.hanguk.net"), QString()},
    };
}

QString serverKindForHost(const QList<KnownServer>& servers, const QString& host)
{
    for (const KnownServer& server : servers) {
        const bool byName = !server.host.isEmpty()
            && host.compare(server.host, Qt::CaseInsensitive) == 0;
        const bool byAddress = !server.address.isEmpty() && host == server.address;
        if (byName || byAddress)
            return server.kind;
    }
    return host;
}

} // namespace kel
