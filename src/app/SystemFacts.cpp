/*
 * Reads the memory size and a folder's free space from the system and turns each into a line of
 * text; a failed reading travels as an empty optional and comes out as "Unavailable".
 */
#include "app/SystemFacts.h"

#include <QCoreApplication>
#include <QStorageInfo>

#include <unistd.h>

namespace kel {

namespace {

constexpr quint64 mebibyte = quint64{1024} * 1024;

QString tr(const char* text)
{
    return QCoreApplication::translate("kel", text);
}

} // namespace

std::optional<quint64> physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    // Widened before multiplying, since the product can exceed a 32-bit long.
    return static_cast<quint64>(pages) * static_cast<quint64>(pageSize);
}

std::optional<FreeSpace> freeSpaceOf(const QString& folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady() || storage.bytesFree() < 0)
        return std::nullopt;
    return FreeSpace{static_cast<quint64>(storage.bytesFree()), storage.rootPath()};
}

QString physicalMemoryLine(std::optional<quint64> bytes)
{
    // Whole division: 1610612735 bytes give 1535 MB, one byte more gives 1536 MB.
    const QString value = bytes ? tr("%1 MB").arg(*bytes / mebibyte) : tr("Unavailable");
    return tr("Physical Memory") + QStringLiteral(": ") + value;
}

QString localDriveLine(const std::optional<FreeSpace>& space)
{
    // The mount point goes in last, so a "%1" in its path is not taken for a place marker.
    const QString value =
        space ? tr("%1 MB Free on %2").arg(space->bytes / mebibyte).arg(space->mountPoint)
              : tr("Unavailable");
    return tr("Local Drive") + QStringLiteral(": ") + value;
}

} // namespace kel
