#pragma once

#include "gamefile/HtmlSaver.h"

namespace kel {

// Shows a page with the desktop's handler for it, the user's browser.
class DesktopPageOpener : public PageOpener
{
public:
    bool openPage(const QString& path) override;
};

} // namespace kel
