// An empty main window of the program's first size, and nothing else: the
// reference the program's start-up is measured against.
#include "app/StartupReport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 640);
    window.show();
    kel::StartupReport::createIfAsked(window);
    return QApplication::exec();
}
