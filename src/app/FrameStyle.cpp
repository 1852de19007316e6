#include "app/FrameStyle.h"

#include "app/ToolIcons.h"

namespace kel {

FrameStyle::FrameStyle() = default;

QIcon FrameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return extensionIcon(Qt::Horizontal);
    case SP_ToolBarVerticalExtensionButton:
        return extensionIcon(Qt::Vertical);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

} // namespace kel
