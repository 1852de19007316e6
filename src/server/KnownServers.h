#pragma once

#include <QList>
#include <QString>

namespace kel {

// A server of the IGS family that the client knows by host name or address.
struct KnownServer
{
    QString kind;    // "IGS", "NNGS", "WING", "CWS", "LGS", "HGS"
    QString host;    // compared without regard to letter case
    QString address; // numeric address, compared exactly; "" for none
    int port = 0;    // the port its operators publish
};

// The built-in table, in the order it is searched: the public host names
// and ports of the IGS family. A server whose host we cannot vouch for has
// none, so that no log-in is ever sent to a guessed address; the user's
// settings ("Known Servers") fill such gaps.
QList<KnownServer> defaultKnownServers();

// The kind of the first row whose host name or address matches, else the
// host text itself.
QString serverKindForHost(const QList<KnownServer>& servers, const QString& host);

} // namespace kel
