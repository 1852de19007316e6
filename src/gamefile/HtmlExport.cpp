#include "gamefile/HtmlExport.h"

#include "common/WholeFileWrite.h"
#include "gamefile/HtmlPage.h"
#include "gamefile/SgfReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kel::HtmlExport", text);
}

bool writeFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    QString error;
    if (writeWholeFile(path, bytes, error))
        return true;
    reason = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), error);
    return false;
}

// Copies the files the program carries for the pages (resource folder
// ":/kelvara/html/<folder>") into the folder of that name under pageFolder.
bool copySupportFolder(const QDir& pageFolder, const QString& folder, QString& reason)
{
    if (!pageFolder.mkpath(folder)) {
        reason = tr("Cannot create the folder %1.")
                     .arg(QDir::toNativeSeparators(pageFolder.filePath(folder)));
        return false;
    }
    const QDir source(QStringLiteral(":/kelvara/html/") + folder);
    const QDir target(pageFolder.filePath(folder));
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile file(source.filePath(name));
        // Resources are always readable; their copies are written, not
        // copied, so that they take ordinary permissions.
        if (!file.open(QIODevice::ReadOnly) ||
            !writeFile(target.filePath(name), file.readAll(), reason))
            return false;
    }
    return true;
}

} // namespace

HtmlExportOutcome writeHtmlExport(const FileGame& game, const QString& pagePath, QString& reason)
{
    // Only the folders beside the page are made: a page named in a folder
    // that is not there is as mistaken as a game file would be.
    const QDir folder = QFileInfo(pagePath).absoluteDir();
    if (!folder.exists()) {
        reason = tr("The folder %1 does not exist.")
                     .arg(QDir::toNativeSeparators(folder.absolutePath()));
        return HtmlExportOutcome::Failed;
    }
    if (!copySupportFolder(folder, QStringLiteral("g"), reason) ||
        !copySupportFolder(folder, QStringLiteral("j"), reason) ||
        !writeFile(pagePath, htmlPage(game), reason))
        return HtmlExportOutcome::Failed;
    return HtmlExportOutcome::Written;
}

HtmlExportOutcome convertSgfToHtml(const QString& sgfPath, const QString& pagePath,
                                   const QByteArray& legacyCodePage, QString& reason)
{
    const SgfReadResult read = readSgfFile(sgfPath, legacyCodePage);
    if (read.isRefused()) {
        reason = read.refusal;
        return HtmlExportOutcome::Failed;
    }
    return writeHtmlExport(read.game, pagePath, reason);
}

} // namespace kel
