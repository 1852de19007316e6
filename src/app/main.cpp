#include "app/KelApp.h"
#include "app/MainFrame.h"
#include "app/StartupReport.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Kelvara"));

    CKelApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    kel::StartupReport::createIfAsked(app.frame());
    return QApplication::exec();
}
