#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// The two layouts of the statistics window: IGS and WING answer "stats" with
// the basic lines; the other servers add rank info, game counts and a name.
enum class StatsLayout { Basic, Extended };

// What the statistics window shows of one player.
struct StatsFields
{
    QString player;
    QString rating;
    QString ratedGames;
    QString rank;
    QString wins;
    QString losses;
    QString statusA; // idle time or last access
    QString statusB; // the game played or observed, or the local last access
    QString address;
    QString regDate;
    QString info;
    // The extended layout only.
    QString rankInfo;
    QString gamesLine = QStringLiteral("Games as B: 0   Games as W: 0 ");
    QString fullName = QStringLiteral("Not Provided");

    bool operator==(const StatsFields& other) const;
    bool operator!=(const StatsFields& other) const { return !(*this == other); }
};

// What a line of a stats reply was to the window.
enum class StatsLineUse {
    Stored,  // a field took it
    Skipped, // a line the window knows and keeps nothing of
    Unknown, // not a statistics line: the terminal shows it
};

// Applies one line of a stats reply (without its line end) to the fields:
// "Name: value" lines set the field of that name to the value, the status
// lines set a status field to the whole line. The fields the line does not
// name keep their values, so a second player's reply replaces only what it
// mentions.
StatsLineUse applyStatsLine(StatsLayout layout, QStringView line, StatsFields& fields);

} // namespace kel
