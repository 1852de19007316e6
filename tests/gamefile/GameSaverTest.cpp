/*
 * Checks when a board may be saved, where the game goes and what stays untouched when saving
 * fails. Each test puts a game on the fixture's board, saves it through GameSaver into a temporary
 * folder, and compares the bytes on disk with writeSgf() or with the old contents. The fake asker
 * stands in for the file dialog and the fake host collects the messages, so the tests can tell a
 * silent save from one that asked first. File name, modified flag and unkept-parts flag live on
 * the board and carry over from one save to the next within a test.
 */
#include "gamefile/GameSaver.h"

#include "board/BoardModel.h"
#include "common/BoardKind.h"
#include "gamefile/SgfWriter.h"

#include "board/FakeBoardHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace kel;

namespace {

// The file dialog: answers with the path it is given, remembering what it was offered.
struct FakeAsker : SavePathAsker
{
    // Left empty, it plays the user cancelling the dialog.
    QString answer;
    // Grows by one with each question, so its size tells how often the dialog was opened.
    QStringList proposed;

    QString askSavePath(const QString& name) override
    {
        proposed.append(name);
        return answer;
    }
};

// A file that cannot be read gives an empty array, just like an empty file, so compare the result
// with bytes that are not empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a bare return. A failure is recorded,
// but the calling test carries on. The bytes reach the disk when file is destroyed at the end.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// GoogleTest builds a new fixture for each test. The order of the members matters: board and saver
// are built from host and asker, which must exist first.
struct GameSaverTest : ::testing::Test
{
    test::FakeBoardHost host;
    BoardModel board{host};
    FakeAsker asker;
    GameSaver saver{host, asker};
    QTemporaryDir dir;
    const QString kibitz = QStringLiteral("#  1: first\n");

    // A scratch board with two stones.
    void scratchGame()
    {
        board.becomeScratch();
        // Coordinates count from 0 and become SGF letters: (3, 3) is "dd" and (15, 15) is "pp".
        // The colours alternate from Black, so a third stone at (16, 3) is written as B[qd].
        board.placeStone(3, 3, false);
        board.placeStone(15, 15, false);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

} // namespace

TEST_F(GameSaverTest, SaveNeedsAModifiedBoardAndSaveAsABoardWithAGameOrNone)
{
    EXPECT_FALSE(GameSaver::canSave(board));
    EXPECT_FALSE(GameSaver::canSaveAs(board)); // a free board
    scratchGame();
    EXPECT_TRUE(GameSaver::canSave(board));
    EXPECT_TRUE(GameSaver::canSaveAs(board));

    test::FakeBoardHost otherHost;
    BoardModel observed{otherHost};
    observed.takeGame(12, BoardKind::Observed);
    // Taking over a game gives the board something to save under a name, but changes nothing yet.
    // The first move line below is what marks it as modified.
    EXPECT_FALSE(GameSaver::canSave(observed));
    EXPECT_TRUE(GameSaver::canSaveAs(observed));
    observed.applyGameLine(QStringLiteral("0(B): D4"));
    EXPECT_TRUE(GameSaver::canSave(observed));
}

TEST_F(GameSaverTest, SaveAsWritesTheChosenFileAndTheScratchBoardNamesItInItsCaption)
{
    scratchGame();
    asker.answer = path("mine.sgf");
    ASSERT_TRUE(saver.saveAs(board, kibitz));

    EXPECT_EQ(asker.proposed, QStringList{QStringLiteral("untitledgame01.sgf")});
    // writeSgf() runs here after the save, so its output must not depend on the file name or the
    // modified flag, which saving has just changed.
    EXPECT_EQ(contents(asker.answer), writeSgf(board, kibitz));
    EXPECT_TRUE(contents(asker.answer).contains(";B[dd];C[first] \n;W[pp]\n"));
    EXPECT_EQ(board.fileName(), asker.answer);
    EXPECT_FALSE(board.record().isModified());
    EXPECT_EQ(board.caption(), BoardModel::productName() + QStringLiteral(" (") + asker.answer + u')');
    EXPECT_TRUE(host.questions.isEmpty());
}

TEST_F(GameSaverTest, SaveWritesOverTheBoardsOwnFileWithoutAsking)
{
    scratchGame();
    asker.answer = path("mine.sgf");
    ASSERT_TRUE(saver.saveAs(board, kibitz));
    board.placeStone(16, 3, false);
    ASSERT_TRUE(GameSaver::canSave(board));

    ASSERT_TRUE(saver.save(board, kibitz));
    EXPECT_EQ(asker.proposed.size(), 1); // only the first Save As asked
    EXPECT_TRUE(contents(asker.answer).contains(";W[pp];B[qd]\n"));
    EXPECT_FALSE(GameSaver::canSave(board));
}

TEST_F(GameSaverTest, SaveWithoutAFileToWriteRunsSaveAs)
{
    scratchGame();
    // No file yet: the dialog is cancelled and nothing changes.
    EXPECT_FALSE(saver.save(board, kibitz));
    EXPECT_EQ(asker.proposed, QStringList{QStringLiteral("untitledgame01.sgf")});
    EXPECT_TRUE(board.record().isModified());
    // An empty folder also shows that the cancelled save left no partial file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A file that has gone since: the dialog proposes its name.
    board.setFileName(path("gone.sgf"));
    // The file was never created, so the board has a name with nothing behind it on disk.
    asker.answer = path("gone.sgf");
    ASSERT_TRUE(saver.save(board, kibitz));
    EXPECT_EQ(asker.proposed.last(), path("gone.sgf"));
    EXPECT_EQ(contents(path("gone.sgf")), writeSgf(board, kibitz));
}

TEST_F(GameSaverTest, SaveOverAReadOnlyFileRunsSaveAs)
{
    // Root passes over permission bits, so the file would not count as locked.
    if (geteuid() == 0)
        GTEST_SKIP() << "every file is writable for root";
    scratchGame();
    writeFile(path("locked.sgf"), "(;GM[1])");
    // Done after writeFile(), which could not open the file for writing otherwise.
    QFile::setPermissions(path("locked.sgf"), QFile::ReadOwner);
    board.setFileName(path("locked.sgf"));
    asker.answer = path("copy.sgf");
    ASSERT_TRUE(saver.save(board, kibitz));
    EXPECT_EQ(asker.proposed, QStringList{path("locked.sgf")});
    EXPECT_EQ(contents(path("locked.sgf")), QByteArray("(;GM[1])"));
    EXPECT_EQ(board.fileName(), path("copy.sgf"));
}

TEST_F(GameSaverTest, AFileWithPartsTheBoardDoesNotKeepIsSavedOverOnlyThroughSaveAs)
{
    scratchGame();
    const QString original = path("variations.sgf");
    writeFile(original, "(;GM[1];B[aa](;W[bb])(;W[cc]))");
    board.setFileName(original);
    board.setFileHasUnkeptParts(true);

    // The user is told why, and the dialog proposes the file; cancelled, the
    // file keeps its variations.
    EXPECT_FALSE(saver.save(board, kibitz));
    EXPECT_EQ(host.questions, QStringList{GameSaver::unkeptPartsText(original)});
    EXPECT_EQ(asker.proposed, QStringList{original});
    EXPECT_EQ(contents(original), QByteArray("(;GM[1];B[aa](;W[bb])(;W[cc]))"));

    // Saved under a new name, the board's file holds everything it keeps:
    // the next Save writes it at once.
    asker.answer = path("mainline.sgf");
    // The cancelled attempt left the flag set, so this save explains and asks a second time. That
    // makes two messages and two proposals, and the counts below must still be 2 after the third
    // save.
    ASSERT_TRUE(saver.save(board, kibitz));
    EXPECT_FALSE(board.fileHasUnkeptParts());
    board.placeStone(16, 3, false);
    ASSERT_TRUE(saver.save(board, kibitz));
    EXPECT_EQ(host.questions.size(), 2);
    EXPECT_EQ(asker.proposed.size(), 2);
    EXPECT_EQ(contents(path("mainline.sgf")), writeSgf(board, kibitz));
    EXPECT_EQ(contents(original), QByteArray("(;GM[1];B[aa](;W[bb])(;W[cc]))"));
}

TEST_F(GameSaverTest, AFileThatCannotBeCreatedSaysSoAndTheBoardStaysModified)
{
    scratchGame();
    asker.answer = dir.filePath(QStringLiteral("no such folder/game.sgf"));
    EXPECT_FALSE(saver.saveAs(board, kibitz));

    // Guards the calls to first() below, which need a list that is not empty.
    ASSERT_EQ(host.questions.size(), 1);
    EXPECT_TRUE(host.questions.first().startsWith(QStringLiteral("Failed to save the file ") +
                                                  QDir::toNativeSeparators(asker.answer) + u'.'))
        << host.questions.first().toStdString();
    // indexOf() gives -1 when there is no line break, so a message without a cause fails here.
    EXPECT_GT(host.questions.first().indexOf(u'\n'), 0); // and the cause below
    EXPECT_TRUE(board.record().isModified());
    EXPECT_TRUE(board.fileName().isEmpty());
    EXPECT_EQ(board.caption(), BoardModel::productName());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(GameSaverTest, AFailedSaveLeavesTheOldFileInPlace)
{
    scratchGame();
    asker.answer = path("kept.sgf");
    ASSERT_TRUE(saver.saveAs(board, kibitz));
    const QByteArray good = contents(asker.answer);

    // The folder can no longer take the new file: the old one stays whole.
    board.placeStone(16, 3, false);
    const QString moved = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    board.setFileName(moved + QStringLiteral("/kept.sgf"));
    writeFile(board.fileName(), good);
    // The folder can still be entered and its file read, but takes no new entries. The old file
    // itself stays writable, so writing straight into it would succeed and spoil the bytes
    // compared below.
    ASSERT_TRUE(QFile::setPermissions(moved, QFile::ReadOwner | QFile::ExeOwner));
    if (geteuid() == 0) {
        QFile::setPermissions(moved, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "every folder is writable for root";
    }
    // The asker still answers with the first path, which can be written. Falling back to Save As
    // would therefore succeed, so false shows that the failure is reported instead.
    EXPECT_FALSE(saver.save(board, kibitz));
    EXPECT_EQ(contents(board.fileName()), good);
    EXPECT_TRUE(board.record().isModified());
    // Gives back write permission so that QTemporaryDir can remove the folder's contents when the
    // fixture is destroyed.
    QFile::setPermissions(moved, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
