/*
 * Starts the program, either as an export without a window or as the desktop application. The
 * choice falls before an application object exists, because each path constructs its own kind. On
 * the desktop path the language and the style are set up before CKelApp builds on them and the
 * event loop starts.
 */
#include "app/FontConfigWarmUp.h"
#include "app/FrameStyle.h"
#include "app/InterfaceLanguage.h"
#include "app/KelApp.h"
#include "app/MainFrame.h"
#include "app/StartupReport.h"
#include "app/ToolBars.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"
#include "gamefile/ExportCommand.h"
#include "server/ServerCodec.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Both paths call this before they create a Profile, so the names are already set when it is
// constructed.
void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvara"));
}

// "kelvara --export IN OUT" runs without a window and without a display.
int runExport(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    nameApplication();
    const kel::Profile profile;
    QTextStream errors(stderr);
    return kel::ExportCommand::run(QCoreApplication::arguments(),
                                   kel::ServerCodec::legacyCodePageSetting(profile), errors);
}

} // namespace

int main(int argc, char* argv[])
{
    if (kel::ExportCommand::isAsked(argc, argv))
        return runExport(argc, argv);

    kel::FontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    nameApplication();
    if (!kel::installInterfaceLanguage(kel::chooseInterfaceLanguage(
            QLocale::system(), kel::Profile().read(kel::settings::defaults::InterfaceLanguage))))
        qWarning("The Korean translation is missing from the program; its texts stay English.");
    // The wait for the font configuration goes to drawing toolbar images, in
    // the style the toolbars will have.
    kel::FrameStyle::install();
    // Drawing ends once the fonts are loaded; if the images are finished first, wait() covers the
    // remaining time.
    kel::prepareToolBarIcons([&fontConfig] { return fontConfig.isLoaded(); });
    fontConfig.wait();

    CKelApp app;
    // On failure the program ends with exit code 1, before frame() is used.
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    kel::StartupReport::createIfAsked(app.frame());
    return QApplication::exec();
}
