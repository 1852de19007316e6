#pragma once

#include "server/KnownServers.h"

#include <QList>
#include <QString>

namespace kel {

class Profile;

// One known server as the user's settings describe it: the kind, the host
// name and numeric address that identify it, and the port it is reached on.
struct ServerEntry
{
    KnownServer server;
    int port = 0;
};

// The six known servers in the order they are searched, from section
// "Known Servers" ("<kind> Hostname", "<kind> Address", "<kind> Port"),
// each missing or unusable value replaced by its built-in default.
QList<ServerEntry> serverEntries(const Profile& profile);

// The same table without the ports, as the server link matches hosts.
QList<KnownServer> knownServers(const Profile& profile);

// The entry of one kind; an empty entry of that kind when it is unknown.
ServerEntry serverEntry(const Profile& profile, const QString& kind);

} // namespace kel
