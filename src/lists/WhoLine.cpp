/*
 * Turns one line of the who reply into players by cutting fixed columns. The caller asks
 * whoLineKind what a line is, splits an entry line into halves and gives each to parseWhoHalf,
 * which cuts out the texts and lets fileRank pick the tree node. displayText builds the text a
 * list shows, and nameOfWhoEntry recovers the plain name from it. The cuts are views into the
 * caller's line until they are copied into a WhoPlayer.
 */
#include "lists/WhoLine.h"

#include "lists/RankCompare.h"
#include "lists/WhoTree.h"

namespace kel {

namespace {

// Equals the largest end column below, so once a half passes this check each cut starts and may
// end inside it.
constexpr qsizetype MinimumHalf = 32;
constexpr qsizetype NameColumn = 12;
constexpr qsizetype IdleColumn = 23;
constexpr qsizetype IdleEndFrom = 25;
constexpr qsizetype RankColumn = 30;
constexpr qsizetype RankEndFrom = 32;

// From column `from` to the first of the stop characters at or after `endFrom`.
QStringView cut(QStringView half, qsizetype from, qsizetype endFrom, QStringView stops)
{
    // Stop characters before endFrom do not end the cut. That keeps the leading blank of a
    // one-digit rank, so " 5k" comes out whole.
    qsizetype end = endFrom;
    while (end < half.size() && !stops.contains(half[end]))
        ++end;
    return half.sliced(from, qMin(end, half.size()) - from);
}

// The node for a rank text (three characters: number and letter) and where
// the node stands for that exact rank.
struct Filing
{
    int node;
    bool exact;
};

// The number is clamped to the nodes that exist, and exact tells whether clamping changed it:
// "12d" goes under " 9d" with exact false, so parseWhoHalf keeps "12d" as the match rank.
Filing fileRank(QStringView rank, QStringView name)
{
    const QChar letter = rank.size() >= 3 ? rank[2] : QChar();
    const int number = leadingNumber(rank.first(qMin<qsizetype>(2, rank.size())));
    if (letter == u'd')
        return {who::danNode(qBound(1, number, 9)), number >= 1 && number <= 9};
    if (letter == u'k')
        return {who::kyuNode(qBound(1, number, 30)), number >= 1 && number <= 30};
    if (letter == u'p')
        return {who::danNode(9), false};
    if (name.contains(u"guest"))
        return {who::GuestNode, true};
    return {who::NotRatedNode, rank.contains(u"NR")};
}

} // namespace

WhoLineKind whoLineKind(QStringView line)
{
    // Tested before the bar, so a heading that also holds "|" is not read as two players.
    if (line.contains(u"Info") && line.contains(u"Name"))
        return WhoLineKind::Header;
    if (line.contains(u'|'))
        return WhoLineKind::Entries;
    if (line.contains(u"******"))
        return WhoLineKind::Trailer;
    return WhoLineKind::Other;
}

QStringView leftWhoHalf(QStringView line)
{
    const qsizetype bar = line.indexOf(u'|');
    return bar < 0 ? line : line.first(bar);
}

QStringView rightWhoHalf(QStringView line)
{
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return {};
    // With the bar as the last character, bar + 2 would lie past the end; the limit gives an empty
    // half instead.
    return line.sliced(qMin(bar + 2, line.size()));
}

QString WhoPlayer::displayText() const
{
    // Padding never shortens, so a long name just pushes the rest to the right. The blank before
    // the bracket is what nameOfWhoEntry stops at.
    return name.leftJustified(12) + QLatin1String(" (") + idle.rightJustified(3) +
           QLatin1String(" Idle)");
}

std::optional<WhoPlayer> parseWhoHalf(QStringView half)
{
    if (half.size() < MinimumHalf)
        return std::nullopt;
    const QStringView name = cut(half, NameColumn, NameColumn, u" ");
    if (name.isEmpty() || name.contains(u'*'))
        return std::nullopt;

    WhoPlayer player;
    player.name = name.toString();
    if (half.contains(u'*'))
        player.name += u'*';
    player.idle = cut(half, IdleColumn, IdleEndFrom, u" ").toString();
    const QStringView rank = cut(half, RankColumn, RankEndFrom, u" *");
    player.rank = rank.toString();
    player.looking = half.contains(u'!');

    const Filing filing = fileRank(rank, name);
    player.node = filing.node;
    player.matchRank =
        filing.exact ? who::nodeText(filing.node).trimmed() : rank.trimmed().toString();
    return player;
}

QString nameOfWhoEntry(QStringView displayText)
{
    // For "abc*         ( 5m Idle)" the blank leaves "abc*" and the star then leaves "abc".
    const qsizetype blank = displayText.indexOf(u' ');
    const QStringView name = blank < 0 ? displayText : displayText.first(blank);
    const qsizetype star = name.indexOf(u'*');
    return (star < 0 ? name : name.first(star)).toString();
}

} // namespace kel
