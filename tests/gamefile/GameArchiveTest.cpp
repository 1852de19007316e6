// Games kept by themselves when they end: one file for each game, whatever
// ends it, with the result the board found, never over another file.
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/FakeBoardHost.h"
#include "common/BoardKind.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"
#include "gamefile/GameArchive.h"
#include "gamefile/SgfReader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

// Plays games by feeding server texts to a board registry and checks which files the archive
// leaves in a temporary folder. Game lines go in through ToBoardGame, the words that carry the
// result through ToBoardChat, and CloseBoardGame ends the game, in that order, since the result
// must be known when the file is written. The archive is built on the registry and the profile,
// and the cases seldom call it directly: mostly for a dropped link, the recent games and the file
// name.
struct Archive
{
    Archive()
    {
        // The profile is the process's: every case starts from the defaults.
        profile.write(settings::records::Folder, folder.path());
        // Without this, a case that turns observed games on or own games off would change what
        // later cases find.
        profile.write(settings::records::KeepOwnGames, settings::records::KeepOwnGames.key.defaultValue);
        profile.write(settings::records::KeepObservedGames, settings::records::KeepObservedGames.key.defaultValue);
        // The same name as White in playOwnGame, which makes that game the user's own; the
        // observed game has two other players.
        document.serverLink.record().m_strUserId = QStringLiteral("ashwood");
    }

    // ashwood (White) against kestrel as game 87, two moves.
    void playOwnGame(int game = 87)
    {
        // The first line names the players, and the moves that follow are numbered from 0, so a
        // case that plays on continues with 2.
        boards.ToBoardGame(game, QStringLiteral("I: ashwood (0 600 -1) vs kestrel (0 600 -1)"));
        boards.ToBoardGame(game, QStringLiteral("0(B): F5"));
        boards.ToBoardGame(game, QStringLiteral("1(W): D5"));
    }
    // Looks at the disk anew on each call and gives bare file names, which resultOf joins to the
    // folder again.
    QStringList files() const { return QDir(folder.path()).entryList({QStringLiteral("*.sgf")}, QDir::Files); }
    QString resultOf(const QString& file) const
    {
        return readSgfFile(QDir(folder.path()).filePath(file), QByteArray()).game.result;
    }

    // Members are built from top to bottom and destroyed in reverse, so the archive goes before
    // the registry and profile it refers to, and the folder is removed last. The archive also
    // exists before the constructor body writes the settings.
    QTemporaryDir folder;
    Profile profile;
    test::FakeBoardHost document;
    BoardRegistry boards{document.serverLink, document};
    GameArchive archive{boards, profile};
};

struct GameEnd
{
    const char* name;
    int game;           // the number the announcement goes to
    const char* chat;   // what the board's chat area is given first ("" none)
    const char* result; // the result the file holds
};

// The texts the information-line interpreters hand to the own game's board.
const GameEnd gameEnds[] = {
    {"score", 87, " {Game 87: ashwood vs kestrel : W 31.5 B 28.0}\r\n", "W+3.5"},
    {"resignation", GameNumber::OwnGame, " kestrel has resigned the game.\r\n", "W+Resign"},
    {"time", GameNumber::OwnGame, " kestrel has run out of time.\r\n", "W+Time"},
    {"adjournment", 87, " Game 87: ashwood vs kestrel : has adjourned.\r\n", ""},
};

// Adds nothing to the base; it gives the parameterized cases their suite name and parameter type.
class EachGameEnd : public ::testing::TestWithParam<GameEnd>
{};

// Each row must give exactly one file, although the end is announced twice. For the score row,
// White's 31.5 less Black's 28.0 gives W+3.5; an adjourned game is kept too, with an empty result.
TEST_P(EachGameEnd, WritesOneFileWithItsResult)
{
    const GameEnd& end = GetParam();
    Archive a;
    a.playOwnGame();
    a.boards.ToBoardChat(end.game, QString::fromUtf8(end.chat));
    a.boards.CloseBoardGame(end.game, false);
    // The same end told again (an information line and a shout).
    a.boards.ToBoardChat(87, QString::fromUtf8(end.chat));
    // Always by number 87, even where the first announcement used OwnGame: both must lead to the
    // same finished game and not to a second file.
    a.boards.CloseBoardGame(87, false);

    const QStringList files = a.files();
    ASSERT_EQ(files.size(), 1);
    // Only the end of the name is compared, because it begins with the day's date.
    EXPECT_TRUE(files.first().endsWith(QStringLiteral(" ashwood-kestrel 87.sgf"))) << files.first().toStdString();
    EXPECT_EQ(a.resultOf(files.first()), QString::fromUtf8(end.result));
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(GameArchive, EachGameEnd, ::testing::ValuesIn(gameEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameArchive, ADroppedLinkKeepsTheGameAndItsEndRewritesThatFile)
{
    Archive a;
    a.playOwnGame();
    // The game is still open here, so the file holds two moves and no result.
    a.archive.keepUnfinishedGames(); // the link dropped
    ASSERT_EQ(a.files().size(), 1);
    EXPECT_EQ(a.resultOf(a.files().first()), QString());

    a.boards.ToBoardGame(87, QStringLiteral("2(B): F3"));
    a.boards.ToBoardChat(GameNumber::OwnGame, QStringLiteral(" kestrel has resigned the game.\r\n"));
    a.boards.CloseBoardGame(GameNumber::OwnGame, false);
    // Still one file: the finished game took the place of the unfinished one, where a new game of
    // the same name would get its own file.
    ASSERT_EQ(a.files().size(), 1);
    EXPECT_EQ(a.resultOf(a.files().first()), QStringLiteral("W+Resign"));
}

TEST(GameArchive, TwoGamesOfTheSamePlayersAndNumberOnOneDayGetTwoFiles)
{
    Archive a;
    for (int round = 0; round < 2; ++round) {
        a.playOwnGame();
        a.boards.ToBoardChat(GameNumber::OwnGame, QStringLiteral(" kestrel has resigned the game.\r\n"));
        a.boards.CloseBoardGame(GameNumber::OwnGame, false);
        // Clears the finished game from board 0, so that the next round's game 87 is a new one.
        a.boards.recycle(0);
    }
    const QStringList files = a.files();
    // Date, players and number are the same in both rounds, so the second file needs a different
    // name to leave the first alone.
    ASSERT_EQ(files.size(), 2) << files.join('|').toStdString();
    EXPECT_EQ(a.archive.recentGames().size(), 2);
}

TEST(GameArchive, ObservedGamesAreKeptOnlyWhenAsked)
{
    Archive a;
    const auto observeOne = [&a] {
        a.boards.ToBoardGame(131, QStringLiteral("I: sorano (0 600 -1) vs mabuchi (0 600 -1)"));
        a.boards.ToBoardGame(131, QStringLiteral("0(B): Q16"));
        a.boards.CloseBoardGame(131, false);
        a.boards.recycle(0);
    };
    observeOne();
    EXPECT_TRUE(a.files().isEmpty());
    // Written after the archive was made, so the setting has to take effect on a live archive.
    a.profile.write(settings::records::KeepObservedGames, 1);
    observeOne();
    EXPECT_EQ(a.files().size(), 1);
    a.profile.write(settings::records::KeepOwnGames, 0);
    a.playOwnGame(88);
    a.boards.CloseBoardGame(GameNumber::OwnGame, false);
    // The one file is still the observed game's: own games are now off, and the two switches work
    // separately.
    EXPECT_EQ(a.files().size(), 1);
}

TEST(GameArchive, FileNamesCarryNoPathCharacters)
{
    // The slash becomes an underscore and the empty name "unknown". The function gives the name
    // without folder or ending.
    EXPECT_EQ(GameArchive::fileNameFor(QDate(2026, 12, 19), QStringLiteral("a/b"), QStringLiteral(""), 7),
              QStringLiteral("2026-12-19 a_b-unknown 7"));
}

} // namespace
} // namespace kel
