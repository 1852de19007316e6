// Exported pages opened in headless Chromium: the position the page's script
// shows at "#move=N" is the one the board's rules give for that move, and
// game texts show as text.
#include "board/MoveRecord.h"
#include "gamefile/HtmlExport.h"
#include "gamefile/HtmlGameData.h"

#include "SgfFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace kel {
namespace {

// Exports games into temporary folders, loads the pages in a browser process through dumpDom and
// picks values out of the serialised document with regular expressions. Expected values come from
// replaying the same FileGame into a MoveRecord, whose entries also count what comes before the
// page's first move, so page move N is record position htmlStartEntry + N. One test opens a page
// at a given move, one injects a script that works the controls and leaves a JSON log in the
// document, and one puts markup into names and comments. Test ran before reading dom: on failure
// dom is empty and failure holds the reason.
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
    // An empty path means the search found no such executable. The tests assert on ran, so a
    // machine without the browser fails them with this message rather than skipping them.
    if (chromium.isEmpty())
        return {false,
                {},
                QStringLiteral("chromium is not installed: these tests need the Debian package "
                               "chromium (scripts/debian-packages.txt)")};
    // A fresh profile for each call keeps runs from sharing browser state. It is declared before
    // the process, so it is destroyed after it and the folder outlives the browser that uses it.
    QTemporaryDir profile;
    QUrl url = QUrl::fromLocalFile(page);
    // The fragment is set apart from the path, so the page sees "#move=7" for move 7 while a "#"
    // in a folder name would stay part of the path.
    url.setFragment(QStringLiteral("move=%1").arg(move));
    QProcess process;
    process.start(chromium,
                  {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--dump-dom"), url.toString()});
    // The limit is in milliseconds. After kill() the second wait lets the process end before the
    // profile folder is removed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {false, {}, QStringLiteral("chromium did not finish within 60 s")};
    }
    // The exit code means something only after a normal exit, so the status is tested first. A
    // crash and a non-zero code both hand back the browser's error output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {
            false, {}, QStringLiteral("chromium failed: ") + QString::fromLocal8Bit(process.readAllStandardError())};
    return {true, QString::fromUtf8(process.readAllStandardOutput()), {}};
}

// The value of an attribute within one start tag, or an empty string when it is absent. The space
// in front of the name makes it match a whole name: "x" does not match inside "data-x". The name
// goes into the pattern unescaped, so it must hold no regular expression characters.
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
    // The whole grid is filled, not just size by size, so cells beyond a smaller board keep -2 and
    // callers compare only below size.
    for (auto& column : grid)
        column.fill(-2);
    // The pattern wants class as the first attribute with exactly the value "point"; the stone and
    // the coordinates are then read from the rest of the tag. A change to how the page builds its
    // points has to be followed here.
    static const QRegularExpression point(QStringLiteral("<div class=\"point\"[^>]*>"));
    for (const QRegularExpressionMatch& match : point.globalMatch(dom)) {
        const QString tag = match.captured();
        const int x = attribute(tag, QStringLiteral("data-x")).toInt();
        const int y = attribute(tag, QStringLiteral("data-y")).toInt();
        const QString stone = attribute(tag, QStringLiteral("data-stone"));
        // Coordinates beyond the board are dropped before they can index the grid. A point whose
        // data-stone is missing or is neither colour counts as empty, 0, which differs from the -2
        // of a point not found.
        if (x < size && y < size)
            grid[size_t(x)][size_t(y)] = stone == u"black" ? kBlack : stone == u"white" ? kWhite : 0;
    }
    return grid;
}

// The text from the end of the element's start tag to the next "<", line breaks included. Entities
// stay as serialised, so "&lt;" is not turned back, and an element that begins with a child
// element gives an empty string.
QString elementText(const QString& dom, const char* id)
{
    const QRegularExpression pattern(QStringLiteral("id=\"%1\"[^>]*>([^<]*)<").arg(QLatin1String(id)));
    return pattern.match(dom).captured(1);
}

// One page opened at one move. The move is counted as the page counts it, after any handicap
// stones, and the status is only the beginning of the expected text.
struct BrowserCase
{
    const char* file;
    int move;
    const char* status; // how the page names that move
};

// The fixture holds no state. Its instantiated cases are registered as
// RealGames/HtmlPageInBrowser, so the plain TESTs below can use the bare suite name without
// clashing over the fixture class.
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
    // The handicap file has a start entry of 3, so its move 60 is record position 63 and its move
    // 0 is position 3, with the two handicap stones already on the board.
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
    // Guards against two boards that agree because both are nearly empty: move 150 needs more than
    // 75 stones, and move 0 of the handicap game at least one.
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

// Appended to a copy of a page: uses the page's controls one after the
// other and writes what the page showed after each into the element "seen",
// as JSON in percent-encoding (no markup in the dump).
const char* const kControlsScript = R"js(<script>
(function () {
    "use strict";
    var seen = [];
    function look(action, taken) {
        var comment = document.getElementById("comment");
        seen.push({
            action: action,
            taken: taken,
            status: document.getElementById("status").textContent,
            prisoners: document.getElementById("prisoners").textContent,
            comment: comment.hidden ? null : comment.textContent,
            stones: document.querySelectorAll('#board [data-stone="black"], #board [data-stone="white"]').length
        });
    }
    function click(id) {
        document.getElementById(id).click();
        look(id, null);
    }
    function slide(n) {
        var slider = document.getElementById("slider");
        slider.value = n;
        slider.dispatchEvent(new Event("input"));
        look("slider " + n, null);
    }
    function press(key, modifier) {
        var init = { key: key, bubbles: true, cancelable: true };
        if (modifier)
            init[modifier] = true;
        var event = new KeyboardEvent("keydown", init);
        document.body.dispatchEvent(event);
        look((modifier ? modifier + " " : "") + key, event.defaultPrevented);
    }
    look("opened", null);
    click("last"); click("back"); click("first"); click("forward"); click("forward");
    slide(120);
    press("ArrowRight"); press("ArrowLeft");
    press("ArrowLeft", "altKey"); press("Home", "ctrlKey"); press("End", "metaKey");
    press("End"); press("Home");
    var out = document.createElement("pre");
    out.id = "seen";
    out.textContent = encodeURIComponent(JSON.stringify(seen));
    document.body.appendChild(out);
})();
</script>
)js";

// One expected entry of the script's log, in the order the script acts. The action must be spelt
// as look() receives it, with a modifier in front of its key, and taken is -1 for buttons and the
// slider, where it is not checked.
struct ControlStep
{
    const char* action;
    int move;  // the move shown after it
    int taken; // for keys: 1 when the page took the key, 0 when it left it to the browser
};

QString pointName(int x, int y, int size)
{
    return QChar(u"ABCDEFGHJKLMNOPQRSTUVWXYZ"[x]) + QString::number(size - y);
}

// The buttons, the slider and the keys step through a real game as its
// record has it; keys held with Alt, Ctrl or Meta are left to the browser.
TEST(HtmlPageInBrowser, TheControlsShowEachStepOfTheRecord)
{
    const SgfReadResult read = test::readFixture(QStringLiteral("kgs-redrose-vs-tartrate-2003.sgf"));
    ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
    ASSERT_EQ(read.game.handicap, 0);
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("page.htm"));
    QString reason;
    ASSERT_EQ(writeHtmlExport(read.game, exported, reason), HtmlExportOutcome::Written) << reason.toStdString();
    QFile original(exported);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray html = original.readAll();
    // Without a closing body tag the replacement would change nothing and the log would be
    // missing, so this is checked first. Placed there, the script comes after the page's elements
    // that it looks up.
    ASSERT_TRUE(html.contains("</body>"));
    html.replace("</body>", QByteArray(kControlsScript) + "</body>");
    // The changed copy lies in the same folder as the export, because the page needs the g and j
    // folders beside it.
    const QString page = dir.filePath(QStringLiteral("controls.htm"));
    QFile copy(page);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(html) == html.size());
    // Closing flushes what write() may still hold in its buffer, so the browser reads the complete
    // page.
    copy.close();

    const Dump dump = dumpDom(page, 0);
    ASSERT_TRUE(dump.ran) << dump.failure.toStdString();
    // Percent-encoding leaves no "<" in the log, so elementText reads it to its end, and what it
    // reads is plain ASCII. Decoding gives the JSON text, which goes to the parser as UTF-8.
    const QJsonArray seen =
        QJsonDocument::fromJson(QUrl::fromPercentEncoding(elementText(dump.dom, "seen").toLatin1()).toUtf8()).array();

    MoveRecord record;
    replayFileGame(read.game, record);
    const int start = htmlStartEntry(read.game);
    const int moves = record.moveCount() - start;
    // The slider goes to 120 and ArrowRight then to 121, so the game needs at least one move more
    // for that step to differ from the end.
    ASSERT_GT(moves, 121);
    const ControlStep steps[] = {
        {"opened", 0, -1},        {"last", moves, -1},
        {"back", moves - 1, -1},  {"first", 0, -1},
        {"forward", 1, -1},       {"forward", 2, -1},
        {"slider 120", 120, -1},  {"ArrowRight", 121, 1},
        {"ArrowLeft", 120, 1},    {"altKey ArrowLeft", 120, 0},
        {"ctrlKey Home", 120, 0}, {"metaKey End", 120, 0},
        {"End", moves, 1},        {"Home", 0, 1},
    };
    // Stops before the log is indexed if a step is missing. The end of the document is printed
    // because the script appends its log there.
    ASSERT_EQ(seen.size(), qsizetype(std::size(steps))) << dump.dom.right(2000).toStdString();
    for (size_t i = 0; i < std::size(steps); ++i) {
        const ControlStep& step = steps[i];
        const QJsonObject shown = seen[qsizetype(i)].toObject();
        const std::string where = step.action;
        EXPECT_EQ(shown[QLatin1String("action")].toString(), QLatin1String(step.action));
        // Buttons and the slider log null, which toBool() would turn into false, so -1 skips the
        // check instead of passing for a key left to the browser.
        if (step.taken >= 0) {
            EXPECT_EQ(shown[QLatin1String("taken")].toBool(), step.taken == 1) << where;
        }

        // This is the number of record entries played, so the move just shown is the entry at
        // shownEntry - 1. At move 0 the status names no stone.
        const int shownEntry = start + step.move;
        QString status = QStringLiteral("Start of the game, %1 moves").arg(moves);
        if (step.move > 0) {
            const MoveEntry& last = *record.entry(shownEntry - 1);
            // The expected text below names a colour and a point, so each step must land on a
            // stone and not on a pass.
            ASSERT_TRUE(last.isStone()) << where;
            status = QStringLiteral("Move %1 of %2: %3 %4")
                         .arg(step.move)
                         .arg(moves)
                         .arg(last.colour == kBlack ? QStringLiteral("Black") : QStringLiteral("White"),
                              pointName(last.x, last.y, record.boardSize()));
        }
        EXPECT_EQ(shown[QLatin1String("status")].toString(), status) << where;

        int byBlack = 0;
        int byWhite = 0;
        for (int j = 0; j < shownEntry; ++j) {
            const MoveEntry& e = *record.entry(j);
            // A stone counts once its capturing entry is among those played: entry 1 with
            // capturedAt 2 counts at shownEntry 3 but not at 2. A white prisoner goes to Black's
            // total, a black one to White's.
            if (record.isPrisoner(e) && e.capturedAt > j && e.capturedAt < shownEntry)
                ++(e.colour == kWhite ? byBlack : byWhite);
        }
        EXPECT_EQ(shown[QLatin1String("prisoners")].toString(),
                  QStringLiteral("Prisoners taken: by Black %1, by White %2").arg(byBlack).arg(byWhite))
            << where;

        // What was said on the move, every line of it; at the start, what
        // was said on the game before its moves (no event, place or date).
        QStringList said;
        // The number is padded to three places, as in the kibitz lines: move 1 gives "#  1: " and
        // move 120 gives "#120: ". The colon keeps one number from matching the beginning of
        // another.
        const QString number = QString::asprintf("#%3d: ", step.move);
        for (QString line : read.game.kibitzLines) {
            // Works on a copy of the line and takes off its closing CR LF, since the pieces are
            // joined with a single line feed below.
            line.chop(2);
            if (step.move > 0 && line.startsWith(number))
                said.append(line.mid(number.size()));
            else if (step.move == 0 && !line.startsWith(u'#') &&
                     !QRegularExpression(QStringLiteral("^(EVENT|PLACE|DATE|COPYRIGHT):  ")).match(line).hasMatch())
                said.append(line.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        }
        const QJsonValue comment = shown[QLatin1String("comment")];
        // The script logs null for a hidden comment element, so a move on which nothing was said
        // must hide it and not merely leave it empty.
        if (said.isEmpty())
            EXPECT_TRUE(comment.isNull()) << where;
        else
            EXPECT_EQ(comment.toString().toStdString(), said.join(u'\n').toStdString()) << where;

        // Only the number of stones is compared, as the log holds no points; the parameterised
        // test compares point by point.
        record.setShownMove(shownEntry);
        const MoveRecord::PointGrid position = record.shownPosition();
        int stones = 0;
        for (int x = 0; x < record.boardSize(); ++x)
            for (int y = 0; y < record.boardSize(); ++y)
                stones += position[size_t(x)][size_t(y)] != 0;
        EXPECT_EQ(shown[QLatin1String("stones")].toInt(), stones) << where;
    }
    // The slider's move is one of several lines said.
    EXPECT_GT(seen[6].toObject()[QLatin1String("comment")].toString().count(u'\n'), 1);
}

TEST(HtmlPageInBrowser, GameTextsShowAsTextAndNeverRun)
{
    FileGame game;
    game.boardSize = 9;
    // Both this name and the comment below set the title to "ran" if the browser takes them for
    // markup, so the title shows whether either did.
    game.white = QStringLiteral("<img src=x onerror=\"document.title='ran'\">");
    game.black = QStringLiteral("Bob & \"Carol\"");
    game.entries = {{kBlack, 2, 2, FileGame::Placing::Move}};
    game.kibitzLines = {QStringLiteral("#  1: </script><script>document.title='ran'</script>\r\n")};
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QString reason;
    ASSERT_EQ(writeHtmlExport(game, page, reason), HtmlExportOutcome::Written) << reason.toStdString();

    // Opened at move 1, the move the comment belongs to, so that the comment is on show.
    const Dump dump = dumpDom(page, 1);
    ASSERT_TRUE(dump.ran) << dump.failure.toStdString();
    EXPECT_FALSE(dump.dom.contains(QStringLiteral("<title>ran</title>")));
    EXPECT_FALSE(dump.dom.contains(QStringLiteral("<img src")));
    // The text is compared as serialised: angle brackets come out as entities, apostrophes as they
    // are, and the "#  1: " in front is gone.
    EXPECT_EQ(elementText(dump.dom, "comment"),
              QStringLiteral("&lt;/script&gt;&lt;script&gt;document.title='ran'&lt;/script&gt;"));
    // Serialised text keeps double quotes as they are, so they stand here unescaped although the
    // written page has &quot; for them.
    EXPECT_TRUE(dump.dom.contains(QStringLiteral("Bob &amp; \"Carol\"")));
    // The stone shows that the page's script still got its data whole, with the closing script tag
    // inside the comment.
    EXPECT_EQ(shownStones(dump.dom, 9)[2][2], kBlack);
}

} // namespace
} // namespace kel
