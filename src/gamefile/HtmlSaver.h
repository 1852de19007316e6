#pragma once

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QString>
#include <QStringView>

namespace kel {

class BoardModel;
class GameSaver;
class Prompter;

// Asks where to write the page: the proposed name in, the chosen path out
// (empty when the user cancels). The file dialog asks before overwriting.
class PagePathAsker
{
public:
    virtual ~PagePathAsker() = default;
    virtual QString askPagePath(const QString& proposed) = 0;
};

// Shows a written page in the user's browser: false when none could be started.
class PageOpener
{
public:
    virtual ~PageOpener() = default;
    virtual bool openPage(const QString& path) = 0;
};

// Save As HTML: the board's game goes through an SGF file into a web page,
// which is then shown in the browser. A board with its own file uses that
// file, saved first when the board changed since (as Save does, which may
// ask for a name); a board without one is written to a temporary file in a
// folder of its own under the system's temporary folder, removed however
// the export ends. The page's path is asked for with a name made from the
// SGF file's; a page that cannot be made says why.
class HtmlSaver
{
public:
    HtmlSaver(Prompter& prompter, GameSaver& saver, PagePathAsker& asker, PageOpener& opener,
              const QString& temporaryFolder = QDir::tempPath())
        : m_prompter(prompter), m_saver(saver), m_asker(asker), m_opener(opener),
          m_strTemporaryFolder(temporaryFolder)
    {
    }

    // Enabled as Save As is.
    static bool canSaveAsHtml(const BoardModel& board);

    // True when the page was written. The legacy code page reads the
    // board's own file when it is not UTF-8.
    bool saveAsHtml(BoardModel& board, QStringView kibitzText, const QByteArray& legacyCodePage);

    // The temporary SGF file's name: white-black_tmp.sgf (both names
    // without their last character when white's ends in "*"), or
    // sgfMMDDYY.sgf with today's date while a name is missing.
    static QString temporaryName(const QString& white, const QString& black, const QDate& today);
    // The page name proposed for an SGF file: everything from ".sgf" on
    // becomes ".htm".
    static QString proposedPageName(const QString& sgfName);
    // The messages, for the tests.
    static QString failureText(const QString& cause);
    static QString notOpenedText(const QString& page);

private:
    bool convert(const QString& sgfPath, const QString& proposedPage,
                 const QByteArray& legacyCodePage);

    Prompter& m_prompter;
    GameSaver& m_saver;
    PagePathAsker& m_asker;
    PageOpener& m_opener;
    QString m_strTemporaryFolder;
};

} // namespace kel
