#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

// One game of the "games" reply.
struct GameRow
{
    QString number, white, whiteRank, black, blackRank, move, observers, size, handicap, komi,
        byoyomi, flags;

    static constexpr int ColumnCount = 12;
    const QString& field(int column) const;
};

namespace gameline {

// The header holds "white" and "black"; so may a game's line, by its
// players' names, but that one has a game number.
bool isHeader(QStringView line);
// Every line of 76 characters or more gives a row.
std::optional<GameRow> parse(QStringView line);

} // namespace gameline
} // namespace kel
