#pragma once

#include "server/KnownServers.h"

#include <QList>
#include <QString>

namespace kel {

// The introduction the terminal shows on the first starts of the program: how
// to get an account, and the servers of the known-server table with the ports
// their operators publish. Lines end in "\r\n".
QString welcomeText(const QList<KnownServer>& servers);

// The terminal shows the introduction while the profile's run counter is
// below this.
constexpr int WelcomeRunCount = 20;

} // namespace kel
