// Writes the program's icon as kelvara-SIZE.png at the sizes the desktop
// asks for, drawn by the program's own icon code, into the folder given.
// data/icons/render-icons.sh builds and runs it; its pictures are kept in
// the source tree so that a build needs no drawing step.
#include "app/ToolIcons.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QIcon icon = kel::programIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = folder.filePath(QStringLiteral("kelvara-%1.png").arg(size));
        if (!icon.pixmap(size, size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
