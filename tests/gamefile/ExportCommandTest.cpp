// The export command line run as its own program, without a display.
#include "gamefile/SgfReader.h"
#include "support/TestData.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

// Runs the program named by KELVARA_PROGRAM as a child process with --export and judges it from
// outside: by its exit code, its standard error and the files it leaves. The cases go through
// runExport, which returns both outputs as one value, and those that expect files write them into
// a temporary folder of their own, so no case depends on another. The codes expected are 0 for a
// written file, even with notices, 1 for a refused input or an output that cannot be written, and
// 2 for wrong arguments.
struct ExportRun
{
    // Stays -1 unless the program ended by itself; no case expects -1, so a crash cannot pass for
    // a result.
    int exitCode = -1;
    QString errors;
};

// Blocks until the program ends or a minute has passed. Standard output is not looked at, so a
// text that moved there from standard error would fail the cases that compare errors.
ExportRun runExport(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these two gone the child finds no X11 or Wayland display, even when the tests run on a
    // desktop. The platform override goes too, as a value such as "offscreen" would hide an export
    // that needs a window system.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KELVARA_PROGRAM), QStringList{QStringLiteral("--export")} + arguments);
    if (!process.waitForFinished(60000)) {
        // A hung child is killed and then waited for again, so that its exit status is known below
        // and the QProcess is not destroyed while it runs.
        process.kill();
        process.waitForFinished();
    }
    // An exit code means something only after a normal exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QString sgf(const char* name)
{
    return test::dataPath(QStringLiteral("sgf/") + QLatin1String(name));
}

TEST(ExportCommand, ARealFileIsWrittenAgainWithoutADisplay)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.sgf"));
    const ExportRun run = runExport({sgf("pro-meijin27-g4-2002.sgf"), out});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Its territory marks and other properties are not written.
    EXPECT_EQ(run.errors, sgf("pro-meijin27-g4-2002.sgf") +
                              QStringLiteral(": variations, markup or other properties of the file are not kept in ") +
                              out + u'\n');
    // What was written reads back as the same game.
    const SgfReadResult original = readSgfFile(sgf("pro-meijin27-g4-2002.sgf"), "EUC-KR");
    // Both reads get the same legacy code page, so a difference in the names comes from the export
    // and not from decoding.
    const SgfReadResult again = readSgfFile(out, "EUC-KR");
    ASSERT_FALSE(again.isRefused()) << again.refusal.toStdString();
    EXPECT_EQ(again.game.entries.size(), original.game.entries.size());
    EXPECT_EQ(again.game.white, original.game.white);
    EXPECT_EQ(again.game.result, original.game.result);
}

// A game the output keeps whole is written without a word, as a page or as
// a file.
TEST(ExportCommand, AGameKeptWholeIsWrittenWithoutANotice)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.sgf"));
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first move's comment begins and ends with a line break, and the second has none. Neither
    // form may count as something lost in the output.
    file.write("(;GM[1]FF[4]SZ[9]PB[b]PW[w];B[cc]C[\nfirst\n];W[gg]C[second])");
    file.close();
    for (const char* name : {"out.sgf", "out.htm"}) {
        // The ending of the output name chooses the format: .sgf gives a game file, .htm or .html
        // a page. An ending like .txt is a usage error, as the last case shows.
        const ExportRun run = runExport({in, dir.filePath(QLatin1String(name))});
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_EQ(run.errors.toStdString(), "") << name;
    }
}

TEST(ExportCommand, ARefusedFileExitsWithItsReason)
{
    QTemporaryDir dir;
    const QString in = sgf("board-25x25-single-move.sgf");
    const ExportRun run = runExport({in, dir.filePath(QStringLiteral("out.sgf"))});
    EXPECT_EQ(run.exitCode, 1);
    // A refusal names the input file first, while a failure to write, further down, names the
    // output.
    EXPECT_TRUE(run.errors.startsWith(in + QStringLiteral(": The game is played on a board of 25")))
        << run.errors.toStdString();
}

TEST(ExportCommand, APageIsWrittenWithItsFoldersAndTheNoticesGoToStandardError)
{
    QTemporaryDir dir;
    const QString in = sgf("malformed-sgfc-evil.sgf");
    const ExportRun run = runExport({in, dir.filePath(QStringLiteral("game.html"))});
    // Skipped text is only a notice: the page is still written and the exit code stays 0.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.startsWith(in + QStringLiteral(": Text that is not SGF was skipped.\n")))
        << run.errors.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("game.html"))).size() > 0);
    // The page's images and script go into folders g and j beside it, which the export makes
    // itself.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("g/black.svg"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("j/kelvara-game.js"))));
}

TEST(ExportCommand, APageThatCannotBeWrittenExitsWithTheCause)
{
    QTemporaryDir dir;
    // A file where the folder for the images should be.
    QFile blocker(dir.filePath(QStringLiteral("g")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString out = dir.filePath(QStringLiteral("game.htm"));
    const ExportRun run = runExport({sgf("pro-meijin27-g4-2002.sgf"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith(out + QStringLiteral(": Cannot create the folder"))) << run.errors.toStdString();

    // The page's own folder is not made.
    const QString lost = dir.filePath(QStringLiteral("missing/game.htm"));
    const ExportRun missing = runExport({sgf("pro-meijin27-g4-2002.sgf"), lost});
    EXPECT_EQ(missing.exitCode, 1);
    // Unlike g and j, a missing folder for the page itself is an error. The whole message is
    // compared, so it must be the only one.
    EXPECT_EQ(missing.errors,
              lost + QStringLiteral(": The folder %1 does not exist.\n").arg(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(ExportCommand, WrongArgumentsShowTheUsage)
{
    // The first run lacks an output path; the second has both paths but an ending that names no
    // format.
    EXPECT_EQ(runExport({sgf("empty.sgf")}).exitCode, 2);
    EXPECT_EQ(runExport({sgf("empty.sgf"), QStringLiteral("out.txt")}).exitCode, 2);
}

} // namespace
} // namespace kel
