#pragma once

#include <QProxyStyle>

namespace kel {

// The platform's own style, except that the arrows of toolbars too narrow
// for their buttons are drawn rather than read from image files: reading
// them would load the image readers while the main window is first built.
class FrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FrameStyle();

    // Makes it the application's style unless it is already.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace kel
