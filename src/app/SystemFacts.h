#pragma once

#include <QString>

#include <optional>

namespace kel {

// The machine facts the about box shows.

// Total physical memory in bytes; nothing when it cannot be read.
std::optional<quint64> physicalMemory();

struct FreeSpace
{
    quint64 bytes = 0;
    QString mountPoint; // where the file system holding the folder is mounted
};
// Free space of the file system that holds `folder`; nothing when it cannot
// be read.
std::optional<FreeSpace> freeSpaceOf(const QString& folder);

// "Physical Memory: <n> MB" (mebibytes, fraction dropped).
QString physicalMemoryLine(std::optional<quint64> bytes);
// "Local Drive: <n> MB Free on <mount point>", or "Local Drive: Unavailable".
QString localDriveLine(const std::optional<FreeSpace>& space);

} // namespace kel
