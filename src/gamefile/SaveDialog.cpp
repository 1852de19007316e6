/*
 * Runs the save dialogs for game files and for pages through one path: ask sets up a fresh dialog
 * with prepare, runs it and remembers the chosen folder. Both kinds share that folder, so a page
 * saved after a game starts where the game went.
 */
#include "gamefile/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace kel {

SaveDialog::FileType SaveDialog::gameFile()
{
    return {{QFileDialog::tr("Smart Game File (*.sgf)")}, QStringLiteral("sgf")};
}

SaveDialog::FileType SaveDialog::pageFile()
{
    return {{QFileDialog::tr("HTML Files (*.htm *.html)"), QFileDialog::tr("All Files (*)")},
            QStringLiteral("htm")};
}

QString SaveDialog::askSavePath(const QString& proposed)
{
    return ask(QFileDialog::tr("Save As"), gameFile(), proposed);
}

QString SaveDialog::askPagePath(const QString& proposed)
{
    return ask(QFileDialog::tr("Save As HTML"), pageFile(), proposed);
}

QString SaveDialog::ask(const QString& caption, const FileType& type, const QString& proposed)
{
    QFileDialog dialog(m_pParent, caption);
    prepare(dialog, type, proposed, m_strFolder.isEmpty() ? startFolder() : m_strFolder);
    // A cancelled dialog returns before the folder is stored, so the last successful choice stays
    // in force.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    m_strFolder = QFileInfo(path).absolutePath();
    return path;
}

QString SaveDialog::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported documents location need not exist, hence the check before it is used.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void SaveDialog::prepare(QFileDialog& dialog, const FileType& type, const QString& proposed,
                         const QString& folder)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(type.filters);
    dialog.setDefaultSuffix(type.suffix);
    const QFileInfo file(proposed);
    // A proposal with a full path opens in its own folder and overrides the remembered one.
    dialog.setDirectory(file.isAbsolute() ? file.absolutePath() : folder);
    dialog.selectFile(file.fileName());
}

} // namespace kel
