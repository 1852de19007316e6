// The whole program playing its own games on a scripted IGS server: a game
// counted on score and a resignation of the opponent reach the match record
// file of the account, and its window shows them.
#include "ProgramSession.h"

#include "match/MatchRecord.h"
#include "match/MatchRecordDlg.h"
#include "match/MatchRecordWindows.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTreeView>

namespace {

QByteArray recordFile()
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                   .filePath(QStringLiteral("ashwoodIGS.rec")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(OwnGameRecord, AScoredGameAndAResignationReachTheFile)
{
    kel::test::LoggedInProgram program;
    ASSERT_TRUE(logIn(program));
    kel::test::ScriptedPeer& peer = program.peer;
    CKelApp& app = program.app;
    kel::MatchRecordWindows& record = app.matchRecord();
    ASSERT_NE(record.dialog(), nullptr);

    // ashwood plays kestrel on 9x9 and wins by 3.5 points.
    kel::test::play(peer, QStringLiteral("server/igs/session-play.txt"), {"status"});
    ASSERT_TRUE(peer.waitUntilDone(15000)) << peer.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return !recordFile().isEmpty(); }, 5000));
    EXPECT_EQ(recordFile(), QByteArray("kestrel\t1\t0\t0\t0\t0\t0\t \r\n"));

    // The next game against kestrel ends with kestrel's resignation.
    peer.send("15 Game 88 I: ashwood (0 600 -1) vs kestrel (0 600 -1)\r\n1 6\r\n");
    peer.expect("status 88");
    peer.send("9 kestrel has resigned the game.\r\n1 5\r\n");
    ASSERT_TRUE(peer.waitUntilDone(5000)) << peer.error().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return recordFile() == QByteArray("kestrel\t2\t0\t1\t0\t0\t0\t \r\n"); }, 5000))
        << recordFile().toStdString();

    record.showMatchRecord();
    ASSERT_TRUE(record.dialog()->isVisible());
    EXPECT_EQ(record.dialog()->list()->model()->rowCount(), 1);
    EXPECT_EQ(record.record()->recordSelected(), 0);

    app.document().CloseConnection();
    EXPECT_EQ(record.dialog(), nullptr);
}
