/*
 * Cuts one line of a game list into the texts of a GameRow and hands them out by column number.
 * isHeader and parse each run their own LineCursor over the line, and the cuts follow the order of
 * the line, not that of the columns. A mark that is not found leaves the cursor where it is, so a
 * long enough line of another shape still gives a row, with fields empty or shifted.
 */
#include "lists/GameRow.h"

#include "lists/LineCursor.h"

#include <algorithm>

namespace kel {

// The column must be 0 to 11, as it is not checked here, and the table must keep the order of
// GamesListModel::Column.
const QString& GameRow::field(int column) const
{
    static constexpr QString GameRow::*Fields[ColumnCount] = {
        &GameRow::number,    &GameRow::white, &GameRow::whiteRank, &GameRow::black,
        &GameRow::blackRank, &GameRow::move,  &GameRow::observers, &GameRow::size,
        &GameRow::handicap,  &GameRow::komi,  &GameRow::byoyomi,   &GameRow::flags};
    return this->*Fields[column];
}

namespace gameline {

namespace {

constexpr qsizetype MinimumLength = 76;

QString rightAligned(QStringView text, int width)
{
    return QStringLiteral("%1").arg(text, width);
}

bool isNumber(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString token(LineCursor& cursor)
{
    cursor.skipBlanks();
    return cursor.takeUpTo(u' ').toString();
}

} // namespace

bool isHeader(QStringView line)
{
    if (!line.contains(u"white") || !line.contains(u"black"))
        return false;
    // Players may be named "whitefang" and "blackcat": a line with a game
    // number is a game.
    LineCursor cursor(line);
    cursor.skipPast(u'[');
    // "[##]" makes the line a header, "[ 12]" a game. Without a "]" the cut is empty, which is no
    // number, so the line counts as a header.
    return !isNumber(cursor.takeUpTo(u']').trimmed());
}

std::optional<GameRow> parse(QStringView line)
{
    if (line.size() < MinimumLength)
        return std::nullopt;
    GameRow row;
    LineCursor cursor(line);
    cursor.skipPast(u'[');
    row.number = rightAligned(cursor.takeUpTo(u']').trimmed(), 3);
    cursor.skipBlanks();
    row.white = cursor.takeUpTo(u'[').trimmed().toString();
    cursor.skipBlanks();
    row.whiteRank = rightAligned(cursor.takeUpTo(u']'), 4);
    cursor.skipPast(u'.');
    cursor.skipBlanks();
    row.black = cursor.takeUpTo(u'[').trimmed().toString();
    row.blackRank = rightAligned(cursor.takeUpTo(u']'), 4);
    cursor.skipPast(u'(');
    // "(  5   19  0  5.5 10 FI) (  3)" gives move "5", size "19", handicap "0", komi "5.5",
    // byoyomi "10", flags "FI" and observers "3".
    row.move = token(cursor);
    row.size = token(cursor);
    row.handicap = token(cursor);
    row.komi = token(cursor);
    row.byoyomi = token(cursor);
    cursor.skipBlanks();
    // The flags are cut at the bracket and not by token(), which would look for a blank beyond it.
    row.flags = cursor.takeUpTo(u')').trimmed().toString();
    cursor.skipPast(u'(');
    cursor.skipBlanks();
    row.observers = cursor.takeUpTo(u')').trimmed().toString();
    return row;
}

} // namespace gameline
} // namespace kel
