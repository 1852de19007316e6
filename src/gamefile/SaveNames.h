#pragma once

#include <QString>

namespace kel {

class BoardModel;

// The file name Save As proposes for a board: its own file when it has one;
// else "untitledgame01", "untitledgame02", ... while a player's name is
// missing, otherwise white-black (both names without their last character
// when white's ends in "*", a rank mark). A generated name is cut before
// the first of " #%;/\" (a name left empty is an untitled one) and ends in
// ".sgf". The program keeps one, so its counter runs for the process.
class SaveNames
{
public:
    static QString extension() { return QStringLiteral(".sgf"); }
    // white-black, both names without their last character when white's
    // ends in "*".
    static QString playersName(const QString& white, const QString& black);

    QString propose(const QString& fileName, const QString& white, const QString& black);
    QString propose(const BoardModel& board);

private:
    QString untitled();

    int m_nUntitled = 0;
};

} // namespace kel
