#pragma once

#include <QCoreApplication>
#include <QStandardPaths>

namespace kel::fuzz {

// The one application object the core's timers and texts need, made on the
// first input. Settings go to Qt's test locations, never the user's own.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "kelvara-fuzz";
    static char* argv[] = {name, nullptr};
    static const bool made = [] {
        QStandardPaths::setTestModeEnabled(true);
        new QCoreApplication(argc, argv); // lives as long as the process
        return true;
    }();
    (void)made;
}

} // namespace kel::fuzz
