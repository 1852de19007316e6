/*
 * Shows the save dialog and remembers the folder of the last accepted choice, so that the next one
 * can start there. Cancelling returns an empty path and leaves the remembered folder alone.
 */
#include "gamefile/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace kel {

QString SaveDialog::askSavePath(const QString& proposed)
{
    QFileDialog dialog(m_pParent, QFileDialog::tr("Save As"));
    prepare(dialog, proposed, m_strFolder.isEmpty() ? startFolder() : m_strFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    m_strFolder = QFileInfo(path).absolutePath();
    return path;
}

QString SaveDialog::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may be named by the system without existing, hence the fallback to
    // the home folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void SaveDialog::prepare(QFileDialog& dialog, const QString& proposed, const QString& folder)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QFileDialog::tr("Smart Game File (*.sgf)"));
    // A name typed without an ending gets one: "game" becomes "game.sgf".
    dialog.setDefaultSuffix(QStringLiteral("sgf"));
    const QFileInfo file(proposed);
    // An absolute proposal overrides the folder: "/a/b.sgf" opens in "/a" with "b.sgf" selected.
    dialog.setDirectory(file.isAbsolute() ? file.absolutePath() : folder);
    dialog.selectFile(file.fileName());
}

} // namespace kel
