/*
 * Turns one text line of a finished-game list into a row of strings and gives the row back by
 * column number. parse() moves one cursor from left to right, so each piece depends on the steps
 * before it. field() then serves the cells of a table, and recordName() joins the names in colour
 * order.
 */
#include "lists/ResultRow.h"

#include "lists/LineCursor.h"

namespace kel {

const QString& ResultRow::field(int column) const
{
    // The order here is the column order; column must lie in 0 to 9, as nothing checks it.
    static constexpr QString ResultRow::*Fields[ColumnCount] = {
        &ResultRow::file,      &ResultRow::winner, &ResultRow::winnerRank, &ResultRow::loser,
        &ResultRow::loserRank, &ResultRow::result, &ResultRow::handicap,   &ResultRow::komi,
        &ResultRow::size,      &ResultRow::flags};
    return this->*Fields[column];
}

QString ResultRow::recordName() const
{
    const QChar dash = u'-';
    // With winner ann, loser bob and file g1, W+5.5 gives ann-bob-g1 and B+5.5 gives bob-ann-g1.
    if (result.startsWith(u'W'))
        return winner + dash + loser + dash + file;
    if (result.startsWith(u'B'))
        return loser + dash + winner + dash + file;
    return {};
}

namespace resultline {

namespace {

constexpr qsizetype MinimumLength = 70;

} // namespace

std::optional<ResultRow> parse(QStringView line, bool igs)
{
    if (line.size() < MinimumLength)
        return std::nullopt;
    ResultRow row;
    LineCursor cursor(line);
    row.winner = cursor.takeUpTo(u'[').trimmed().toString();
    cursor.skipBlanks();
    row.winnerRank = cursor.takeUpTo(u']').trimmed().toString();
    cursor.skipPast(u':');
    cursor.skipBlanks();
    row.loser = cursor.takeUpTo(u'[').trimmed().toString();
    row.loserRank = cursor.takeUpTo(u']').trimmed().toString();
    cursor.skipPast(u'H');
    cursor.skipBlanks();
    row.handicap = cursor.takeUpTo(u' ').toString();
    cursor.skipBlanks();
    cursor.skipPast(u'K');
    cursor.skipBlanks();
    row.komi = cursor.takeUpTo(u' ').toString();
    cursor.skipPast(u'x');
    cursor.skipBlanks();
    row.size = cursor.takeUpTo(u' ').toString();
    row.result = cursor.takeUpTo(u' ').toString();
    if (igs) {
        row.file = cursor.takeUpTo(u' ').toString();
        row.flags = cursor.rest().trimmed().toString();
    } else {
        // Spaces inside the remaining text stay part of the file, and flags stays empty.
        row.file = cursor.rest().trimmed().toString();
    }
    return row;
}

} // namespace resultline
} // namespace kel
