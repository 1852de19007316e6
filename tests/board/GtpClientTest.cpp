// The GTP client against the scripted engine (support/fake-gtp-engine.py):
// ids, answers over several lines, the engine's errors, and every way an
// engine fails, with the process always reaped. Also the vertices.
#include "board/GtpClient.h"
#include "board/GtpVertex.h"

#include "support/FakeGtpEngine.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace kel;
using kel::test::EngineFiles;
using kel::test::fakeEngineCommand;

namespace {

// Runs GtpClient against a scripted engine process and checks its two ways of reporting: the
// callback given with each command and the failed signal. Engine collects both in lists, and the
// tests turn the event loop with qWaitFor, up to kWaitMs, until the lists show what they need,
// because answers arrive only while the loop turns. The engine's log tells what it was sent, its
// pid file whether the process is gone. The tests of command-line splitting and of vertices start
// no process and work through tables of input and expected result.
constexpr int kWaitMs = 10000;

struct Engine
{
    // Declared before client and so destroyed after it: the log and pid file can still be asked
    // about once the client is gone.
    EngineFiles files;
    // Held by pointer so that a test can destroy the client alone, with reset(), and then watch
    // the process end.
    std::unique_ptr<GtpClient> client = std::make_unique<GtpClient>();
    QList<GtpClient::Reply> replies;
    QStringList failures;

    explicit Engine(QStringList flags = {})
    {
        flags << QStringLiteral("--log") << files.log() << QStringLiteral("--pid-file") << files.pidFile();
        // Connected before start(), so that a failure reported as early as the start itself would
        // be recorded too.
        QObject::connect(client.get(), &GtpClient::failed, [this](const QString& reason) { failures << reason; });
        // Only an EXPECT is possible here, since GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_EQ(client->start(fakeEngineCommand(flags)), GtpClient::Start::Started);
    }
    void send(const QString& command, int timeoutMs = GtpClient::kDefaultTimeoutMs)
    {
        // Replies are appended as they come, refused commands included, so an index into replies
        // is the place of the command in the order of sending.
        client->send(
            command, [this](const GtpClient::Reply& reply) { replies << reply; }, timeoutMs);
    }
    // Sends the commands and waits until every command sent has its answer.
    bool ask(const QStringList& commands)
    {
        for (const QString& command : commands)
            send(command);
        // Commands sent earlier and still unanswered count as well. In the first test "name" is
        // pending when two more are sent, so the target is 0 + 3 replies.
        return waitForReplies(static_cast<int>(replies.size()) + client->pendingCount());
    }
    bool waitForReplies(int count)
    {
        // A failure ends the wait at once instead of using up the ten seconds; the second
        // comparison then tells whether enough replies had come before it.
        return QTest::qWaitFor([&] { return replies.size() >= count || !failures.isEmpty(); }, kWaitMs) &&
               replies.size() >= count;
    }
};

TEST(GtpClient, SendsNumberedCommandsOneAtATimeAndTakesTheirAnswers)
{
    Engine engine({QStringLiteral("--moves"), QStringLiteral("D4")});
    engine.send(QStringLiteral("name"));
    // A command is pending from send() on, before the event loop has turned and the engine could
    // have answered.
    EXPECT_EQ(engine.client->pendingCount(), 1);
    ASSERT_TRUE(engine.ask({"boardsize 9", "genmove b"})) << engine.failures.join(' ').toStdString();
    EXPECT_EQ(engine.replies.at(0).text, QStringLiteral("Fake Engine"));
    EXPECT_EQ(engine.replies.at(1).text, QString());
    EXPECT_EQ(engine.replies.at(2).text, QStringLiteral("D4"));
    for (const GtpClient::Reply& reply : engine.replies)
        EXPECT_TRUE(reply.ok);
    QFile log(engine.files.log());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The raw log shows the ids: they count from 1 in the order of sending, one command to a line.
    EXPECT_EQ(log.readAll(), QByteArray("1 name\n2 boardsize 9\n3 genmove b\n"));
    EXPECT_EQ(engine.client->pendingCount(), 0);
    EXPECT_TRUE(engine.failures.isEmpty());
}

TEST(GtpClient, AnAnswerRunsOverItsLinesUpToTheEmptyOne)
{
    // The slashes stand for line breaks in the answer: "C3 D4/E5/F6" comes back as the three lines
    // C3 D4, E5 and F6.
    Engine engine({QStringLiteral("--dead"), QStringLiteral("C3 D4/E5/F6")});
    ASSERT_TRUE(engine.ask({"final_status_list dead", "list_commands", "name"}));
    EXPECT_EQ(engine.replies.at(0).text, QStringLiteral("C3 D4\nE5\nF6"));
    const QStringList commands = engine.replies.at(1).text.split('\n');
    // A lower bound and one known name are enough, so the scripted engine can learn commands
    // without breaking this test.
    EXPECT_GT(commands.size(), 10);
    EXPECT_TRUE(commands.contains(QStringLiteral("genmove")));
    EXPECT_EQ(engine.replies.at(2).text, QStringLiteral("Fake Engine")) << "the next answer is its own";
}

TEST(GtpClient, TheEnginesErrorsAreAnswersAndTheGameGoesOn)
{
    Engine engine({QStringLiteral("--refuse"), QStringLiteral("komi")});
    // ask() counts refusals as replies, so it returns true here although two of the three commands
    // are refused. Success has to be read from each reply's ok.
    ASSERT_TRUE(engine.ask({"komi 5.5", "no_such_command", "name"}));
    EXPECT_FALSE(engine.replies.at(0).ok);
    EXPECT_EQ(engine.replies.at(0).text, QStringLiteral("refused"));
    EXPECT_FALSE(engine.replies.at(1).ok);
    EXPECT_EQ(engine.replies.at(1).text, QStringLiteral("unknown command"));
    EXPECT_TRUE(engine.replies.at(2).ok);
    EXPECT_FALSE(engine.client->hasFailed());
}

struct FailureCase
{
    const char* name;
    QStringList flags;
    // The whole text of the signal, without the engine's name. The same texts appear in
    // GtpPlayTest.cpp with the name put in front and a full stop after.
    const char* reason;
};

TEST(GtpClient, AnEngineThatFailsIsReportedOnceAndReaped)
{
    const FailureCase cases[] = {
        {"never answers", {"--hang", "genmove"}, "did not answer \"genmove b\" within 0.3 seconds"},
        {"dies mid-game", {"--die", "genmove"}, "stopped unexpectedly (exit code 3)"},
        {"prints garbage", {"--garbage", "genmove"}, "wrote \"the engine is confused\", which is not an answer"},
        {"answers out of turn", {"--wrong-id", "genmove"}, "wrote \"=7 A1\" in answer to command 2"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(c.flags);
        // This takes id 1 and is answered normally in each case, so the failing genmove is command
        // 2, the number named in the "=7 A1" case.
        engine.send(QStringLiteral("boardsize 9"));
        // The 300 ms are what the "never answers" case reports as 0.3 seconds. The other cases
        // fail by what the engine does, not by the clock.
        engine.send(QStringLiteral("genmove b"), 300);
        // Queued behind the command that fails. It must be dropped without a callback, which the
        // single reply and the pending count of 0 show below.
        engine.send(QStringLiteral("name"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.failures.isEmpty(); }, kWaitMs));
        // Comparing the whole list checks the text and also that there is just one report.
        EXPECT_EQ(engine.failures, QStringList{QLatin1String(c.reason)});
        EXPECT_EQ(engine.replies.size(), 1) << "the answers before the failure only";
        EXPECT_TRUE(engine.client->hasFailed());
        EXPECT_EQ(engine.client->pendingCount(), 0);
        engine.send(QStringLiteral("name"));
        EXPECT_EQ(engine.client->pendingCount(), 0) << "a failed engine takes no more commands";
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine.files.engineGone(); }, kWaitMs));
        // Checked again once the process is gone, because its end comes after the failure and must
        // not be reported as a second one.
        EXPECT_EQ(engine.failures.size(), 1);
    }
}

// Backslashes are literal in single quotes; in double quotes they escape a quote or a backslash,
// while \n stays as two characters. Empty quotes make an empty word, and adjoining pieces join:
// x"y z"'w' is the one word xy zw. Variables, wildcards, pipes and semicolons stay plain text. An
// unquoted ~ becomes the home directory only as a whole word or before a slash at the start of
// one, so a~/b and ~other/x are left alone.
TEST(GtpClient, TheCommandLineIsSplitAsAShellSplitsPlainWords)
{
    const QString home = QDir::homePath();
    const struct
    {
        const char* line;
        QStringList words;
        // The first word with its quotes removed but ~ not expanded, the form in which messages
        // name the program.
        const char* program;
    } cases[] = {
        {"gnugo --mode gtp", {"gnugo", "--mode", "gtp"}, "gnugo"},
        {"  katago\tgtp  \n", {"katago", "gtp"}, "katago"},
        {"'/opt/my engines/katago' gtp -config 'a \"b\" \\c'",
         {"/opt/my engines/katago", "gtp", "-config", "a \"b\" \\c"},
         "/opt/my engines/katago"},
        {"\"/opt/my engines/leelaz\" -w \"a \\\"b\\\" \\\\ \\n $HOME\"",
         {"/opt/my engines/leelaz", "-w", "a \"b\" \\ \\n $HOME"},
         "/opt/my engines/leelaz"},
        {"my\\ engine \\'x\\' a\\\\b", {"my engine", "'x'", "a\\b"}, "my engine"},
        {"engine '' \"\" x\"y z\"'w'", {"engine", "", "", "xy zw"}, "engine"},
        {"~/bin/katago gtp -model ~/nets/b18.bin.gz ~ a~/b",
         {home + "/bin/katago", "gtp", "-model", home + "/nets/b18.bin.gz", home, "a~/b"},
         "~/bin/katago"},
        {"'~/bin/katago' ~other/x \\~/y", {"~/bin/katago", "~other/x", "~/y"}, "~/bin/katago"},
        {"engine * $HOME a|b;c", {"engine", "*", "$HOME", "a|b;c"}, "engine"},
        {"engine trailing\\", {"engine", "trailing\\"}, "engine"},
        {"   ", {}, ""},
    };
    for (const auto& c : cases) {
        const GtpClient::CommandLine split = GtpClient::splitCommandLine(QString::fromUtf8(c.line));
        EXPECT_FALSE(split.unclosedQuote) << c.line;
        EXPECT_EQ(split.words, c.words) << c.line;
        EXPECT_EQ(split.program, QString::fromUtf8(c.program)) << c.line;
    }
    // In the third line the backslash escapes the last quote, so it does not close; in the fourth
    // the single quotes are closed and the double quote is open.
    for (const char* unclosed : {"engine 'gtp", "\"engine gtp", "engine \"a\\\"", "engine 'a'\"b"}) {
        const GtpClient::CommandLine split = GtpClient::splitCommandLine(QString::fromUtf8(unclosed));
        EXPECT_TRUE(split.unclosedQuote) << unclosed;
        // No words are given at all, not even the complete ones before the open quote.
        EXPECT_TRUE(split.words.isEmpty()) << unclosed;
    }
}

TEST(GtpClient, AProgramThatIsNotThereOrCannotRunOrNoProgramAtAll)
{
    const struct
    {
        const char* line;
        GtpClient::Start start;
        const char* program;
    } cases[] = {
        {"/nonexistent/engine --mode gtp", GtpClient::Start::NotFound, "/nonexistent/engine"},
        {"kelvara-no-such-engine --mode gtp", GtpClient::Start::NotFound, "kelvara-no-such-engine"},
        {"~/kelvara-no-such-engine", GtpClient::Start::NotFound, "~/kelvara-no-such-engine"},
        {"engine 'gtp", GtpClient::Start::UnclosedQuote, ""},
        {"   ", GtpClient::Start::NoProgram, ""},
        {"", GtpClient::Start::NoProgram, ""},
    };
    for (const auto& c : cases) {
        GtpClient client;
        QSignalSpy failed(&client, &GtpClient::failed);
        EXPECT_EQ(client.start(QString::fromUtf8(c.line)), c.start) << c.line;
        EXPECT_EQ(client.program(), QString::fromUtf8(c.program)) << c.line;
        // What start() can tell at once is told by its return value alone. A signal on top would
        // report the same failure twice.
        EXPECT_TRUE(failed.isEmpty()) << c.line;
    }
    // A file that is there but cannot run is started and fails.
    QTemporaryDir dir;
    // Created without execute permission: the path exists, so the result is Started rather than
    // NotFound, and the failure follows by signal.
    const QString notRunnable = dir.filePath(QStringLiteral("engine"));
    QFile file(notRunnable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    GtpClient client;
    QSignalSpy failed(&client, &GtpClient::failed);
    ASSERT_EQ(client.start(notRunnable + QStringLiteral(" --mode gtp")), GtpClient::Start::Started);
    // wait() sees only signals emitted while it waits; the second half accepts one that start()
    // had already emitted.
    ASSERT_TRUE(failed.wait(kWaitMs) || !failed.isEmpty());
    EXPECT_EQ(failed.first().at(0).toString(), QStringLiteral("could not be started"));
}

// An engine that loads a network before it reads its first command.
TEST(GtpClient, TheFirstCommandHasTheStartupTime)
{
    Engine slow({QStringLiteral("--slow-start"), QStringLiteral("1")});
    // The 200 ms do not apply to the first command, which has the longer startup time instead.
    slow.send(QStringLiteral("name"), 200);
    ASSERT_TRUE(slow.waitForReplies(1)) << slow.failures.join(' ').toStdString();
    EXPECT_TRUE(slow.failures.isEmpty());

    Engine tooSlow({QStringLiteral("--slow-start"), QStringLiteral("30")});
    // The process is already started by now, so the limit must still take effect when set between
    // start() and the first send().
    tooSlow.client->setStartupTimeoutMs(300);
    tooSlow.send(QStringLiteral("name"), 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tooSlow.failures.isEmpty(); }, kWaitMs));
    // The 0.3 seconds are the startup limit; had the command's own 200 ms counted, the text would
    // say 0.2.
    EXPECT_EQ(tooSlow.failures, QStringList{QStringLiteral("did not answer \"name\" within 0.3 seconds")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return tooSlow.files.engineGone(); }, kWaitMs));
}

TEST(GtpClient, TheEngineIsAskedToQuitThenTerminatedThenKilled)
{
    {
        Engine polite;
        polite.send(QStringLiteral("name"));
        ASSERT_TRUE(polite.waitForReplies(1));
        polite.client.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return polite.files.engineGone(); }, kWaitMs));
        // Read after the process is gone, when the log can no longer grow.
        EXPECT_TRUE(polite.files.commands().endsWith(QStringLiteral("quit")));
    }
    // One that ignores "quit" and SIGTERM goes by SIGKILL after twice the grace.
    Engine stubborn({QStringLiteral("--stubborn")});
    stubborn.client->setQuitGraceMs(100);
    stubborn.send(QStringLiteral("name"));
    ASSERT_TRUE(stubborn.waitForReplies(1));
    stubborn.client->stop();
    // Looked at without turning the event loop: stop() must return while the engine still runs and
    // leave the waiting to the loop.
    EXPECT_FALSE(stubborn.files.engineGone());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stubborn.files.engineGone(); }, kWaitMs));
}

// --- vertices

TEST(GtpVertex, PointsAndMovesBothWays)
{
    // Points count from 0 at the upper left, vertices from 1 at the bottom, and the letters skip
    // I. D4 on 19 lines is column 3 and row 19 - 4 = 15; J10 is column 8, as J comes right after
    // H, and row 9.
    const struct
    {
        const char* text;
        int size;
        std::optional<GtpMove> move;
    } cases[] = {
        {"D4", 19, GtpMove{GtpMove::Kind::Stone, {3, 15}}},
        {"d4", 19, GtpMove{GtpMove::Kind::Stone, {3, 15}}},
        {"J10", 19, GtpMove{GtpMove::Kind::Stone, {8, 9}}},
        {"T19", 19, GtpMove{GtpMove::Kind::Stone, {18, 0}}},
        {"A1", 9, GtpMove{GtpMove::Kind::Stone, {0, 8}}},
        {"J9", 9, GtpMove{GtpMove::Kind::Stone, {8, 0}}},
        {" PASS ", 9, GtpMove{GtpMove::Kind::Pass, {}}},
        {"resign", 9, GtpMove{GtpMove::Kind::Resign, {}}},
        {"I5", 9, std::nullopt},  // no column I
        {"K5", 9, std::nullopt},  // off a 9 x 9 board
        {"A10", 9, std::nullopt}, // off a 9 x 9 board
        {"A0", 9, std::nullopt},
        {"D4x", 19, std::nullopt},
        {"D 4", 19, std::nullopt},
        {"", 19, std::nullopt},
        {"4D", 19, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<GtpMove> move = parseGtpMove(QString::fromLatin1(c.text), c.size);
        // Fatal on purpose: past this line both sides have a move or neither has, so c.move can be
        // dereferenced below.
        ASSERT_EQ(move.has_value(), c.move.has_value()) << c.text;
        if (!move)
            continue;
        EXPECT_EQ(move->kind, c.move->kind) << c.text;
        EXPECT_EQ(move->point, c.move->point) << c.text;
        if (move->kind == GtpMove::Kind::Stone) {
            // The way back is checked for stones only, against the trimmed upper-case text: "d4"
            // must come back as "D4".
            EXPECT_EQ(gtpVertex(move->point, c.size), QString::fromLatin1(c.text).trimmed().toUpper());
        }
    }
    EXPECT_EQ(gtpVertex({-1, -1}, 19), QStringLiteral("pass"));
    // Column and row run from 0 to 8 on this board, so 9 is already outside and is written as a
    // pass.
    EXPECT_EQ(gtpVertex({9, 9}, 9), QStringLiteral("pass"));
}

TEST(GtpVertex, ListsOverLinesAndBlanks)
{
    const std::optional<QList<BoardPoint>> points = parseGtpVertices(QStringLiteral(" C7 G7\nC3 \n"), 9);
    ASSERT_TRUE(points);
    // The order of the text is kept: C7 is (2, 9 - 7), G7 is (6, 2) and C3 is (2, 6).
    EXPECT_EQ(*points, (QList<BoardPoint>{{2, 2}, {6, 2}, {2, 6}}));
    // An empty text is a valid list of no points, different from the nullopt that one bad word or
    // a pass makes of the whole list.
    EXPECT_EQ(parseGtpVertices(QString(), 9), QList<BoardPoint>{});
    EXPECT_FALSE(parseGtpVertices(QStringLiteral("C7 pass"), 9));
    EXPECT_FALSE(parseGtpVertices(QStringLiteral("C7 Z9"), 9));
}

} // namespace
