/*
 * Splits a line of stored-game names into rows and sorts finished rows into kinds. The parser
 * builds each index text from the two names, any rest of the entry and a closing "s" for sgf
 * entries; storedKind reads the kind back from those same dashes and that "s", so both must keep
 * to one format.
 */
#include "lists/StoredRow.h"

namespace kel {

// The column must lie in 0 to 2, as nothing checks it before the table is read.
const QString& StoredRow::field(int column) const
{
    static constexpr QString StoredRow::*Fields[ColumnCount] = {
        &StoredRow::index, &StoredRow::white, &StoredRow::black};
    return this->*Fields[column];
}

StoredKind storedKind(const StoredRow& row, const QString& ownName)
{
    // A second dash marks a record: "ann-bob-3" has one, "ann-bob" does not.
    const qsizetype first = row.index.indexOf(u'-');
    if (first >= 0 && row.index.indexOf(u'-', first + 1) > first)
        return row.index.endsWith(u's') ? StoredKind::SgfRecord : StoredKind::IndexedRecord;
    // An entry such as "ann-" has an empty black name, which an empty login name would otherwise
    // match.
    if (!ownName.isEmpty() && (ownName == row.white || ownName == row.black))
        return StoredKind::OwnStored;
    return StoredKind::OtherStored;
}

namespace storedline {

namespace {

constexpr QStringView SgfMark = u"(sgf)";

} // namespace

StoredLine parse(QStringView serverLine)
{
    StoredLine parsed;
    // The appended blank also lets a bare "Found" match the "Found " prefix.
    const QString line = serverLine.trimmed().toString() + u' ';
    if (line.startsWith(u"Found ") || line.startsWith(u"There ")) {
        parsed.summary = true;
        const qsizetype mark = line.indexOf(u" (sgf)");
        parsed.summaryText =
            QStringView(line).first(mark >= 0 ? mark : line.size()).trimmed().toString();
        return parsed;
    }

    QStringView rest(line);
    while (rest.size() >= 2) {
        const qsizetype dash = rest.indexOf(u'-');
        // Stops when no dash is left or when nothing stands before it as White's name.
        if (dash < 1)
            break;
        StoredRow row;
        row.white = rest.first(dash).toString();
        rest = rest.sliced(dash + 1);
        const qsizetype blank = rest.indexOf(u' '); // the appended blank ends the last entry
        const QStringView entry = rest.first(blank);
        const qsizetype innerDash = entry.indexOf(u'-');
        row.black = (innerDash >= 0 ? entry.first(innerDash) : entry).toString();
        rest = rest.sliced(blank + 1);
        row.index = row.white + u'-' + entry.toString();
        // The mark is a word after the entry, which rest no longer holds: "ann-bob-12 (sgf)" gives
        // the index "ann-bob-12s", and the next pass stops at "(sgf)" for want of a dash.
        if (rest.contains(SgfMark))
            row.index += u's';
        parsed.entries.append(row);
        while (!rest.isEmpty() && rest.front() == u' ')
            rest = rest.sliced(1);
    }
    return parsed;
}

} // namespace storedline
} // namespace kel
