#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

// One finished game of the "result" reply.
struct ResultRow
{
    QString file, winner, winnerRank, loser, loserRank, result, handicap, komi, size, flags;

    static constexpr int ColumnCount = 10;
    const QString& field(int column) const;
    // The server's name of the game's record: White's name first, then
    // Black's, then the file; empty when the result names no colour.
    QString recordName() const;
};

namespace resultline {

// Every line of 70 characters or more gives a row. IGS writes flags after
// the file name; the other servers end the line with the file.
std::optional<ResultRow> parse(QStringView line, bool igs);

} // namespace resultline
} // namespace kel
