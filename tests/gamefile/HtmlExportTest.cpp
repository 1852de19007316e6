// The web page of a game: escaped texts, the data of its script, the support
// folders beside it and the failures it reports.
#include "gamefile/HtmlExport.h"
#include "gamefile/HtmlGameData.h"
#include "gamefile/HtmlPage.h"

#include "SgfFixtures.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JSON the page hands its script.
QJsonObject pageData(const QByteArray& page)
{
    const QByteArray open = "<script type=\"application/json\" id=\"game-data\">";
    const qsizetype from = page.indexOf(open) + open.size();
    const QByteArray json = page.mid(from, page.indexOf("</script>", from) - from);
    return QJsonDocument::fromJson(json).object();
}

FileGame::Entry move(int colour, int x, int y)
{
    return {colour, x, y, FileGame::Placing::Move};
}

// On 9 x 9: Black takes White's corner stone with its second move, White passes.
FileGame cornerCapture()
{
    FileGame game;
    game.boardSize = 9;
    game.white = QStringLiteral("Alice");
    game.black = QStringLiteral("Bob");
    game.entries = {move(kBlack, 1, 0), move(kWhite, 0, 0), move(kBlack, 0, 1), {kPass, -1, -1}, move(kBlack, 4, 4)};
    game.kibitzLines = {QStringLiteral("a game comment\r\n"), QStringLiteral("DATE:  2024-05-01 \r\n"),
                        QStringLiteral("#  3: taken\r\nsecond line\r\n")};
    return game;
}

TEST(HtmlPage, EveryGameTextIsEscapedAndNoneCanEndTheScript)
{
    FileGame game = cornerCapture();
    game.white = QStringLiteral("<script>alert(1)</script>");
    game.black = QStringLiteral("A&B \"C\"");
    game.kibitzLines.append(QStringLiteral("#  5: </script><b>bold</b>\r\n"));
    const QByteArray page = htmlPage(game);

    EXPECT_TRUE(page.contains("<title>&lt;script&gt;alert(1)&lt;/script&gt; vs A&amp;B &quot;C&quot;</title>"));
    EXPECT_TRUE(page.contains("<td>A&amp;B &quot;C&quot;</td>"));
    EXPECT_FALSE(page.contains("<script>alert"));
    EXPECT_FALSE(page.contains("<b>"));
    // Only the page's own two script elements end.
    EXPECT_EQ(page.count("</script>"), 2);
    // The script gets the texts as they are.
    EXPECT_EQ(pageData(page)[QLatin1String("comments")].toArray()[5].toString(),
              QStringLiteral("</script><b>bold</b>"));
}

TEST(HtmlPage, TheScriptsDataHoldsEachStepWithItsCapturesPassesAndComments)
{
    const QJsonObject data = htmlGameData(cornerCapture());
    EXPECT_EQ(data[QLatin1String("size")].toInt(), 9);
    EXPECT_TRUE(data[QLatin1String("setup")].toArray().isEmpty());
    EXPECT_EQ(data[QLatin1String("stars")].toArray().size(), 9);

    const QJsonArray moves = data[QLatin1String("moves")].toArray();
    ASSERT_EQ(moves.size(), 5);
    EXPECT_EQ(moves[0].toObject(), (QJsonObject{{QLatin1String("colour"), QLatin1String("black")},
                                                {QLatin1String("x"), 1},
                                                {QLatin1String("y"), 0},
                                                {QLatin1String("captures"), QJsonArray()}}));
    EXPECT_EQ(moves[2].toObject()[QLatin1String("captures")].toArray(), (QJsonArray{QJsonArray{0, 0}}));
    EXPECT_EQ(moves[3].toObject(),
              (QJsonObject{{QLatin1String("colour"), QLatin1String("white")}, {QLatin1String("pass"), true}}));

    // The game's comment at the start, the move's after it; the date goes to the table.
    EXPECT_EQ(data[QLatin1String("comments")].toArray(),
              (QJsonArray{QLatin1String("a game comment"), QString(), QString(), QLatin1String("taken\nsecond line"),
                          QString(), QString()}));
    EXPECT_TRUE(htmlPage(cornerCapture()).contains("<tr><th>Date</th><td>2024-05-01</td></tr>"));
}

// Setup after the first move: a point emptied is a step of its own, and a
// stone set over another takes no prisoner.
TEST(HtmlPage, APointTheFileEmptiesIsAStepAndAStoneSetOverAnotherCapturesNothing)
{
    FileGame game = cornerCapture();
    game.entries.append({kRemoval, 1, 0, FileGame::Placing::Setup});
    game.entries.append({kWhite, 0, 1, FileGame::Placing::Setup});
    const QJsonArray moves = htmlGameData(game)[QLatin1String("moves")].toArray();
    ASSERT_EQ(moves.size(), 7);
    EXPECT_EQ(moves[5].toObject(),
              (QJsonObject{{QLatin1String("removal"), true}, {QLatin1String("x"), 1}, {QLatin1String("y"), 0}}));
    EXPECT_EQ(moves[6].toObject()[QLatin1String("captures")].toArray(), QJsonArray());
    EXPECT_EQ(moves[2].toObject()[QLatin1String("captures")].toArray(), (QJsonArray{QJsonArray{0, 0}}));
}

TEST(HtmlPage, AHandicapGameStartsWithItsStonesAndWhitesFirstMoveIsMoveOne)
{
    // HA[2] with AB[pd][dp], then W[pp] and its comments.
    const SgfReadResult read = test::readFixture(QStringLiteral("igs-pandanet-handicap2.sgf"));
    ASSERT_FALSE(read.isRefused());
    EXPECT_EQ(htmlStartEntry(read.game), 3);
    const QJsonObject data = htmlGameData(read.game);
    EXPECT_EQ(data[QLatin1String("setup")].toArray().size(), 2);
    const QJsonArray moves = data[QLatin1String("moves")].toArray();
    EXPECT_EQ(moves.size(), read.game.entries.size() - 3);
    EXPECT_EQ(moves[0].toObject()[QLatin1String("colour")].toString(), QStringLiteral("white"));

    // A handicap written as Black moves, as Kelvara writes it, starts after them too.
    FileGame written;
    written.handicap = 2;
    written.entries = {{kNoMove, -1, -1, FileGame::Placing::Declaration},
                       move(kBlack, 3, 15),
                       move(kBlack, 15, 3),
                       move(kWhite, 15, 15)};
    written.kibitzLines = {QStringLiteral("#  1: white's first\r\n")};
    EXPECT_EQ(htmlStartEntry(written), 3);
    EXPECT_EQ(htmlGameData(written)[QLatin1String("comments")].toArray(),
              (QJsonArray{QString(), QLatin1String("white's first")}));
}

// The player of each pass step, "B" or "W", and "." for other steps.
QString passers(const char* sgf)
{
    QString named;
    const QJsonArray moves = htmlGameData(readSgf(sgf, "EUC-KR").game)[QLatin1String("moves")].toArray();
    for (const QJsonValue& step : moves) {
        const QJsonObject object = step.toObject();
        named += !object[QLatin1String("pass")].toBool()                  ? u'.'
                 : object[QLatin1String("colour")].toString() == u"black" ? u'B'
                                                                          : u'W';
    }
    return named;
}

// A pass is named for the player after the one who played or passed
// before, whatever stones were set up.
TEST(HtmlPage, APassIsThePlayersToMoveAfterTheStepBefore)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(;SZ[9]AB[aa][bb][cc];B[dd];W[];B[ee])", ".W."},
        {"(;SZ[9]AB[aa];B[];W[];B[bb];W[])", "BW.W"},
        {"(;SZ[9]AB[aa];W[bb];B[cc];W[];B[])", "..WB"},
        // Set-up stones between the moves change no turn.
        {"(;SZ[9];B[aa];AW[bb];W[];AB[cc];B[])", "..W.B"},
        {"(;SZ[9]HA[2]AB[cc][gg];W[];B[ee];W[aa];B[])", "W..B"},
        // A handicap written as Black's moves.
        {"(;SZ[9]HA[2];B[cc];B[gg];W[];B[])", "WB"},
    };
    for (const auto& [sgf, expected] : cases)
        EXPECT_EQ(passers(sgf).toStdString(), expected) << sgf;
}

TEST(HtmlExport, ThePageComesWithItsFoldersAndReplacesOlderCopies)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("game.htm"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("g")));
    QFile stale(dir.filePath(QStringLiteral("g/black.svg")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();

    QString reason;
    ASSERT_EQ(writeHtmlExport(cornerCapture(), page, reason), HtmlExportOutcome::Written) << reason.toStdString();
    EXPECT_EQ(contents(page), htmlPage(cornerCapture()));
    for (const char* folder : {"g", "j"}) {
        const QDir shipped(QStringLiteral(":/kelvara/html/") + QLatin1String(folder));
        ASSERT_FALSE(shipped.entryList(QDir::Files).isEmpty());
        for (const QString& name : shipped.entryList(QDir::Files)) {
            const QString copy = dir.filePath(QLatin1String(folder) + u'/' + name);
            EXPECT_EQ(contents(copy), contents(shipped.filePath(name))) << copy.toStdString();
            EXPECT_TRUE(QFileInfo(copy).isWritable());
        }
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("j/kelvara-game.js"))));
    // Every image the script and the page name is among the shipped ones.
    EXPECT_EQ(QDir(QStringLiteral(":/kelvara/html/g")).entryList(QDir::Files).size(), 12);
}

TEST(HtmlExport, AFailureToWriteSaysWhatCouldNotBeWritten)
{
    QTemporaryDir dir;
    QString reason;
    // The page's place is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.htm")));
    EXPECT_EQ(writeHtmlExport(cornerCapture(), dir.filePath(QStringLiteral("taken.htm")), reason),
              HtmlExportOutcome::Failed);
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Cannot write ") +
                                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("taken.htm")))))
        << reason.toStdString();

    // The folder for the images is a file: no page is written without them.
    QTemporaryDir other;
    QFile blocker(other.filePath(QStringLiteral("g")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(writeHtmlExport(cornerCapture(), other.filePath(QStringLiteral("game.htm")), reason),
              HtmlExportOutcome::Failed);
    EXPECT_EQ(reason, QStringLiteral("Cannot create the folder %1.")
                          .arg(QDir::toNativeSeparators(other.filePath(QStringLiteral("g")))));
    EXPECT_FALSE(QFileInfo::exists(other.filePath(QStringLiteral("game.htm"))));

    // The page's own folder is not made: only the two beside it are.
    const QString missing = other.filePath(QStringLiteral("missing/deeper"));
    EXPECT_EQ(writeHtmlExport(cornerCapture(), missing + QStringLiteral("/game.htm"), reason),
              HtmlExportOutcome::Failed);
    EXPECT_EQ(reason, QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(missing)));
    EXPECT_FALSE(QFileInfo::exists(other.filePath(QStringLiteral("missing"))));
}

TEST(HtmlExport, TheConverterReadsTheSgfFileAndGivesTheReadersReasonForOneItRefuses)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("game.html"));
    QString reason;
    EXPECT_EQ(
        convertSgfToHtml(test::dataPath(QStringLiteral("sgf/board-25x25-single-move.sgf")), page, "EUC-KR", reason),
        HtmlExportOutcome::Failed);
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The game is played on a board of 25"))) << reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(page));

    ASSERT_EQ(convertSgfToHtml(test::dataPath(QStringLiteral("sgf/pro-meijin27-g4-2002.sgf")), page, "EUC-KR", reason),
              HtmlExportOutcome::Written);
    EXPECT_EQ(contents(page), htmlPage(test::readFixture(QStringLiteral("pro-meijin27-g4-2002.sgf")).game));
}

} // namespace
} // namespace kel
