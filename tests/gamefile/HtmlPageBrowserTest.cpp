// Exported pages opened in headless Chromium: the position the page's script
// shows at "#move=N" is the one the board's rules give for that move, and
// game texts show as text.
#include "board/MoveRecord.h"
#include "gamefile/HtmlExport.h"
#include "gamefile/HtmlGameData.h"

#include "SgfFixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace kel {
namespace {

struct Dump
{
    bool ran = false;
    QString dom;
    QString failure;
};

// The page's document after its script ran, as Chromium serialises it.
Dump dumpDom(const QString& page, int move)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        return {false,
                {},
                QStringLiteral("chromium is not installed: these tests need the Debian package "
                               "chromium (scripts/debian-packages.txt)")};
    QTemporaryDir profile;
    QUrl url = QUrl::fromLocalFile(page);
    url.setFragment(QStringLiteral("move=%1").arg(move));
    QProcess process;
    process.start(chromium,
                  {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--dump-dom"), url.toString()});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {false, {}, QStringLiteral("chromium did not finish within 60 s")};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {
            false, {}, QStringLiteral("chromium failed: ") + QString::fromLocal8Bit(process.readAllStandardError())};
    return {true, QString::fromUtf8(process.readAllStandardOutput()), {}};
}

QString attribute(const QString& tag, const QString& name)
{
    const QRegularExpression pattern(QStringLiteral(" %1=\"([^\"]*)\"").arg(name));
    return pattern.match(tag).captured(1);
}

// The stones the page shows, [x][y] as the record keeps them; -2 where no
// point element was found.
MoveRecord::PointGrid shownStones(const QString& dom, int size)
{
    MoveRecord::PointGrid grid;
    for (auto& column : grid)
        column.fill(-2);
    static const QRegularExpression point(QStringLiteral("<div class=\"point\"[^>]*>"));
    for (const QRegularExpressionMatch& match : point.globalMatch(dom)) {
        const QString tag = match.captured();
        const int x = attribute(tag, QStringLiteral("data-x")).toInt();
        const int y = attribute(tag, QStringLiteral("data-y")).toInt();
        const QString stone = attribute(tag, QStringLiteral("data-stone"));
        if (x < size && y < size)
            grid[size_t(x)][size_t(y)] = stone == u"black" ? kBlack : stone == u"white" ? kWhite : 0;
    }
    return grid;
}

QString elementText(const QString& dom, const char* id)
{
    const QRegularExpression pattern(QStringLiteral("id=\"%1\"[^>]*>([^<]*)<").arg(QLatin1String(id)));
    return pattern.match(dom).captured(1);
}

struct BrowserCase
{
    const char* file;
    int move;
    const char* status; // how the page names that move
};

class HtmlPageInBrowser : public ::testing::TestWithParam<BrowserCase>
{};

TEST_P(HtmlPageInBrowser, ShowsThePositionOfTheRecordAtTheMoveInTheAddress)
{
    const BrowserCase& c = GetParam();
    const SgfReadResult read = test::readFixture(QLatin1String(c.file));
    ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QString reason;
    ASSERT_EQ(writeHtmlExport(read.game, page, reason), HtmlExportOutcome::Written) << reason.toStdString();

    const Dump dump = dumpDom(page, c.move);
    ASSERT_TRUE(dump.ran) << dump.failure.toStdString();

    MoveRecord record;
    replayFileGame(read.game, record);
    record.setShownMove(htmlStartEntry(read.game) + c.move);
    const MoveRecord::PointGrid expected = record.shownPosition();
    const MoveRecord::PointGrid shown = shownStones(dump.dom, record.boardSize());
    int stones = 0;
    for (int x = 0; x < record.boardSize(); ++x) {
        for (int y = 0; y < record.boardSize(); ++y) {
            EXPECT_EQ(shown[size_t(x)][size_t(y)], expected[size_t(x)][size_t(y)]) << "at " << x << "," << y;
            stones += expected[size_t(x)][size_t(y)] != 0;
        }
    }
    EXPECT_GT(stones, c.move / 2);
    EXPECT_TRUE(elementText(dump.dom, "status").startsWith(QLatin1String(c.status)))
        << elementText(dump.dom, "status").toStdString();
}

INSTANTIATE_TEST_SUITE_P(RealGames, HtmlPageInBrowser,
                         ::testing::Values(
                             // Many captures, comments of chat on most moves.
                             BrowserCase{"kgs-redrose-vs-tartrate-2003.sgf", 150, "Move 150 of "},
                             // Handicap stones set up, White moves first; passes at the end.
                             BrowserCase{"igs-pandanet-handicap2.sgf", 60, "Move 60 of "},
                             BrowserCase{"igs-pandanet-handicap2.sgf", 0, "Start of the game"},
                             // Setup inside the game: at move 7 the file empties F5; later
                             // stones are set over others.
                             BrowserCase{"q5go-captures-tutorial.sgf", 7, "Move 7 of 745: F5 emptied"},
                             BrowserCase{"q5go-captures-tutorial.sgf", 50, "Move 50 of 745: "}));

TEST(HtmlPageInBrowser, GameTextsShowAsTextAndNeverRun)
{
    FileGame game;
    game.boardSize = 9;
    game.white = QStringLiteral("<img src=x onerror=\"document.title='ran'\">");
    game.black = QStringLiteral("Bob & \"Carol\"");
    game.entries = {{kBlack, 2, 2, FileGame::Placing::Move}};
    game.kibitzLines = {QStringLiteral("#  1: </script><script>document.title='ran'</script>\r\n")};
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QString reason;
    ASSERT_EQ(writeHtmlExport(game, page, reason), HtmlExportOutcome::Written) << reason.toStdString();

    const Dump dump = dumpDom(page, 1);
    ASSERT_TRUE(dump.ran) << dump.failure.toStdString();
    EXPECT_FALSE(dump.dom.contains(QStringLiteral("<title>ran</title>")));
    EXPECT_FALSE(dump.dom.contains(QStringLiteral("<img src")));
    EXPECT_EQ(elementText(dump.dom, "comment"),
              QStringLiteral("&lt;/script&gt;&lt;script&gt;document.title='ran'&lt;/script&gt;"));
    EXPECT_TRUE(dump.dom.contains(QStringLiteral("Bob &amp; \"Carol\"")));
    EXPECT_EQ(shownStones(dump.dom, 9)[2][2], kBlack);
}

} // namespace
} // namespace kel
