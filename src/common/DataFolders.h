#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kel {

// The folders the program's data files (help pages, tips, sounds) are looked
// for in, first match first: the user's and the system's data folders of the
// program (where a user's own files win), share/kelvara beside the program's
// bin folder (an installation in any prefix; the build tree has the same
// layout), the program's own folder, and last the current folder, where a
// program started from a desktop menu rarely finds anything.
inline QStringList dataFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    folders += QDir::cleanPath(program.filePath(QStringLiteral("../share/kelvara")));
    folders += program.path();
    folders += QDir::currentPath();
    return folders;
}

// The first file or folder at `relativePath` under the data folders, as an
// absolute path; empty when there is none.
inline QString findDataFile(const QString& relativePath, const QStringList& folders = dataFolders())
{
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(relativePath));
        if (file.exists())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace kel
