/*
 * Decides where a game goes and then writes it: save uses the board's own file or falls back to
 * saveAs, saveAs asks for a path, and both end in writeTo. The board learns of its file through
 * savedTo, called only after a successful write.
 */
#include "gamefile/GameSaver.h"

#include "board/BoardModel.h"
#include "common/Prompter.h"
#include "common/WholeFileWrite.h"
#include "gamefile/SgfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kel {

bool GameSaver::canSave(const BoardModel& board)
{
    return board.record().isModified();
}

bool GameSaver::canSaveAs(const BoardModel& board)
{
    // Number 0 passes too; only a negative one rules out Save As.
    return board.gameNumber() >= 0;
}

bool GameSaver::save(BoardModel& board, QStringView kibitzText)
{
    const QString path = board.fileName();
    if (path.isEmpty())
        return saveAs(board, kibitzText);
    const QFileInfo file(path);
    if (!file.exists() || !file.isWritable())
        return saveAs(board, kibitzText);
    // Checked last, so the message appears only for a file that could otherwise have been written
    // over.
    if (board.fileHasUnkeptParts()) {
        m_prompter.inform(unkeptPartsText(path));
        return saveAs(board, kibitzText);
    }
    return writeTo(board, path, kibitzText);
}

bool GameSaver::saveAs(BoardModel& board, QStringView kibitzText)
{
    const QString path = m_asker.askSavePath(m_names.propose(board));
    if (path.isEmpty())
        return false;
    return writeTo(board, path, kibitzText);
}

bool GameSaver::writeTo(BoardModel& board, const QString& path, QStringView kibitzText)
{
    // The old file stays in place until the new one is complete.
    QString error;
    if (!writeWholeFile(path, writeSgf(board, kibitzText), error)) {
        m_prompter.inform(failureText(path, error));
        return false;
    }
    board.savedTo(path);
    return true;
}

QString GameSaver::unkeptPartsText(const QString& path)
{
    return QCoreApplication::translate(
               "GameSaver", "%1 holds variations or other parts that Kelvara does not keep; "
                            "saving over it would lose them.\nChoose the file to save the game in.")
        .arg(QDir::toNativeSeparators(path));
}

QString GameSaver::failureText(const QString& path, const QString& reason)
{
    // Both values go into one arg call, so a "%2" within the path is not replaced by the reason.
    return QCoreApplication::translate("GameSaver", "Failed to save the file %1.\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace kel
