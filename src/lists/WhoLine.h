#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

// One line of the server's reply to "who" (code and blank removed).
enum class WhoLineKind {
    Header,  // holds "Info" and "Name": the list starts again
    Entries, // holds "|": two players, one in each half
    Trailer, // holds "******": the list is complete
    Other,
};
WhoLineKind whoLineKind(QStringView line);

// The halves of an entry line: before the first "|", and from two characters
// after it (the "|" and the blank after it skipped).
QStringView leftWhoHalf(QStringView line);
QStringView rightWhoHalf(QStringView line);

// A player from one half of an entry line.
struct WhoPlayer
{
    QString name;         // with "*" when the half holds one (an established rank)
    QString idle;         // as cut from the line
    QString rank;         // the rank column up to a blank or "*", e.g. " 5k", "11k", " NR"
    bool looking = false; // the half holds "!": the player is looking for a game
    int node = -1;        // the rank node of the who tree (WhoTree.h) it goes under
    // The rank a match proposal names: the rank node's text without blanks,
    // or the player's own rank where the node stands for a range of ranks.
    QString matchRank;

    // "%-12s (%3s Idle)" of name and idle.
    QString displayText() const;
};

// Columns counted in the half: name from 12 to a blank, idle from 23 to a
// blank at or after 25, rank from 30 to a blank or "*" at or after 32.
// Nothing for a half shorter than 32 characters, an empty name or a name
// holding "*".
//
// The tree has nodes for 1-9 dan and 1-30 kyu only. So that no listed player
// is lost, the others go under the nearest node: a dan rank above 9d (and a
// 0d) under " 9d" (" 1d"), a kyu rank above 30k (and a 0k) under "30k"
// (" 1k"), a professional rank (stronger than every dan) under " 9d". A guest
// goes under "GST" whatever its rank column says, any other rank text
// ("NR", "?", blanks) under " NR". These players' match proposals name their
// own rank.
std::optional<WhoPlayer> parseWhoHalf(QStringView half);

// The name commands use from an entry's display text: up to the first blank,
// and before the first "*".
QString nameOfWhoEntry(QStringView displayText);

} // namespace kel
