/*
 * Runs the match record from log-in to file through the same views the program uses.
 * createSessionWindows() makes the dialog and loads the record for the user and server set in the
 * connection record. Results then arrive through recordMatchResult(), or as server lines given to
 * the two line handlers, and the tests read back the model's rows and the .rec file. A file with
 * known contents must be written before logIn(), because that is when it is read.
 */
#include "match/MatchRecordDlg.h"

#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/SoundPlayer.h"
#include "match/MatchRecord.h"
#include "match/MatchRecordWindows.h"
#include "server/ChatLineHandler.h"
#include "server/InfoLineInterpreter.h"

#include "MatchRecordFixture.h"
#include "support/FakeServerLink.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::RecordFolders;

// Answers no to every question and shows nothing, so no box can hold up a test;
// InfoLineInterpreter needs a prompter.
class NoPrompter : public Prompter
{
public:
    bool askYesNo(const QString&) override { return false; }
    bool askOkCancel(const QString&) override { return false; }
    void inform(const QString&) override {}
};

// Keeps the tests silent; both line handlers take a sound player.
class NoSound : public SoundPlayer
{
public:
    void play(Sound) override {}
};

// The boards know the players of game 1 (bobby White, alice Black).
class GameOneBoard : public DocumentView
{
public:
    // Registers with the fan-out, through which a question about a game's players can reach this
    // board.
    explicit GameOneBoard(ViewFanOut& views) { views.addView(*this); }
    bool FindBoardPlayers(int game, QString& white, QString& black) override
    {
        // For other games the names stay as the caller passed them, and false tells that they were
        // not found.
        if (game != 1)
            return false;
        white = QStringLiteral("bobby");
        black = QStringLiteral("alice");
        return true;
    }
};

// Does nothing unless the environment variable names a folder, so ordinary runs leave no image
// behind. The folder has to exist, since saving does not create it.
void saveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The program's views of the match record, its data folder this test's own.
class MatchRecordWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // QStandardPaths takes the data folder from this variable on Linux. It is set before a
        // test logs in, so records are read and written below the test's folder and not the user's
        // own.
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folders.data().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_savedDataHome); }

    // The user and server go in first, because the record file is chosen by them when the windows
    // are made. A second call changes the account without destroying the windows first.
    void logIn(const char* user, const char* server)
    {
        link.record().m_strUserId = QLatin1String(user);
        link.record().m_strServerKind = QLatin1String(server);
        link.record().m_bConnected = true;
        link.views().createSessionWindows(true);
    }
    // Asked anew at each call, so it follows the variable set in SetUp().
    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    QByteArray onDisk(const char* fileName) const
    {
        return RecordFolders::read(QDir(dataFolder()).filePath(QLatin1String(fileName)));
    }
    // Valid only after logIn(): before it, and after destroySessionWindows(), the pointer is null.
    CMatchRecordDlg& dialog() const { return *windows.dialog(); }
    // Finds the button by object name and gives null if there is none, which the test of the
    // columns and buttons relies on.
    QPushButton* button(const char* name) const { return dialog().findChild<QPushButton*>(QLatin1String(name)); }
    // Opponents in the model's present row order, so it shows sorting and deletions that have not
    // reached the file.
    QStringList names() const
    {
        QStringList names;
        for (const MatchRecordRow& row : windows.record()->model().rows())
            names << row.opponent();
        return names;
    }
    void clickHeader(int column)
    {
        QHeaderView* header = dialog().list()->header();
        // 5 pixels into the section and halfway down: on the border itself a press could start
        // resizing the column.
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        // The viewport gets the click because it is the widget that receives the header's mouse
        // events.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    RecordFolders folders;
    test::FakeServerLink link;
    QWidget mainWindow;
    // Declared after link and mainWindow because it is built from them; members are destroyed in
    // reverse order, so it goes first.
    MatchRecordWindows windows{link, &mainWindow};

private:
    QByteArray m_savedDataHome;
};

TEST_F(MatchRecordWindow, IsMadeHiddenAtLogInAndShownByTheMenuCommand)
{
    EXPECT_EQ(windows.dialog(), nullptr);
    logIn("alice", "NNGS");
    ASSERT_NE(windows.dialog(), nullptr);
    // Logging in only prepares the window; the menu command shows it.
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Kelvara Match Record Dialog"));
    EXPECT_TRUE(dialog().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog().isModal());

    link.views().showMatchRecord();
    EXPECT_TRUE(dialog().isVisible());
    link.views().destroySessionWindows();
    EXPECT_EQ(windows.dialog(), nullptr);
}

TEST_F(MatchRecordWindow, HasSevenColumnsAndFourButtons)
{
    logIn("alice", "NNGS");
    QTreeView* list = dialog().list();
    const QStringList titles = {"Against...", "Win", "Loss", "W/R", "L/R", "W/T", "L/T"};
    ASSERT_EQ(list->model()->columnCount(), 7);
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(list->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        // The name column is 95 wide, the six counters 45 each.
        EXPECT_EQ(list->columnWidth(column), column == 0 ? 95 : 45);
    }
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    for (const char* name : {"ok", "cancel", "delete", "stats"})
        EXPECT_NE(button(name), nullptr) << name;
    EXPECT_EQ(button("delete")->text(), QStringLiteral("Delete"));
    EXPECT_EQ(button("stats")->text(), QStringLiteral("Stats"));
}

TEST_F(MatchRecordWindow, AnotherAccountOrServerShowsAnotherFile)
{
    logIn("alice", "NNGS");
    link.views().recordMatchResult(QStringLiteral("bobby"), MatchResult::WonOnScore);
    // Logging in again replaces the rows with those of the other file, which is still empty.
    logIn("alice", "IGS");
    EXPECT_TRUE(names().isEmpty());
    link.views().recordMatchResult(QStringLiteral("carol"), MatchResult::LostOnTime);
    logIn("carol", "NNGS");
    EXPECT_TRUE(names().isEmpty());
    logIn("alice", "NNGS");
    EXPECT_EQ(names(), QStringList{"bobby"});

    // Name, then six counters in column order: Win, Loss, W/R, L/R, W/T, L/T. A win on score
    // raises only Win; a loss on time raises Loss and L/T.
    EXPECT_EQ(onDisk("aliceNNGS.rec"), "bobby\t1\t0\t0\t0\t0\t0\t \r\n");
    EXPECT_EQ(onDisk("aliceIGS.rec"), "carol\t0\t1\t0\t0\t0\t1\t \r\n");
    EXPECT_TRUE(dataFolder().startsWith(folders.data()));
}

TEST_F(MatchRecordWindow, ALoginNameCannotReachAnotherFolder)
{
    logIn("../../x", "IGS");
    link.views().recordMatchResult(QStringLiteral("bobby"), MatchResult::WonOnScore);
    const QStringList files = QDir(dataFolder()).entryList(QDir::Files);
    // Each dot and slash became an underscore: the six characters of ../../ give six, followed by
    // x and the server.
    EXPECT_EQ(files, QStringList{"______xIGS.rec"});
}

TEST_F(MatchRecordWindow, DeleteThenCancelAndDeleteThenOk)
{
    // These lines end in two carriage returns and a line feed. Loading accepts that, and saving
    // writes one carriage return, as the last check shows.
    RecordFolders::write(QDir(dataFolder()).filePath(QStringLiteral("aliceNNGS.rec")),
                         "bobby\t3\t1\t1\t0\t0\t1\t \r\r\nCarol\t10\t2\t0\t2\t0\t0\t \r\r\n");
    logIn("alice", "NNGS");
    link.views().showMatchRecord();
    QTreeView* list = dialog().list();
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_EQ(windows.record()->recordSelected(), 0);

    // Delete takes the row out of the model at once, and the selection passes to the row that
    // moved up.
    button("delete")->click();
    EXPECT_EQ(names(), QStringList{"Carol"});
    EXPECT_EQ(list->currentIndex().row(), 0);
    button("cancel")->click();
    EXPECT_FALSE(dialog().isVisible());
    // Cancel brought bobby back, so the deletion was not final before OK.
    EXPECT_EQ(names(), (QStringList{"bobby", "Carol"}));

    link.views().showMatchRecord();
    // Row 1 is Carol, so only bobby is left when OK writes the file.
    list->setCurrentIndex(list->model()->index(1, 0));
    button("delete")->click();
    button("ok")->click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(onDisk("aliceNNGS.rec"), "bobby\t3\t1\t1\t0\t0\t1\t \r\n");
}

TEST_F(MatchRecordWindow, StatsAsksTheServerForTheSelectedOpponent)
{
    RecordFolders::write(QDir(dataFolder()).filePath(QStringLiteral("aliceNNGS.rec")),
                         "bobby\t3\t1\t1\t0\t0\t1\t \r\n");
    logIn("alice", "NNGS");
    // Column 3 is chosen on purpose: Stats goes by the row, whichever cell is current.
    dialog().list()->setCurrentIndex(dialog().list()->model()->index(0, 3));
    button("stats")->click();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent[0].text, QStringLiteral("stats bobby"));
}

TEST_F(MatchRecordWindow, ASecondClickOnTheWinHeaderReversesTheOrder)
{
    // The wins 3, 10 and 9 tell numeric order from text order, in which 10 would come before 3.
    // The lines stop after Win, which the loader accepts.
    RecordFolders::write(QDir(dataFolder()).filePath(QStringLiteral("aliceNNGS.rec")),
                         "bobby\t3\t \r\nCarol\t10\t \r\ndave\t9\t \r\n");
    logIn("alice", "NNGS");
    link.views().showMatchRecord();
    clickHeader(MatchRecordRow::Win);
    EXPECT_EQ(names(), (QStringList{"bobby", "dave", "Carol"}));
    clickHeader(MatchRecordRow::Win);
    EXPECT_EQ(names(), (QStringList{"Carol", "dave", "bobby"}));
}

TEST_F(MatchRecordWindow, AResultSelectsItsRecord)
{
    RecordFolders::write(QDir(dataFolder()).filePath(QStringLiteral("aliceNNGS.rec")),
                         "bobby\t3\t \r\nCarol\t10\t \r\n");
    logIn("alice", "NNGS");
    link.views().recordMatchResult(QStringLiteral("Carol"), MatchResult::WonOnTime);
    // Carol already stands in row 1, and her new result makes that row current without moving it.
    EXPECT_EQ(dialog().list()->currentIndex().row(), 1);
    EXPECT_TRUE(dialog().list()->selectionModel()->isRowSelected(1, {}));
}

// Each way one of the user's games can end, as the server's lines report it,
// reaches the file.
struct ServerEnd
{
    const char* name;
    // Chooses the log-in name, the expected opponent and the handler for information lines.
    const char* server;
    int code; // 9 information line, 20 score
    const char* text;
    // Name and six counters only; the test appends the tab, blank and line end.
    const char* line; // what the file holds afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row instead
// of the bytes of the struct.
void PrintTo(const ServerEnd& end, std::ostream* out)
{
    *out << end.name;
}

class ServerEnds : public MatchRecordWindow, public testing::WithParamInterface<ServerEnd>
{};

TEST_P(ServerEnds, ReachTheFile)
{
    const ServerEnd& end = GetParam();
    const bool igs = QLatin1String(end.server) == QLatin1String("IGS");
    logIn(igs ? "ashwood" : "alice", end.server);
    // A line such as "ashwood has run out of time." names only the loser. When that is the user,
    // the opponent has to come from here.
    link.record().m_strOpponent = QLatin1String(igs ? "kestrel" : "bobby");
    // One NNGS line gives the loser only as White of game 1; the board supplies bobby and alice.
    GameOneBoard boards(link.views());
    NoPrompter prompter;
    NoSound sound;
    InfoLineInterpreter info(link, prompter, sound);
    ChatLineHandler chat(link, sound);

    const QString text = QLatin1String(end.text);
    // Scores take the same way for both servers; information lines have a handler function for
    // each kind.
    if (end.code == 20)
        chat.HandleScore(text);
    else if (igs)
        info.HandleInfoLineIgs(text);
    else
        info.HandleInfoLineOther(text);

    const QByteArray file = igs ? "ashwoodIGS.rec" : "aliceNNGS.rec";
    EXPECT_EQ(onDisk(file.constData()), QByteArray(end.line) + "\t \r\n");
}

// In LostOnScore the opponent is OmegaGo1, taken from the score line and not from the kestrel set
// beforehand. In WonOnTimeNngs White forfeits, which is bobby, so alice gains a Win and a W/T
// against him.
INSTANTIATE_TEST_SUITE_P(
    SixOutcomes, ServerEnds,
    testing::Values(
        ServerEnd{"WonOnScore", "IGS", 20, "ashwood (W:O): 31.5 to kestrel (B:#): 28.0", "kestrel\t1\t0\t0\t0\t0\t0"},
        ServerEnd{"LostOnScore", "IGS", 20, "OmegaGo1 (W:O):  6.5 to ashwood (B:g):  0.0",
                  "OmegaGo1\t0\t1\t0\t0\t0\t0"},
        ServerEnd{"LostOnScoreNngs", "NNGS", 20, "bobby (W:O): 6.5 to alice (B:#): 3.0", "bobby\t0\t1\t0\t0\t0\t0"},
        ServerEnd{"WonByResignation", "IGS", 9, "kestrel has resigned the game.", "kestrel\t1\t0\t1\t0\t0\t0"},
        ServerEnd{"LostByResignationNngs", "NNGS", 9, "alice has resigned the game.", "bobby\t0\t1\t0\t1\t0\t0"},
        ServerEnd{"WonOnTime", "IGS", 9, "kestrel has run out of time.", "kestrel\t1\t0\t0\t0\t1\t0"},
        ServerEnd{"LostOnTime", "IGS", 9, "ashwood has run out of time.", "kestrel\t0\t1\t0\t0\t0\t1"},
        ServerEnd{"WonOnTimeNngs", "NNGS", 9, "{Game 1: bobby vs alice : White forfeits on time.}",
                  "bobby\t1\t0\t0\t0\t1\t0"}),
    [](const testing::TestParamInfo<ServerEnd>& info) { return info.param.name; });

TEST_F(MatchRecordWindow, FilledFromResults)
{
    RecordFolders::write(QDir(dataFolder()).filePath(QStringLiteral("ashwoodIGS.rec")),
                         "kestrel\t12\t9\t4\t3\t1\t2\t \r\r\n"
                         "OmegaGo1\t0\t5\t0\t1\t0\t0\t \r\r\n"
                         "Soothie\t7\t7\t2\t2\t0\t1\t \r\r\n");
    logIn("ashwood", "IGS");
    // Set anew before each information line, since those lines name only one player.
    link.record().m_strOpponent = QStringLiteral("kestrel");
    NoPrompter prompter;
    NoSound sound;
    InfoLineInterpreter info(link, prompter, sound);
    ChatLineHandler chat(link, sound);
    chat.HandleScore(QStringLiteral("ashwood (W:O): 31.5 to kestrel (B:#): 28.0"));
    link.record().m_strOpponent = QStringLiteral("Soothie");
    info.HandleInfoLineIgs(QStringLiteral("Soothie has resigned the game."));
    link.record().m_strOpponent = QStringLiteral("yfh2");
    info.HandleInfoLineIgs(QStringLiteral("ashwood has run out of time."));
    // The opponent set is still yfh2, but a score line names both players, so the loss by 1.0 to
    // 1.5 goes to jl.
    chat.HandleScore(QStringLiteral("jl (W:O):  1.5 to ashwood (B:#):  1.0"));

    link.views().showMatchRecord();
    // New opponents go to the top, the latest first. Soothie and kestrel were in the file and keep
    // their places.
    EXPECT_EQ(names(), (QStringList{"jl", "yfh2", "kestrel", "OmegaGo1", "Soothie"}));
    saveScreenshot(dialog().grab().toImage(), QStringLiteral("match-record"));
}

} // namespace
} // namespace kel
