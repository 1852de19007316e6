// The whole program losing its link to a scripted IGS server in the middle
// of two observed games and one of its own: the boards stay, marked off
// line, the own game is kept as a file, and after the reconnection the
// games still listed are taken up again.
#include "ProgramSession.h"
#include "app/MainFrame.h"
#include "app/ReconnectBar.h"
#include "app/SessionKeeper.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "gamefile/GameArchive.h"
#include "gamefile/SgfReader.h"
#include "server/Reconnector.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using kel::test::play;

// The own game 87 (ashwood White against kestrel) and the observed games
// 131 and 44, two moves each.
void startThreeGames(kel::test::ScriptedPeer& peer)
{
    peer.send("15 Game 87 I: ashwood (0 600 -1) vs kestrel (0 600 -1)\r\n15   0(B): F5\r\n1 6\r\n");
    peer.expect("status 87");
    peer.send("15 Game 87 I: ashwood (0 590 -1) vs kestrel (0 593 -1)\r\n15   1(W): D5\r\n1 6\r\n");
    peer.send("15 Game 131 I: sorano (0 600 -1) vs mabuchi (0 600 -1)\r\n15   0(B): Q16\r\n1 8\r\n");
    peer.expect("status 131");
    peer.send("15 Game 44 I: brisket (0 600 -1) vs hirame5 (0 600 -1)\r\n15   0(B): C3\r\n1 8\r\n");
    peer.expect("status 44");
    peer.send("15 Game 131 I: sorano (0 590 -1) vs mabuchi (0 590 -1)\r\n15   1(W): D4\r\n1 8\r\n");
}

kel::BoardModel* boardOf(kel::BoardRegistry& boards, int game)
{
    for (int i = 0; i < boards.count(); ++i)
        if (boards.board(i).gameNumber() == game)
            return &boards.board(i);
    return nullptr;
}

QStringList keptFiles(CKelApp& app)
{
    return app.sessionKeeper().archive().recentGames();
}

struct ReconnectProgram : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(logIn(program));
        ASSERT_TRUE(folder.isValid());
        app.profile().write(kel::settings::records::Folder, folder.path());
        app.sessionKeeper().reconnector().setPauseScale(0.001);
        startThreeGames(program.peer);
        ASSERT_TRUE(program.peer.waitUntilDone(10000)) << program.peer.error().toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return boardOf(boards(), 131) && boardOf(boards(), 131)->record().moveCount() == 2; }, 5000));
    }

    QTemporaryDir folder;
    kel::test::LoggedInProgram program;
    CKelApp& app = program.app;
    kel::BoardRegistry& boards() const { return app.boards(); }
};

// The games list's heading and the rows of the games 131, 44 and 87, without
// the prompt that ends it.
const QByteArray kListHeading = "7 [##]  white name [ rk ]      black name [ rk ] (Move size H Komi BY FR) (###)\r\n";
const QByteArray kRow131 = "7 [131]      sorano [ 4d*] vs.     mabuchi [ 4d*] (  2   19  0  6.5 10  I) (  2)\r\n";
const QByteArray kRow44 = "7 [44]     brisket [ 1k ] vs.     hirame5 [ 2k ] (  1   19  0  6.5 10  I) (  1)\r\n";
const QByteArray kRow87 = "7 [87]     ashwood [ 3k*] vs.     kestrel [ 4k*] (  2    9  0  5.5 10  I) (  0)\r\n";

TEST_F(ReconnectProgram, TheGamesGoOnAfterTheServerCameBack)
{
    kel::test::ScriptedPeer& peer = program.peer;
    peer.dropAndAcceptNext();
    play(peer, QStringLiteral("server/igs/session-login.txt"), {"ashwood", "*", "toggle client on"});
    peer.expect("games");
    peer.send(kListHeading + kRow131 + kRow44 + kRow87 + "1 5\r\n");
    peer.expect("observe 131");
    peer.expect("moves 131");
    peer.expect("observe 44");
    peer.expect("moves 44");
    // The boards stand still until the server tells their times again.
    QList<int> clocksBeforeTheGames;
    peer.call([&] {
        for (const int game : {131, 44})
            clocksBeforeTheGames << boardOf(boards(), game)->runningClock();
    });
    peer.send("15 Game 131 I: sorano (0 580 -1) vs mabuchi (0 590 -1)\r\n15   2(B): R4\r\n1 8\r\n");
    peer.send("15 Game 44 I: brisket (0 590 -1) vs hirame5 (0 595 -1)\r\n15   1(W): R16\r\n1 8\r\n");
    ASSERT_TRUE(peer.waitUntilDone(15000))
        << peer.error().toStdString() << "; sent: " << peer.receivedLines().join('|').toStdString();

    // Logged in again with the same account, each observed game asked for once.
    EXPECT_EQ(peer.receivedLines().count("ashwood"), 2);
    EXPECT_EQ(peer.receivedLines().count("observe 131"), 1);
    EXPECT_EQ(peer.receivedLines().count("observe 44"), 1);
    EXPECT_FALSE(peer.receivedLines().contains("observe 87"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return boardOf(boards(), 131)->record().moveCount() == 3 &&
                   boardOf(boards(), 44)->record().moveCount() == 2;
        },
        5000));
    EXPECT_EQ(clocksBeforeTheGames, (QList<int>{0, 0}));
    EXPECT_EQ(boardOf(boards(), 131)->runningClock(), kel::kWhite); // Black moved
    EXPECT_EQ(boardOf(boards(), 44)->runningClock(), kel::kBlack);  // White moved
    for (const int game : {131, 44})
        EXPECT_EQ(boardOf(boards(), game)->kind(), kel::BoardKind::Observed) << game;
    ASSERT_NE(boardOf(boards(), 87), nullptr);
    EXPECT_EQ(boardOf(boards(), 87)->kind(), kel::BoardKind::OwnGame);
    EXPECT_FALSE(app.sessionKeeper().bar().isVisible());

    // The own game was kept when the link dropped, and reads back as it stood.
    const QStringList files = keptFiles(app);
    ASSERT_EQ(files.size(), 1) << files.join('|').toStdString();
    EXPECT_TRUE(files.first().endsWith(QStringLiteral("ashwood-kestrel 87.sgf")));
    const kel::SgfReadResult read = kel::readSgfFile(files.first(), QByteArray());
    ASSERT_FALSE(read.isRefused());
    EXPECT_EQ(read.game.white, QStringLiteral("ashwood"));
    EXPECT_EQ(read.game.black, QStringLiteral("kestrel"));
    kel::MoveRecord replayed;
    kel::replayFileGame(read.game, replayed);
    const kel::MoveRecord& played = boardOf(boards(), 87)->record();
    ASSERT_EQ(replayed.moveCount(), played.moveCount());
    for (int i = 0; i < played.moveCount(); ++i) {
        EXPECT_EQ(replayed.entry(i)->x, played.entry(i)->x);
        EXPECT_EQ(replayed.entry(i)->y, played.entry(i)->y);
        EXPECT_EQ(replayed.entry(i)->colour, played.entry(i)->colour);
    }

    // The game ends: the same file takes the result, no second file.
    peer.send("9 kestrel has resigned the game.\r\n1 5\r\n");
    ASSERT_TRUE(peer.waitUntilDone(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boardOf(boards(), 87) == nullptr; }, 5000));
    EXPECT_EQ(keptFiles(app), files);
    EXPECT_EQ(kel::readSgfFile(files.first(), QByteArray()).game.result, QStringLiteral("W+Resign"));
}

// An observed game the server no longer lists is not asked for; its board is
// released when the prompt ends the list, not before.
TEST_F(ReconnectProgram, AGameNoLongerListedIsReleasedAtTheEndOfTheList)
{
    kel::test::ScriptedPeer& peer = program.peer;
    peer.dropAndAcceptNext();
    play(peer, QStringLiteral("server/igs/session-login.txt"), {"ashwood", "*", "toggle client on"});
    peer.expect("games");
    peer.send(kListHeading + kRow131 + kRow87);
    peer.expect("moves 131");
    bool keptWithinTheList = false;
    peer.call([&] { keptWithinTheList = boardOf(boards(), 44) != nullptr; });
    peer.send("1 5\r\n");
    peer.send("15 Game 131 I: sorano (0 580 -1) vs mabuchi (0 590 -1)\r\n15   2(B): R4\r\n1 8\r\n");
    ASSERT_TRUE(peer.waitUntilDone(15000)) << peer.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boardOf(boards(), 131)->record().moveCount() == 3; }, 5000));

    EXPECT_TRUE(keptWithinTheList);
    EXPECT_EQ(boardOf(boards(), 44), nullptr);
    EXPECT_FALSE(peer.receivedLines().contains("observe 44"));
    ASSERT_NE(boardOf(boards(), 87), nullptr);
    EXPECT_EQ(boardOf(boards(), 87)->kind(), kel::BoardKind::OwnGame);
}

// The reason of a give-up stays on the bar until closed, or until a log-in
// by hand succeeds.
TEST_F(ReconnectProgram, ALogInByHandAfterAGiveUpHidesTheReason)
{
    kel::test::ScriptedPeer& peer = program.peer;
    const quint16 port = peer.port();
    peer.stopListening();
    peer.dropAndAcceptNext();
    kel::ReconnectBar& bar = app.sessionKeeper().bar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.closeButton()->isVisible(); }, 10000)) << bar.text().toStdString();
    EXPECT_TRUE(bar.text().contains(QStringLiteral("10 minutes"))) << bar.text().toStdString();
    EXPECT_FALSE(app.sessionKeeper().reconnector().isActive());

    kel::test::ScriptedPeer server(port);
    ASSERT_TRUE(server.isListening()) << server.error().toStdString();
    play(server, QStringLiteral("server/igs/session-login.txt"), {"ashwood", "*", "toggle client on"});
    app.document().OnConnect();
    ASSERT_TRUE(server.waitUntilDone(10000)) << server.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.document().record().m_nLoginState == 3; }, 5000));
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(ReconnectProgram, StayingOffLineReleasesTheMarkedBoards)
{
    kel::test::ScriptedPeer& peer = program.peer;
    app.sessionKeeper().reconnector().setPauseScale(1000.0); // the first pause lasts long
    peer.dropAndAcceptNext();
    kel::ReconnectBar& bar = app.sessionKeeper().bar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.isVisible(); }, 5000));
    EXPECT_EQ(bar.text(), QStringLiteral("Connection lost. Reconnecting in 5 s…"));

    // The boards stand still, marked off line, their clocks stopped.
    for (const int game : {87, 131, 44})
        EXPECT_EQ(boardOf(boards(), game)->runningClock(), 0) << game;
    auto* view = qobject_cast<CBordView*>(app.frame().boardTabPane());
    ASSERT_NE(view, nullptr);
    const int tab = boards().indexOf(*boardOf(boards(), 131));
    EXPECT_EQ(view->tabs()->tabText(tab), QStringLiteral("# 131 (off line)"));
    EXPECT_EQ(boardOf(boards(), 87)->kind(), kel::BoardKind::OwnGame);
    EXPECT_EQ(keptFiles(app).size(), 1);
    app.frame().resize(900, 640);
    view->setCurrentIndex(tab);
    QApplication::processEvents();
    app.frame().grab().save(QStringLiteral(KELVARA_TEST_OUTPUT_DIR "/reconnect-bar.png"));

    bar.stayOfflineButton()->click();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(boardOf(boards(), 131), nullptr);
    EXPECT_EQ(boardOf(boards(), 87), nullptr);
    EXPECT_EQ(view->tabs()->tabText(tab), QStringLiteral("#    0"));
    EXPECT_EQ(keptFiles(app).size(), 1); // the released own game is the file kept at the drop
    EXPECT_FALSE(app.sessionKeeper().reconnector().isActive());
    EXPECT_TRUE(app.document().canConnect());
}

} // namespace
