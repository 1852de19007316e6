/*
 * Hands a local page path to the desktop as a file URL.
 */
#include "gamefile/DesktopPageOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kel {

bool DesktopPageOpener::openPage(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace kel
