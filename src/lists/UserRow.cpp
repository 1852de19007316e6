/*
 * Cuts the lines of a user reply into rows by fixed character positions, one parser for each
 * layout. Positions count in the text that ServerColumns returns, not in the raw line, and names
 * and other free text pass through its cell method. In the IGS layout the slash between won and
 * lost anchors the later columns; in the other layout nothing moves.
 */
#include "lists/UserRow.h"

#include "lists/ServerColumns.h"

#include <algorithm>

namespace kel {

// The column must lie in 0 to 10; the table follows the column order of the list model.
const QString& UserRow::field(int column) const
{
    static constexpr QString UserRow::*Fields[ColumnCount] = {
        &UserRow::name,      &UserRow::rank,    &UserRow::won,     &UserRow::lost,
        &UserRow::observing, &UserRow::playing, &UserRow::idle,    &UserRow::flags,
        &UserRow::info,      &UserRow::country, &UserRow::language};
    return this->*Fields[column];
}

namespace userline {

namespace {

// These lengths make the unchecked slices below valid: parseIgs slices from position 37 and
// parseOther takes the first 3 characters, while mid() copes with a short line.
constexpr qsizetype IgsMinimumLength = 72;
constexpr qsizetype OtherMinimumLength = 35;
// Where the "/" between won and lost stands when the won count has three
// digits; a longer count moves every later column right by the difference.
constexpr qsizetype IgsSlashColumn = 45;

// From `from` up to the first blank at or after `searchFrom` (the end when none).
QStringView upToBlank(QStringView line, qsizetype from, qsizetype searchFrom)
{
    // The search starts later than the cell so that leading blanks do not end it: with " 5s " and
    // a search two places in, the result is " 5s". The caller must keep searchFrom at or after
    // from.
    if (from >= line.size())
        return {};
    const qsizetype blank = line.indexOf(u' ', searchFrom);
    return line.sliced(from, (blank < 0 ? line.size() : blank) - from);
}

QString leftTrimmed(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.sliced(i).toString();
}

QString rightTrimmed(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.first(n).toString();
}

// The other servers' game columns: "--" and blanks mean no game.
QString gameColumn(QStringView text)
{
    QString value = leftTrimmed(text);
    // " --" becomes "-", the text that the user tab reads as no game.
    value.replace(QLatin1String("--"), QLatin1String("-"));
    return value;
}

} // namespace

bool isIgsHeader(QStringView line)
{
    if (!line.contains(u"Name") || !line.contains(u"Info"))
        return false;
    // A player's info text may hold both words too; a player's line has a
    // won count where the header has "Won".
    const qsizetype slash = line.indexOf(u'/', 42);
    // With no slash, or only blanks before it, the count is empty and the line passes as a header.
    // "Won" passes too, while "123" marks a player.
    const QStringView won = slash < 0 ? QStringView() : line.sliced(42, slash - 42).trimmed();
    return won.isEmpty() ||
           !std::all_of(won.begin(), won.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<UserRow> parseIgs(QStringView serverLine)
{
    const ServerColumns columns(serverLine);
    const QStringView line = columns.text();
    if (line.size() < IgsMinimumLength)
        return std::nullopt;

    UserRow row;
    row.name = columns.cell(line.mid(0, 12).trimmed());
    if (row.name.contains(u'*') || row.name.contains(u"Logon"))
        return std::nullopt;
    row.info = columns.cell(line.mid(12, 16).trimmed());
    row.country = columns.cell(line.mid(28, 9).trimmed());

    qsizetype rankEnd = line.size();
    // The rank starts at 37, but its end is sought from 39, so a blank in its first two places
    // does not cut it. A star ends the rank and stays in it: "4d*" is kept whole, and "4d " loses
    // its blank.
    for (qsizetype i = 39; i < line.size(); ++i) {
        if (line[i] == u' ' || line[i] == u'*') {
            rankEnd = i + 1;
            break;
        }
    }
    row.rank = rightTrimmed(line.sliced(37, rankEnd - 37));

    const qsizetype slash = line.indexOf(u'/', 42);
    qsizetype shift = 0;
    if (slash >= 0) {
        row.won = leftTrimmed(line.sliced(42, slash - 42));
        row.lost = line.mid(slash + 1, 4).trimmed().toString();
        // A slash at 46 gives a shift of 1, so the observing column is read at 52 instead of 51.
        // An earlier slash gives 0, never a shift to the left.
        shift = std::max<qsizetype>(0, slash - IgsSlashColumn);
    }
    row.observing = line.mid(51 + shift, 4).trimmed().toString();
    row.playing = line.mid(55 + shift, 4).trimmed().toString();
    row.idle = upToBlank(line, 59 + shift, 61 + shift).toString();
    row.flags = line.mid(67 + shift, 2).toString();
    row.language = columns.cell(upToBlank(line, 70 + shift, 72 + shift).trimmed());
    return row;
}

bool isOtherSeparator(QStringView line)
{
    return line.startsWith(u" -------- ---------- ---- --- --- ---- ---------");
}

std::optional<UserRow> parseOther(QStringView serverLine)
{
    const ServerColumns columns(serverLine);
    const QStringView line = columns.text();
    if (line.size() < OtherMinimumLength)
        return std::nullopt;

    UserRow row;
    // Dashes keep each flag in its own place: " X " becomes "-X-".
    row.flags = line.first(3).toString().replace(u' ', u'-');
    row.observing = gameColumn(line.mid(3, 3));
    row.playing = gameColumn(line.mid(6, 3));
    row.name = columns.cell(QStringView(rightTrimmed(line.mid(10, 10))));
    row.rank = line.mid(21, 4).trimmed().toString();
    row.won = line.mid(26, 3).trimmed().toString();
    row.lost = line.mid(30, 3).trimmed().toString();
    row.idle = rightTrimmed(line.mid(34, 4));
    // Unlike mid(), sliced() must not start past the end, and a line of 36 characters is accepted
    // without an info text. Country and language stay empty in this layout.
    if (line.size() > 39)
        row.info = columns.cell(line.sliced(39));
    return row;
}

} // namespace userline
} // namespace kel
