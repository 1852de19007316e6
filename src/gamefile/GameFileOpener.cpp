/*
 * Reads the whole file before asking for a board, so a refused file neither changes a board nor
 * opens a tab.
 */
#include "gamefile/GameFileOpener.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "common/Prompter.h"
#include "gamefile/SgfReader.h"

#include <QCoreApplication>

namespace kel {

bool openGameFile(BoardRegistry& boards, Prompter& prompter, const QString& path,
                  const QByteArray& legacyCodePage)
{
    const SgfReadResult read = readSgfFile(path, legacyCodePage);
    if (read.isRefused()) {
        prompter.inform(
            QCoreApplication::translate("kel::GameFileOpener", "Failed to load the file") +
            QStringLiteral("\n\n") + read.refusal);
        return false;
    }
    boards.freeBoard().loadFileGame(read.game, path);
    // The game is already loaded here, so the notices only inform: the path, a blank line, then
    // one notice per line.
    if (!read.notices.isEmpty())
        prompter.inform(path + QStringLiteral("\n\n") + read.notices.join(u'\n'));
    return true;
}

} // namespace kel
