/*
 * Makes the proposed file names, counting up the untitled ones.
 */
#include "gamefile/SaveNames.h"

#include "board/BoardModel.h"

namespace kel {

QString SaveNames::propose(const QString& fileName, const QString& white, const QString& black)
{
    // The board's own name is returned whole, path included; the cut below would stop at its first
    // slash.
    if (!fileName.isEmpty())
        return fileName;

    QString name = white.isEmpty() || black.isEmpty() ? untitled() : playersName(white, black);

    static const QString cutAt = QStringLiteral(" #%;/\\");
    // "Lee Min-Bob" is cut at the blank and becomes "Lee.sgf".
    for (int i = 0; i < name.size(); ++i) {
        if (cutAt.contains(name[i])) {
            name.truncate(i);
            break;
        }
    }
    // Names that begin with a cut character would leave a hidden ".sgf".
    if (name.isEmpty())
        name = untitled();
    return name + extension();
}

QString SaveNames::playersName(const QString& white, const QString& black)
{
    // With a starred white name, black must not be empty, as chopped(1) needs a character to
    // remove.
    return white.endsWith(u'*') ? white.chopped(1) + u'-' + black.chopped(1) : white + u'-' + black;
}

QString SaveNames::untitled()
{
    // Each call uses up a number, even if nothing is saved under it.
    ++m_nUntitled;
    return QStringLiteral("untitledgame") +
           (m_nUntitled < 10 ? QStringLiteral("0%1") : QStringLiteral("%1")).arg(m_nUntitled);
}

QString SaveNames::propose(const BoardModel& board)
{
    return propose(board.fileName(), board.whiteName(), board.blackName());
}

} // namespace kel
