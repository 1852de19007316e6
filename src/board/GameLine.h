#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kel {

// One player's part of a game header: "alice (0 600 -1)".
struct HeaderSide
{
    QString name;
    int captures = 0;
    int seconds = 0;
    int stones = -1; // byo-yomi stones left; -1 while in main time
};

// A server game line as it reaches a board (code and "Game N" already cut off).
struct GameLine
{
    enum class Kind { Ignored, Header, Handicap, Move, Pass, Removal, Restore };

    Kind kind = Kind::Ignored;
    HeaderSide white;     // Header
    HeaderSide black;     // Header
    int moveNumber = 0;   // Handicap, Move, Pass: the server's move number
    int colour = 0;       // Move, Pass: 1 Black, -1 White
    int handicap = 0;     // Handicap
    QString point;        // Move: "Q16"; Removal: the point after '@'
    QStringList captured; // Move: the points it captured, as the server lists them
    QString text;         // Removal: the text before the colon
};

// Cuts a game line at its first colon and tells its form by the left part.
// A number outside the range of its field makes the line malformed: Ignored.
GameLine parseGameLine(const QString& text);

// The decimal number the text starts with (after blanks, with an optional
// sign) when it lies within min and max; text without digits reads as 0.
// A value outside the bounds is no number, however many digits it has.
std::optional<int> leadingInt(QStringView text, int min, int max);

} // namespace kel
