// An empty main window of the program's first size (eight tenths of the
// screen), and nothing else: the reference the program's start-up is measured
// against.
#include "app/StartupReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(QApplication::primaryScreen()->availableSize() * 8 / 10);
    window.show();
    kel::StartupReport::createIfAsked(window);
    return QApplication::exec();
}
