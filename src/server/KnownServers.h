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
};

// The built-in table, in the order it is searched.
QList<KnownServer> defaultKnownServers();

// The kind of the first row whose host name or address matches, else the
// host text itself.
QString serverKindForHost(const QList<KnownServer>& servers, const QString& host);

} // namespace kel
