#include "app/FontConfigWarmUp.h"
#include "app/FrameStyle.h"
#include "app/KelApp.h"
#include "app/MainFrame.h"
#include "app/StartupReport.h"
#include "app/ToolBars.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    kel::FontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Kelvara"));
    // The wait for the font configuration goes to drawing toolbar images, in
    // the style the toolbars will have.
    kel::FrameStyle::install();
    kel::prepareToolBarIcons([&fontConfig] { return fontConfig.isLoaded(); });
    fontConfig.wait();

    CKelApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    kel::StartupReport::createIfAsked(app.frame());
    return QApplication::exec();
}
