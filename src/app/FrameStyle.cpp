/*
 * Draws the two toolbar extension arrows through extensionIcon() and leaves the other standard
 * icons to the proxied style.
 */
#include "app/FrameStyle.h"

#include "app/ToolIcons.h"

#include <QApplication>

namespace kel {

FrameStyle::FrameStyle() = default;

void FrameStyle::install()
{
    // QApplication takes ownership of the new style; the cast keeps a repeated call from replacing
    // it.
    if (!qobject_cast<FrameStyle*>(QApplication::style()))
        QApplication::setStyle(new FrameStyle);
}

QIcon FrameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: return extensionIcon(Qt::Horizontal);
    case SP_ToolBarVerticalExtensionButton: return extensionIcon(Qt::Vertical);
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

} // namespace kel
