/*
 * Follows the registry's boards through their signals and holds one Tracked entry per board: the
 * last known game number and kind, the gathered kibitz, and the file last written. When a board's
 * number changes, carriedChanged compares the new state with that entry and writes the game that
 * ended; keepUnfinishedGames sends running games through the same write. The settings are read
 * from the profile at each use, so a change counts from the next decision on.
 */
#include "gamefile/GameArchive.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "common/BoardKind.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"
#include "common/ServerLink.h"
#include "common/WholeFileWrite.h"
#include "gamefile/SaveNames.h"
#include "gamefile/SgfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kel {

namespace keys = settings::records;

namespace {

QString fileNamePart(const QString& text)
{
    QString part;
    // Letters of other alphabets stay as they are; "a/b c" becomes "a_b_c", and an empty name
    // becomes "unknown".
    for (const QChar c : text)
        part += (c.isLetterOrNumber() || c == u'-' || c == u'.') ? c : QChar(u'_');
    return part.isEmpty() ? QStringLiteral("unknown") : part;
}

} // namespace

GameArchive::GameArchive(BoardRegistry& boards, Profile& profile, QObject* parent)
    : QObject(parent), m_boards(boards), m_profile(profile)
{
    // Boards already in the registry are tracked here; later ones come in through boardAdded.
    for (int i = 0; i < boards.count(); ++i)
        track(boards.board(i));
    connect(&boards, &BoardRegistry::boardAdded, this,
            [this](int index) { track(m_boards.board(index)); });
}

GameRecordSettings GameRecordSettings::read(const Profile& profile)
{
    // The values are matched to the struct's members by position, so the two flags must keep the
    // order of their declaration.
    return {profile.read(keys::KeepOwnGames) != 0, profile.read(keys::KeepObservedGames) != 0,
            profile.read(keys::Folder)};
}

void GameRecordSettings::write(Profile& profile) const
{
    profile.write(keys::KeepOwnGames, keepOwnGames ? 1 : 0);
    profile.write(keys::KeepObservedGames, keepObservedGames ? 1 : 0);
    profile.write(keys::Folder, folder);
}

QString GameRecordSettings::effectiveFolder() const
{
    return folder.isEmpty() ? GameArchive::defaultFolder() : folder;
}

QString GameArchive::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("games"));
}

QString GameArchive::folder() const
{
    return GameRecordSettings::read(m_profile).effectiveFolder();
}

QStringList GameArchive::recentGames() const
{
    const QDir dir(folder());
    QStringList paths;
    // The sort by time puts the newest file first, so stopping at kRecentCount leaves out the
    // oldest ones.
    const QFileInfoList files =
        dir.entryInfoList({QLatin1Char('*') + SaveNames::extension()}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        if (paths.size() == kRecentCount)
            break;
        paths.append(file.filePath());
    }
    return paths;
}

QString GameArchive::fileNameFor(const QDate& day, const QString& white, const QString& black,
                                 int game)
{
    // The ISO date in front makes the names sort by day.
    return day.toString(Qt::ISODate) + u' ' + fileNamePart(white) + u'-' + fileNamePart(black) +
           u' ' + QString::number(game);
}

void GameArchive::track(BoardModel& board)
{
    Tracked& tracked = m_tracked[&board];
    tracked.game = board.gameNumber();
    tracked.kind = board.kind();
    // The handlers look the entry up by board each time, because a reference into a QHash may not
    // outlast a later insertion.
    connect(&board, &BoardModel::carriedChanged, this, [this, &board] { carriedChanged(board); });
    connect(&board, &BoardModel::kibitzAppended, this, [this, &board](const QString& text) {
        QString plain = text;
        plain.remove(u'\r');
        m_tracked[&board].kibitz += plain;
    });
    connect(&board, &BoardModel::kibitzCleared, this,
            [this, &board] { m_tracked[&board].kibitz.clear(); });
}

bool GameArchive::keeps(int game, int kind) const
{
    if (game < 1)
        return false;
    const GameRecordSettings settings = GameRecordSettings::read(m_profile);
    if (kind == BoardKind::OwnGame || kind == BoardKind::Local)
        return settings.keepOwnGames;
    if (kind == BoardKind::Observed)
        return settings.keepObservedGames;
    return false;
}

// The board's game number or kind changed: when it carried a kept game
// before, that game has ended (the record is still the board's).
void GameArchive::carriedChanged(BoardModel& board)
{
    Tracked& tracked = m_tracked[&board];
    const int game = board.gameNumber();
    // The entry still holds the old number and kind here, so the test and a new file's name belong
    // to the game that ended. Going from 12 to 0 writes game 12; going from 12 to 15 writes game
    // 12 and then starts afresh for 15. A change of kind alone writes nothing.
    if (keeps(tracked.game, tracked.kind) && game != tracked.game)
        write(board, tracked);
    // Another game begins on the board: it gets a file of its own.
    if (game != tracked.game && game >= 1) {
        // A path left in place would send the new game over the previous game's file.
        tracked.path.clear();
        tracked.written.clear();
    }
    tracked.game = game;
    tracked.kind = board.kind();
}

void GameArchive::keepUnfinishedGames()
{
    for (auto it = m_tracked.begin(); it != m_tracked.end(); ++it) {
        const BoardModel& board = *it.key();
        // The entry's number and kind are left alone, so carriedChanged still notices when this
        // game ends.
        if (board.carriesServerGame() && keeps(board.gameNumber(), board.kind()))
            write(board, it.value());
    }
}

void GameArchive::write(const BoardModel& board, Tracked& tracked)
{
    const QByteArray bytes = writeSgf(board, tracked.kibitz);
    if (!tracked.path.isEmpty() && bytes == tracked.written)
        return; // the same end told again
    const QString path = tracked.path.isEmpty() ? freePath(board, tracked.game) : tracked.path;
    QString error;
    if (!QDir().mkpath(QFileInfo(path).path()))
        error = QCoreApplication::translate("kel::GameArchive", "the folder cannot be made");
    // A folder failure skips the write, so its own message stays in error.
    if (!error.isEmpty() || !writeWholeFile(path, bytes, error)) {
        // Said where the game goes on, without stopping it with a box.
        m_boards.link().AppendToTerminal(
            QCoreApplication::translate("kel::GameArchive",
                                        "[The game could not be kept in %1: %2]")
                .arg(QDir::toNativeSeparators(path), error) +
            QLatin1String("\r\n"));
        return;
    }
    // Path and bytes are recorded only after a successful write, so a failed one is not mistaken
    // for a file already kept.
    tracked.path = path;
    tracked.written = bytes;
    emit gameKept(path);
}

QString GameArchive::freePath(const BoardModel& board, int game) const
{
    const QDir dir(folder());
    const QString stem =
        fileNameFor(QDate::currentDate(), board.whiteName(), board.blackName(), game);
    QString path = dir.filePath(stem + SaveNames::extension());
    // Counting starts at 2: when the plain name and "(2)" are both taken, the result is "(3)".
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = dir.filePath(stem + QStringLiteral(" (%1)").arg(counter) + SaveNames::extension());
    return path;
}

} // namespace kel
