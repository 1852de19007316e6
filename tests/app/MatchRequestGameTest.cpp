// The whole program taking a match offer: logged in to a scripted IGS server,
// the user gets kestrel's offer in the match request window, accepts it with
// OK, and the game starts on a board.
#include "ProgramSession.h"

#include "board/BoardDlg.h" // CBordView keeps its boards in QPointers
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/FullScreenDlg.h" // CBordView keeps it in a QPointer
#include "match/MatchDlg.h"

#include <QDir>

using kel::test::TranscriptStep;

namespace {

// The offer and the start of the game in session-play.txt: the server's
// lines up to the komi the opponent asks for; the peer waits for the match
// command the user sends.
void playOfferAndStart(kel::test::ScriptedPeer& peer)
{
    const QList<TranscriptStep> steps =
        kel::test::parseSession(kel::test::readData(QStringLiteral("server/igs/session-play.txt")));
    for (const TranscriptStep& step : steps) {
        if (step.kind == TranscriptStep::ServerBytes) {
            peer.send(step.bytes);
        } else if (step.bytes.startsWith("match ")) {
            peer.expect(step.bytes);
        } else if (step.bytes.startsWith("komi")) {
            break;
        }
    }
}

} // namespace

TEST(MatchRequestGame, AnOfferAcceptedWithOkStartsTheGameOnABoard)
{
    kel::test::LoggedInProgram program;
    ASSERT_TRUE(logIn(program));
    kel::test::ScriptedPeer& peer = program.peer;
    CKelApp& app = program.app;

    // One window for the program, over the main window with its icon.
    CMatchDlg& window = app.matchDlg();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.parentWidget(), &app.frame());
    EXPECT_FALSE(window.windowIcon().isNull());
    playOfferAndStart(peer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 10000));
    EXPECT_EQ(window.terms().opponent, QStringLiteral("kestrel"));
    EXPECT_EQ(window.terms().colour, QStringLiteral("W"));
    EXPECT_EQ(window.terms().size, 9);
    EXPECT_EQ(window.terms().time, 10);
    EXPECT_EQ(window.terms().byoyomiTime, 10);
    EXPECT_EQ(window.requestKind(), kel::MatchRequestKind::ServerProposal);

    // A picture of the window over the main window, for a person to look at.
    app.frame().resize(1024, 768);
    QTest::qWait(100);
    const QString shot = QDir(QStringLiteral(KELVARA_TEST_OUTPUT_DIR)).filePath(QStringLiteral("match-offer.png"));
    EXPECT_TRUE(window.grab().save(shot)) << shot.toStdString();

    window.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(peer.waitUntilDone(15000))
        << peer.error().toStdString() << "; sent: " << peer.receivedLines().join('|').toStdString();
    EXPECT_TRUE(peer.receivedLines().contains("match kestrel W 9 10 10"));

    // Game 87: the user plays White against kestrel on 9x9.
    kel::BoardRegistry& boards = app.boards();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boards.count() == 1; }, 10000));
    const kel::BoardModel& board = boards.board(0);
    EXPECT_EQ(board.gameNumber(), 87);
    EXPECT_EQ(board.whiteName(), QStringLiteral("ashwood"));
    EXPECT_EQ(board.blackName(), QStringLiteral("kestrel"));
    EXPECT_EQ(board.record().boardSize(), 9);

    app.document().CloseConnection();
}
