#pragma once

#include "gamefile/SaveNames.h"

#include <QString>
#include <QStringView>

namespace kel {

class BoardModel;
class Prompter;

// Asks where to save: the proposed name in, the chosen path out (empty
// when the user cancels). The file dialog asks before overwriting.
class SavePathAsker
{
public:
    virtual ~SavePathAsker() = default;
    virtual QString askSavePath(const QString& proposed) = 0;
};

// Save and Save As of a board's game as an SGF file. Save writes to the
// board's own file; without a file that can be written (none named, gone,
// read-only) it runs Save As, and so it does, after saying why, for a file
// that holds parts the board does not keep. A file is replaced only once it
// was written whole; a failed save says why and leaves the board modified.
class GameSaver
{
public:
    GameSaver(Prompter& prompter, SavePathAsker& asker) : m_prompter(prompter), m_asker(asker) {}

    static bool canSave(const BoardModel& board);
    static bool canSaveAs(const BoardModel& board);

    // True when the game was written.
    bool save(BoardModel& board, QStringView kibitzText);
    bool saveAs(BoardModel& board, QStringView kibitzText);

    // The messages, for the tests.
    static QString unkeptPartsText(const QString& path);
    static QString failureText(const QString& path, const QString& reason);

private:
    bool writeTo(BoardModel& board, const QString& path, QStringView kibitzText);

    Prompter& m_prompter;
    SavePathAsker& m_asker;
    SaveNames m_names;
};

} // namespace kel
