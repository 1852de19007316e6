/*
 * Takes a board to a web page by way of an SGF file on disk, so the page is made from what the
 * file holds and not from the board directly. saveAsHtml first makes sure of such a file, the
 * board's own or a temporary one, and convert then asks for the page's path, writes the page and
 * opens it. Failures met here are told through the prompter.
 */
#include "gamefile/HtmlSaver.h"

#include "board/BoardModel.h"
#include "common/Prompter.h"
#include "common/WholeFileWrite.h"
#include "gamefile/GameSaver.h"
#include "gamefile/HtmlExport.h"
#include "gamefile/SaveNames.h"
#include "gamefile/SgfWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kel {

bool HtmlSaver::canSaveAsHtml(const BoardModel& board)
{
    return GameSaver::canSaveAs(board);
}

bool HtmlSaver::saveAsHtml(BoardModel& board, QStringView kibitzText,
                           const QByteArray& legacyCodePage)
{
    if (!board.fileName().isEmpty()) {
        // The board's own file, once it holds what the board shows.
        const bool current = !board.record().isModified() && QFileInfo::exists(board.fileName());
        // A board whose file has vanished is saved again even when unmodified. When the save does
        // not go through, the export ends here without a message of its own.
        if (!current && !m_saver.save(board, kibitzText))
            return false;
        // The name is read again after the save, which may have given the board another one. The
        // proposal keeps the file's folder.
        return convert(board.fileName(), proposedPageName(board.fileName()), legacyCodePage);
    }

    // The temporary file goes with its folder, whatever happens below.
    QTemporaryDir folder(m_strTemporaryFolder + QStringLiteral("/kelvara-XXXXXX"));
    if (!folder.isValid()) {
        m_prompter.inform(failureText(folder.errorString()));
        return false;
    }
    const QString name = temporaryName(board.whiteName(), board.blackName(), QDate::currentDate());
    const QString path = folder.filePath(name);
    QString error;
    // The folder is removed on return, so convert must be done with this file before then; the
    // browser is given only the page.
    if (!writeWholeFile(path, writeSgf(board, kibitzText), error)) {
        m_prompter.inform(GameSaver::failureText(path, error));
        return false;
    }
    // A bare name: the dialog starts in the user's folder, not the temporary one.
    return convert(path, proposedPageName(name), legacyCodePage);
}

bool HtmlSaver::convert(const QString& sgfPath, const QString& proposedPage,
                        const QByteArray& legacyCodePage)
{
    const QString page = m_asker.askPagePath(proposedPage);
    // Cancelling is no failure: nothing has been written and no message appears.
    if (page.isEmpty())
        return false;
    QString reason;
    if (convertSgfToHtml(sgfPath, page, legacyCodePage, reason) != HtmlExportOutcome::Written) {
        m_prompter.inform(failureText(reason));
        return false;
    }
    // A browser that does not start leaves the result true, since the page is already on disk.
    if (!m_opener.openPage(page))
        m_prompter.inform(notOpenedText(page));
    return true;
}

QString HtmlSaver::temporaryName(const QString& white, const QString& black, const QDate& today)
{
    // With a name missing, 5 March 2024 gives "sgf030524.sgf". Otherwise "Ann*" and "Bob*" give
    // "Ann-Bob_tmp.sgf".
    if (white.isEmpty() || black.isEmpty())
        return QStringLiteral("sgf") + today.toString(QStringLiteral("MMddyy")) +
               QStringLiteral(".sgf");
    QString name = SaveNames::playersName(white, black);
    // The name stays one file inside the temporary folder.
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return name + QStringLiteral("_tmp.sgf");
}

QString HtmlSaver::proposedPageName(const QString& sgfName)
{
    // The last ".sgf" counts, in either case: "a.sgf.SGF" becomes "a.sgf.htm". A name without one
    // just gets ".htm" added.
    const qsizetype at = sgfName.lastIndexOf(QStringLiteral(".sgf"), -1, Qt::CaseInsensitive);
    return (at >= 0 ? sgfName.left(at) : sgfName) + QStringLiteral(".htm");
}

QString HtmlSaver::failureText(const QString& cause)
{
    return QCoreApplication::translate("HtmlSaver", "Operation Failed!\n%1").arg(cause);
}

QString HtmlSaver::notOpenedText(const QString& page)
{
    return QCoreApplication::translate("HtmlSaver",
                                       "The page %1 was written, but no browser could be started "
                                       "to show it.")
        .arg(QDir::toNativeSeparators(page));
}

} // namespace kel
