// Save As HTML: which SGF file the page is made from, the temporary file's
// name, folder and removal, the page dialog, the failures and the browser.
#include "gamefile/HtmlSaver.h"

#include "board/BoardModel.h"
#include "gamefile/GameSaver.h"
#include "gamefile/SgfReader.h"
#include "support/TestData.h"

#include "board/FakeBoardHost.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kel;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under folder, relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    return files;
}

// The page dialog and the browser. The dialog notes which files the
// temporary folder holds while it is open.
struct FakePageSide : PagePathAsker, PageOpener
{
    QString temporaryFolder;
    QString answer;
    QStringList proposed;
    QStringList filesWhileAsked;
    QStringList opened;
    bool browserStarts = true;

    QString askPagePath(const QString& name) override
    {
        proposed.append(name);
        filesWhileAsked = filesUnder(temporaryFolder);
        return answer;
    }
    bool openPage(const QString& path) override
    {
        opened.append(path);
        return browserStarts;
    }
};

// The Save As dialog, for a board whose file must be saved first.
struct FakeSaveAsker : SavePathAsker
{
    QString answer;
    QString askSavePath(const QString&) override { return answer; }
};

struct HtmlSaverTest : ::testing::Test
{
    test::FakeBoardHost host;
    BoardModel board{host};
    QTemporaryDir temporary; // stands for the system's temporary folder
    QTemporaryDir user;      // where the user keeps files
    FakeSaveAsker saveAsker;
    GameSaver saver{host, saveAsker};
    FakePageSide page;
    HtmlSaver htmlSaver{host, saver, page, page, temporary.path()};
    const QString kibitz = QStringLiteral("#  1: first\n");

    void SetUp() override
    {
        page.temporaryFolder = temporary.path();
        page.answer = user.filePath(QStringLiteral("game.htm"));
    }
    void scratchGame()
    {
        board.becomeScratch();
        board.placeStone(3, 3, false);
        board.placeStone(15, 15, false);
    }
    // A copy of a real file, opened into the board.
    QString fileGame()
    {
        const QString path = user.filePath(QStringLiteral("meijin.sgf"));
        EXPECT_TRUE(QFile::copy(test::dataPath(QStringLiteral("sgf/pro-meijin27-g4-2002.sgf")), path));
        board.loadFileGame(readSgfFile(path, "EUC-KR").game, path);
        return path;
    }
};

} // namespace

TEST_F(HtmlSaverTest, ABoardLoadedFromAFileIsExportedFromThatFileWhichStays)
{
    const QString path = fileGame();
    const QByteArray before = contents(path);
    ASSERT_TRUE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));

    EXPECT_EQ(page.proposed, QStringList{user.filePath(QStringLiteral("meijin.htm"))});
    EXPECT_TRUE(page.filesWhileAsked.isEmpty()); // no temporary file
    EXPECT_EQ(contents(path), before);
    // The page is the file's: the date only the file holds is on it.
    EXPECT_TRUE(contents(page.answer).contains("<th>Date</th>"));
    EXPECT_TRUE(QFileInfo::exists(user.filePath(QStringLiteral("g/black.svg"))));
    EXPECT_EQ(page.opened, QStringList{page.answer});
    EXPECT_TRUE(host.questions.isEmpty());
}

TEST_F(HtmlSaverTest, AFileBoardChangedSinceIsSavedToItsFileFirst)
{
    const QString path = fileGame();
    board.toEnd();
    ASSERT_EQ(board.placeStone(0, 0, false), 1);
    ASSERT_TRUE(board.record().isModified());
    ASSERT_TRUE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));

    EXPECT_FALSE(board.record().isModified());
    const SgfReadResult again = readSgfFile(path, "EUC-KR");
    EXPECT_EQ(again.game.entries.size(), board.record().moveCount());
    EXPECT_EQ(page.opened, QStringList{page.answer});
}

TEST_F(HtmlSaverTest, AScratchBoardWithoutNamesGoesThroughADatedTemporaryFileThatIsRemoved)
{
    scratchGame();
    const QString dated = QStringLiteral("sgf") + QDate::currentDate().toString(QStringLiteral("MMddyy"));
    ASSERT_TRUE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));

    // A bare name: the dialog starts in the user's folder.
    EXPECT_EQ(page.proposed, QStringList{dated + QStringLiteral(".htm")});
    ASSERT_EQ(page.filesWhileAsked.size(), 1);
    EXPECT_TRUE(page.filesWhileAsked.first().startsWith(QStringLiteral("kelvara-")));
    EXPECT_TRUE(page.filesWhileAsked.first().endsWith(u'/' + dated + QStringLiteral(".sgf")));
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    EXPECT_TRUE(contents(page.answer).contains("\"comments\":[\"Kelvara Generated Sgf File\",\"first\""));
    // The board is not taken for saved in a file that is gone.
    EXPECT_TRUE(board.fileName().isEmpty());
    EXPECT_TRUE(board.record().isModified());
    EXPECT_EQ(page.opened, QStringList{page.answer});
}

TEST_F(HtmlSaverTest, CancellingThePageDialogStillRemovesTheTemporaryFile)
{
    scratchGame();
    page.answer.clear();
    EXPECT_FALSE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));
    EXPECT_EQ(page.filesWhileAsked.size(), 1);
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    EXPECT_TRUE(page.opened.isEmpty());
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_TRUE(QDir(user.path()).isEmpty());
}

TEST_F(HtmlSaverTest, APageThatCannotBeWrittenSaysOperationFailedWithTheCause)
{
    scratchGame();
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("game.htm"))); // a folder in its place
    EXPECT_FALSE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));
    ASSERT_EQ(host.questions.size(), 1);
    EXPECT_TRUE(host.questions.first().startsWith(QStringLiteral("Operation Failed!\nCannot write ")))
        << host.questions.first().toStdString();
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    EXPECT_TRUE(page.opened.isEmpty());
}

TEST_F(HtmlSaverTest, AFileBoardWhoseSaveIsCancelledMakesNoPage)
{
    const QString path = fileGame();
    QFile::remove(path); // gone since: Save asks for a name, and is cancelled
    EXPECT_FALSE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));
    EXPECT_TRUE(page.proposed.isEmpty());
    EXPECT_TRUE(page.opened.isEmpty());
}

TEST_F(HtmlSaverTest, ABrowserThatDoesNotStartIsToldOfWithThePagesPlace)
{
    scratchGame();
    page.browserStarts = false;
    EXPECT_TRUE(htmlSaver.saveAsHtml(board, kibitz, "EUC-KR"));
    EXPECT_EQ(host.questions, QStringList{HtmlSaver::notOpenedText(page.answer)});
}

TEST_F(HtmlSaverTest, EnabledAsSaveAsIs)
{
    EXPECT_FALSE(HtmlSaver::canSaveAsHtml(board)); // a free board
    scratchGame();
    EXPECT_TRUE(HtmlSaver::canSaveAsHtml(board));
}

TEST(HtmlSaverNames, TheTemporaryNameAndTheProposedPage)
{
    const QDate day(1999, 12, 17);
    const struct
    {
        const char* white;
        const char* black;
        const char* name;
    } cases[] = {
        {"alice", "bob", "alice-bob_tmp.sgf"}, {"alice*", "bob*", "alice-bob_tmp.sgf"}, {"", "bob", "sgf121799.sgf"},
        {"alice", "", "sgf121799.sgf"},        {"a/b", "c\\d", "a_b-c_d_tmp.sgf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlSaver::temporaryName(QLatin1String(c.white), QLatin1String(c.black), day), QLatin1String(c.name))
            << c.white << " " << c.black;

    EXPECT_EQ(HtmlSaver::proposedPageName(QStringLiteral("/games/alice-bob.sgf")),
              QStringLiteral("/games/alice-bob.htm"));
    EXPECT_EQ(HtmlSaver::proposedPageName(QStringLiteral("GAME.SGF")), QStringLiteral("GAME.htm"));
    EXPECT_EQ(HtmlSaver::proposedPageName(QStringLiteral("game.sgf.bak")), QStringLiteral("game.htm"));
    EXPECT_EQ(HtmlSaver::proposedPageName(QStringLiteral("game")), QStringLiteral("game.htm"));
}
