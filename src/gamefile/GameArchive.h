#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kel {

class BoardModel;
class BoardRegistry;
class Profile;

// The settings of the kept games, as the profile holds them.
struct GameRecordSettings
{
    bool keepOwnGames = true;
    bool keepObservedGames = false;
    QString folder; // empty: GameArchive::defaultFolder()

    static GameRecordSettings read(const Profile& profile);
    void write(Profile& profile) const;
    // The folder the files go to.
    QString effectiveFolder() const;
};

// Keeps every game of the user's own, on the server and local, as an SGF
// file of its own once it ends (a result, a resignation, a loss on time, an
// adjournment: whatever ends the game on its board), and, when the settings
// ask for it, the observed games too. The files go to the folder of the
// settings, by default "games" in the program's data location, named by
// the day, the players and the game number, never over another file. A game
// written while it was still going on (the link dropped) is written again
// to the same file when it ends, so one game leaves one file; a game end
// announced twice writes nothing new.
class GameArchive : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRecentCount = 20;

    GameArchive(BoardRegistry& boards, Profile& profile, QObject* parent = nullptr);

    // "games" in the program's data location.
    static QString defaultFolder();
    QString folder() const;
    // The newest files of the folder first, at most kRecentCount.
    QStringList recentGames() const;
    // The user's server games still going on are written as they stand.
    void keepUnfinishedGames();

    // "2026-12-19 white-black 12.sgf"; characters a file name should not
    // carry become "_".
    static QString fileNameFor(const QDate& day, const QString& white, const QString& black,
                               int game);

signals:
    void gameKept(const QString& path);

private:
    // What the archive knows of one board's game.
    struct Tracked
    {
        int game = 0;
        int kind = 0;
        QString kibitz;     // the board's kibitz area, as its window shows it
        QString path;       // the file this game was written to
        QByteArray written; // what was written there last
    };

    void track(BoardModel& board);
    void carriedChanged(BoardModel& board);
    bool keeps(int game, int kind) const;
    void write(const BoardModel& board, Tracked& tracked);
    // A name no file has yet (the board may have left its game number already).
    QString freePath(const BoardModel& board, int game) const;

    BoardRegistry& m_boards;
    Profile& m_profile;
    QHash<const BoardModel*, Tracked> m_tracked;
};

} // namespace kel
