#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace kel::who {

// The fixed nodes of the who tree, numbered in the order their expanded
// state is stored: the 7 groups ("High Dan" to "Not Rated"), then the 41 rank
// nodes " 9d" down to " 1d", " 1k" up to "30k", " NR" and "GST". The rank
// nodes are numbered in the order they show, so a group's ranks are one run.
inline constexpr int GroupCount = 7;
inline constexpr int RankCount = 41;
inline constexpr int NodeCount = GroupCount + RankCount;

inline constexpr int FirstDan = GroupCount;        // " 9d"
inline constexpr int FirstKyu = FirstDan + 9;      // " 1k"
inline constexpr int NotRatedNode = FirstKyu + 30; // " NR"
inline constexpr int GuestNode = NotRatedNode + 1; // "GST"

enum Group { HighDan, LowDan, HighKyu, MiddleKyu, LowKyu, Beginner, NotRated };

inline constexpr bool isGroup(int node)
{
    return node >= 0 && node < GroupCount;
}
inline constexpr bool isRank(int node)
{
    return node >= GroupCount && node < NodeCount;
}
// A node of a dan or kyu rank (not " NR" or "GST").
inline constexpr bool isRatedRank(int node)
{
    return node >= FirstDan && node < NotRatedNode;
}
inline constexpr int danNode(int dan)
{
    return FirstDan + 9 - dan;
}
inline constexpr int kyuNode(int kyu)
{
    return FirstKyu + kyu - 1;
}

// The rank nodes of a group: the first and how many.
int firstRankOf(int group);
int rankCountOf(int group);
int groupOf(int rankNode);

// " 9d", "10k", " NR", "GST"; "High Dan" ... for a group.
QString nodeText(int node);

// The range a who or user query asks for with a node selected ("5d-9d",
// " 7d" gives "7d", " 5k" " 5k"); empty for the groups and nodes of the
// players without a rank, and for none (-1).
QString queryRange(int node);

using ExpandedNodes = std::array<bool, NodeCount>;

// The profile value of the nodes' expanded state: "%1d" per node (1 open),
// joined by blanks. Reading takes the pairs at offsets 0, 2, ... 94, each read
// as a number after leading blanks up to its first non-digit; above 0 is
// open, and what is missing is closed.
ExpandedNodes expandedFromProfile(QStringView value);
QString expandedToProfile(const ExpandedNodes& expanded);

} // namespace kel::who
