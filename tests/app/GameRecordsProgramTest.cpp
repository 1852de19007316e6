// The whole program keeping games as files: real NNGS games played to it
// to their ends, a local game against the engine, File → "Recent Games" and
// Option → "Game Records...". It leaves pictures of the open menu and of the
// dialog as recent-games-menu.png and game-records-dialog.png.
#include "ModalAnswerer.h"
#include "ProgramSession.h"
#include "app/MainFrame.h"
#include "app/RecentGamesMenu.h"
#include "app/ReconnectBar.h"
#include "app/SessionKeeper.h"
#include "board/BoardDlg.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "board/LocalPlayDlg.h"
#include "commands/CommandTable.h"
#include "common/BoardKind.h"
#include "gamefile/GameArchive.h"
#include "gamefile/GameRecordsDlg.h"
#include "gamefile/SgfReader.h"
#include "server/Reconnector.h"
#include "support/TestOutput.h"

#include <zelko98.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using kel::Command;
using kel::test::ModalAnswerer;
using kel::test::outputFile;

// QDir returns bare names here, sorted by name, so callers join one to the folder before reading
// it. A folder without games gives an empty list, which is how the tests see that nothing was
// kept.
QStringList sgfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.sgf")}, QDir::Files);
}

// The moves and passes of a record, in order ("B 2 15", "W pass"); the
// entry that holds the stones removed in scoring is no move.
QStringList movesOf(const kel::MoveRecord& record)
{
    QStringList moves;
    for (int i = 0; i < record.moveCount(); ++i) {
        // An entry for a pass carries kPass as its colour, in place of a player's, so it becomes
        // just "pass". An entry that is neither a pass nor a stone adds nothing to the list.
        const MoveEntry& entry = *record.entry(i);
        if (entry.colour == kel::kPass)
            moves << QStringLiteral("pass");
        else if (entry.isStone())
            moves << QStringLiteral("%1 %2 %3").arg(entry.colour == kel::kBlack ? 'B' : 'W').arg(entry.x).arg(entry.y);
    }
    return moves;
}

// The game the file holds is the one the board holds.
void expectSameGame(const kel::FileGame& read, const kel::BoardModel& board)
{
    EXPECT_EQ(read.white, board.whiteName());
    EXPECT_EQ(read.black, board.blackName());
    // The file's game is replayed into a fresh record, so both sides of the comparison are read by
    // the same movesOf().
    kel::MoveRecord replayed;
    kel::replayFileGame(read, replayed);
    EXPECT_EQ(replayed.boardSize(), board.record().boardSize());
    EXPECT_EQ(movesOf(replayed), movesOf(board.record()));
    // Two empty lists would also be equal. This makes sure that there were moves to compare.
    EXPECT_FALSE(movesOf(replayed).isEmpty());
}

// The first board with exactly these two names, colours included, or null while there is none.
// Tests that dereference the result directly have first waited until the board exists.
kel::BoardModel* boardOf(kel::BoardRegistry& boards, const QString& white, const QString& black)
{
    for (int i = 0; i < boards.count(); ++i) {
        kel::BoardModel& board = boards.board(i);
        if (board.whiteName() == white && board.blackName() == black)
            return &board;
    }
    return nullptr;
}

// ---- real NNGS games played to the program, to their ends ------------------

struct NngsGame
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    const char* log;     // in tests/data/server/nngs
    const char* account; // the log's account; registered ones answer a password
    bool registered;
    const char* white;
    const char* black;
    bool keepObserved;  // the setting "Keep Observed Games"
    // With 0 the test ends after counting the files, and `result` is not looked at.
    int files;          // the games kept
    const char* result; // the file's RE
};

// One scored game appears as seen by a player, by a watcher and by a third account. The two
// watcher rows replay the same log and differ in `keepObserved`, so the setting alone decides
// between no file and one.
const NngsGame nngsGames[] = {
    {"scored", "07-game-scored.A-alice.log", "alice", true, "bobby", "alice", false, 1, "W+3.5"},
    {"resignation", "08-game-resign.B-bobby.log", "bobby", true, "alice", "bobby", false, 1, "B+Resign"},
    {"time", "09-game-timeloss.A-alice.log", "alice", true, "bobby", "alice", false, 1, "B+Time"},
    {"opponentDropped", "10-game-disconnect.A-alice.log", "alice", true, "bobby", "alice", false, 1, ""},
    {"adjournment", "11-game-adjourn.A-alice.log", "alice", true, "bobby", "alice", false, 1, ""},
    {"observed", "07-game-scored.D-watcher.log", "watcher", false, "bobby", "alice", false, 0, ""},
    {"observedKept", "07-game-scored.D-watcher.log", "watcher", false, "bobby", "alice", true, 1, "W+3.5"},
    // The end comes twice: in the board display and as a shout.
    {"observedEndShoutedToo", "07-game-scored.C-carol.log", "carol", true, "bobby", "alice", true, 1, "W+3.5"},
};

// The program logged in on start-up to a peer that plays an NNGS capture:
// the server's bytes as they came, the log-in lines awaited, the lines the
// person typed in the capture (moves, commands) left out, up to "quit".
struct NngsProgram
{
    explicit NngsProgram(const NngsGame& game)
    {
        kel::test::prepareLoginProfile(program.peer, QStringLiteral("NNGS"), QLatin1String(game.account));
        // A registered account types its name and a password. An unregistered one types its name
        // alone, so the next line it typed already belongs to the play.
        const int loginLines = game.registered ? 2 : 1;
        int awaited = 0;
        const QList<kel::test::TranscriptStep> steps =
            kel::test::parseCaptureLog(kel::test::readData(QStringLiteral("server/nngs/") + QLatin1String(game.log)));
        // The steps are scripted in the order of the capture, so what the server sent before a
        // log-in line goes out before that line is awaited. For "alice", the first two typed lines
        // are awaited and the later ones are passed over.
        for (const kel::test::TranscriptStep& step : steps) {
            if (step.kind == kel::test::TranscriptStep::ServerBytes) {
                program.peer.send(step.bytes);
            } else if (awaited < loginLines) {
                // The account's name, then a password: whatever the log-in dialog was given.
                program.peer.expect(awaited++ == 0 ? step.bytes : QByteArray());
            } else if (step.bytes == "quit") {
                // Nothing from here on is scripted, the server's answer to "quit" included.
                break;
            }
        }
        // Written before the test calls startLoggedIn(), so the program already finds the folder
        // and the setting when the first game arrives.
        kel::Profile profile;
        profile.write(kel::settings::records::Folder, folder.path());
        profile.write(kel::settings::records::KeepObservedGames, game.keepObserved ? 1 : 0);
    }

    // Declared before the program and therefore destroyed after it: the folder still exists while
    // the program shuts down.
    QTemporaryDir folder;
    kel::test::LoggedInProgram program;
    // A reference into `program`, so it must stay declared below it.
    CKelApp& app = program.app;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it, a failure would
// show the raw bytes of the struct.
void PrintTo(const NngsGame& game, std::ostream* out)
{
    *out << game.name;
}

class NngsGameEnd : public ::testing::TestWithParam<NngsGame>
{};

// Plays one row of the table through the log-in and the game, waits for the end on the board, then
// compares the file with that board.
TEST_P(NngsGameEnd, KeepsOneFileForTheGameWithItsResult)
{
    const NngsGame& game = GetParam();
    NngsProgram nngs(game);
    ASSERT_TRUE(nngs.folder.isValid());
    ASSERT_TRUE(startLoggedIn(nngs.app, nngs.program.peer, nngs.program.answerer))
        << nngs.program.peer.error().toStdString();
    kel::BoardRegistry& boards = nngs.app.boards();
    const QString white = QLatin1String(game.white);
    const QString black = QLatin1String(game.black);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // There is no board until the server has announced the game, hence the null check. The
            // board stays when the game ends and just stops carrying it, so its record can still
            // be compared below.
            const kel::BoardModel* board = boardOf(boards, white, black);
            return board && !board->carriesServerGame();
        },
        5000))
        << "the game did not end on its board";

    const QStringList files = sgfFiles(nngs.folder.path());
    ASSERT_EQ(files.size(), game.files) << files.join('|').toStdString();
    if (game.files == 0)
        return;
    // For the first row the name must end in " bobby-alice 1.sgf": White, Black, then a number.
    // What stands before that is left open.
    EXPECT_TRUE(files.first().endsWith(QStringLiteral(" %1-%2 1.sgf").arg(white, black)))
        << files.first().toStdString();
    const kel::SgfReadResult read = kel::readSgfFile(QDir(nngs.folder.path()).filePath(files.first()), QByteArray());
    // A refused file has no game worth comparing, so the test stops here with the reader's reason.
    ASSERT_FALSE(read.isRefused()) << read.refusal.toStdString();
    EXPECT_EQ(read.game.result, QLatin1String(game.result));
    expectSameGame(read.game, *boardOf(boards, white, black));
}

// The lambda turns the row's name into the test's suffix, as in
// "KeepsOneFileForTheGameWithItsResult/scored", so one game can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(GameRecordsProgram, NngsGameEnd, ::testing::ValuesIn(nngsGames),
                         [](const auto& param) { return std::string(param.param.name); });

// The player's own link drops three moves into the game: the game is kept
// as it stands, and giving up the reconnecting writes no second file.
TEST(GameRecordsProgram, AnNngsGameWhoseLinkDropsIsKeptOnce)
{
    // Built here and not in the table, because this test goes on after the capture. The last two
    // fields are not read: the count and the result are checked by hand below.
    const NngsGame game{
        "ownLinkDropped", "10-game-disconnect.B-bobby.log", "bobby", true, "bobby", "alice", false, 1, ""};
    NngsProgram nngs(game);
    ASSERT_TRUE(startLoggedIn(nngs.app, nngs.program.peer, nngs.program.answerer))
        << nngs.program.peer.error().toStdString();
    kel::BoardRegistry& boards = nngs.app.boards();
    // The link may be cut only once all three moves are on the board, else the kept file would
    // hold fewer.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const kel::BoardModel* board = boardOf(boards, QStringLiteral("bobby"), QStringLiteral("alice"));
            return board && board->record().moveCount() == 3;
        },
        5000));
    kel::SessionKeeper& keeper = nngs.app.sessionKeeper();
    // Set before the link is cut, so that the pause is already long when the reconnector first
    // uses it.
    keeper.reconnector().setPauseScale(1000.0); // no attempt while the test looks
    nngs.program.peer.closeConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.bar().isVisible(); }, 5000));

    // The reference is used again after the click below, so the board must outlive the end of the
    // reconnecting.
    const kel::BoardModel& board = *boardOf(boards, QStringLiteral("bobby"), QStringLiteral("alice"));
    EXPECT_TRUE(board.carriesServerGame()); // off line, not released
    EXPECT_EQ(board.runningClock(), 0);     // and standing still
    const QStringList files = sgfFiles(nngs.folder.path());
    ASSERT_EQ(files.size(), 1);
    const QString path = QDir(nngs.folder.path()).filePath(files.first());
    const kel::SgfReadResult read = kel::readSgfFile(path, QByteArray());
    EXPECT_EQ(read.game.result, QString());
    expectSameGame(read.game, board);

    // The click takes effect before it returns, so the board and the folder are checked without
    // waiting.
    keeper.bar().stayOfflineButton()->click();
    EXPECT_FALSE(board.carriesServerGame());
    // The same names as before the click: no file was added, and the first was not renamed.
    EXPECT_EQ(sgfFiles(nngs.folder.path()), files);
}

// ---- a local game ------------------------------------------------------------

TEST(GameRecordsProgram, AFinishedLocalGameIsKeptAndReadsBackEqual)
{
    kel::test::clearProfile();
    QTemporaryDir folder;
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    // Written after the start, through the program's own profile, so the folder has to be looked
    // up when the game is kept and not just at start-up.
    app.profile().write(kel::settings::records::Folder, folder.path());
    zelkoSeed(5);
    {
        // The answerer must exist before the command is triggered, because trigger() does not
        // return until the dialog is closed. The braces end it before the next modal window needs
        // other answers.
        ModalAnswerer answerer([](QWidget* modal) {
            auto* dialog = qobject_cast<CLocalPlayDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QComboBox*>(QStringLiteral("colour"))->setCurrentIndex(1); // Black
            dialog->findChild<QComboBox*>(QStringLiteral("size"))->setCurrentIndex(5);   // 9x9
            dialog->accept();
        });
        app.frame().commands().action(Command::LocalPlay)->trigger();
    }
    auto* view = qobject_cast<CBordView*>(app.frame().boardTabPane());
    ASSERT_NE(view, nullptr);
    kel::BoardModel& board = *view->currentBoard();
    ASSERT_EQ(board.kind(), kel::BoardKind::Local);
    CBoardDlg& window = *view->currentBoardWindow();
    // The size must be the one chosen in the dialog, or the click would land on another point.
    // Points count from 0, so {4, 4} is the middle of a 9x9 board.
    const kel::BoardGeometry geometry(window.boardRect(), 9);
    QTest::mouseClick(&window, Qt::LeftButton, {}, geometry.cellRect({4, 4}).center());
    // The user has Black and moves first, so the click needs no wait. When it is the user's turn
    // again, the record holds two entries: the user's stone and the engine's reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.isUserToMove(); }, 5000));
    ASSERT_EQ(board.record().moveCount(), 2);
    EXPECT_TRUE(sgfFiles(folder.path()).isEmpty()); // nothing before the end

    {
        // Resigning asks for confirmation first, and the game ends on "Yes".
        ModalAnswerer answerer([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Yes)->click();
        });
        view->runCommand(kel::BoardMenuCommand::LocalResign);
    }
    // A finished local game stays on its board as a scratch board, which still holds the record
    // and the result compared below.
    ASSERT_EQ(board.kind(), kel::BoardKind::Scratch);
    const QStringList files = sgfFiles(folder.path());
    ASSERT_EQ(files.size(), 1) << files.join('|').toStdString();
    // White's name comes first, as in the files of server games. The user took Black, so the
    // engine's name leads.
    EXPECT_TRUE(files.first().endsWith(QStringLiteral(" ambrix-me 1001.sgf"))) << files.first().toStdString();
    const kel::SgfReadResult read = kel::readSgfFile(QDir(folder.path()).filePath(files.first()), QByteArray());
    ASSERT_FALSE(read.isRefused());
    EXPECT_EQ(read.game.boardSize, 9);
    // The answerer above set just the colour and the size, so this is the komi that the dialog
    // proposes.
    EXPECT_DOUBLE_EQ(read.game.komi, 5.5);
    EXPECT_EQ(read.game.result, board.result());
    expectSameGame(read.game, board);
}

// ---- File → "Recent Games" and Option → "Game Records..." --------------------

struct KeptGamesWindows : ::testing::Test
{
    // The members are built before this runs, but the program starts in InitInstance(), after the
    // profile is emptied. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        kel::test::clearProfile();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
        app.profile().write(kel::settings::records::Folder, folder.path());
    }

    // A copy of a small game, last modified `minutesAgo` minutes ago.
    QString keepGame(const QString& stem, int minutesAgo) const
    {
        // The stem must be new to the folder, since QFile::copy() does not overwrite. The checks
        // are EXPECTs because an ASSERT cannot be used in a function that returns a value.
        const QString path = QDir(folder.path()).filePath(stem + QStringLiteral(".sgf"));
        EXPECT_TRUE(QFile::copy(kel::test::dataPath(QStringLiteral("gamefile/nine-moves.sgf")), path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // The time can be set on an open file only. A negative `minutesAgo` lies ahead: -1 gives
        // 60 seconds from now, newer than any copy stamped with the present.
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
        return path;
    }

    QMenu* fileMenu() const { return app.frame().menuBar()->actions().first()->menu(); }
    kel::RecentGamesMenu& menu() const { return app.sessionKeeper().recentGames(); }
    QStringList entries() const
    {
        // The menu fills itself when it is about to show. Sending the signal by hand refreshes the
        // entries without opening a window.
        emit menu().aboutToShow();
        QStringList texts;
        for (const QAction* action : menu().actions())
            texts << action->text();
        return texts;
    }

    // Outlives `app`, which is declared after it and so destroyed first.
    QTemporaryDir folder;
    CKelApp app;
};

TEST_F(KeptGamesWindows, TheMenuFollowsOpenFileAndSaysWhenNothingIsKept)
{
    const QList<QAction*> items = fileMenu()->actions();
    // indexOf() gives -1 for a missing action. The two ASSERTs keep items[open + 1] inside the
    // list.
    const qsizetype open = items.indexOf(app.frame().commands().action(Command::OpenFile));
    ASSERT_GE(open, 0);
    ASSERT_LT(open + 1, items.size());
    EXPECT_EQ(items[open + 1], menu().menuAction());
    EXPECT_EQ(menu().title(), QStringLiteral("Recent &Games"));

    EXPECT_EQ(entries(), QStringList{QStringLiteral("No games kept yet")});
    // The line is a notice and not a game, so it must not be clickable.
    EXPECT_FALSE(menu().actions().first()->isEnabled());
}

TEST_F(KeptGamesWindows, ListsTheNewestTwentyFirstAndOpensOneAsAFileBoard)
{
    QStringList newestFirst;
    // The copy numbered i + 1 is i minutes old, so the list grows from newest to oldest. Sorting
    // by name would give another order, with "10" before "2", so the menu has to go by the file
    // time.
    for (int i = 0; i < 25; ++i)
        newestFirst
            << QFileInfo(keepGame(QStringLiteral("2026-12-19 white-black %1").arg(i + 1), i)).completeBaseName();
    newestFirst = newestFirst.first(kel::GameArchive::kRecentCount);
    EXPECT_EQ(entries(), newestFirst);

    // A game kept now comes first.
    const QString newest = keepGame(QStringLiteral("2026-12-19 white-black 99"), -1);
    // The new game pushes the oldest entry out, and the length stays at kRecentCount.
    const QStringList shown = entries();
    ASSERT_EQ(shown.size(), kel::GameArchive::kRecentCount);
    EXPECT_EQ(shown.first(), QStringLiteral("2026-12-19 white-black 99"));
    // The text shows the name without folder or ending, and the tool tip holds the whole path.
    EXPECT_EQ(menu().actions().first()->toolTip(), newest);

    app.frame().resize(900, 640);
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu().popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu()));
    EXPECT_TRUE(menu().grab().save(outputFile("recent-games-menu.png")));
    menu().hide();

    menu().actions().first()->trigger();
    auto* view = qobject_cast<CBordView*>(app.frame().boardTabPane());
    ASSERT_NE(view, nullptr);
    const kel::BoardModel& board = *view->currentBoard();
    EXPECT_EQ(board.kind(), kel::BoardKind::File);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which gives one file two spellings.
    EXPECT_EQ(QFileInfo(board.fileName()).canonicalFilePath(), QFileInfo(newest).canonicalFilePath());
    EXPECT_EQ(board.record().moveCount(), 9);
}

TEST_F(KeptGamesWindows, GameRecordsSetsWhatIsKeptAndWhere)
{
    QAction* command = app.frame().commands().action(Command::GameRecords);
    EXPECT_EQ(command->text(), QStringLiteral("&Game Records..."));
    app.frame().commands().updateStates();
    ASSERT_TRUE(command->isEnabled());

    // Lies inside the temporary folder, so it is removed together with it.
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    QStringList opened;
    {
        // Two answerers are nested here. The outer one handles the settings dialog, and inside it
        // a second one takes the folder dialog that "Browse..." opens, before the outer dialog is
        // accepted.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<kel::GameRecordsDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->text(), folder.path());
            dialog->findChild<QCheckBox*>(QStringLiteral("keepObservedGames"))->setChecked(true);
            // "Browse..." picks the folder in the folder dialog.
            ModalAnswerer picker([&](QWidget* inner) {
                auto* files = qobject_cast<QFileDialog*>(inner);
                ASSERT_NE(files, nullptr);
                EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
                files->setDirectory(chosen);
                // accept() is protected in QFileDialog and public in QDialog. The call is virtual,
                // so it still runs the file dialog's own version.
                static_cast<QDialog*>(files)->accept(); // QFileDialog::accept, as OK does
            });
            dialog->findChild<QPushButton*>(QStringLiteral("browse"))->click();
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->text(), chosen);
            // Replaces the opener before the button is clicked, so the path is noted here and no
            // file manager starts.
            dialog->setFolderOpener([&](const QString& path) { opened << path; });
            dialog->findChild<QPushButton*>(QStringLiteral("openFolder"))->click();
            dialog->adjustSize();
            EXPECT_TRUE(dialog->grab().save(outputFile("game-records-dialog.png")));
            dialog->accept();
        });
        command->trigger();
    }
    // The button opened the folder shown in the dialog, although the dialog had not been accepted
    // yet.
    EXPECT_EQ(opened, QStringList{chosen});
    // Read from the profile again, so this shows what was saved. `keepOwnGames` was not touched in
    // the dialog and is on by default.
    const kel::GameRecordSettings settings = kel::GameRecordSettings::read(app.profile());
    EXPECT_TRUE(settings.keepOwnGames);
    EXPECT_TRUE(settings.keepObservedGames);
    EXPECT_EQ(settings.folder, chosen);
    // The running archive has moved to the new folder too, without a restart.
    EXPECT_EQ(app.sessionKeeper().archive().folder(), chosen);
}

} // namespace
