#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace kel {

// One entry of a "stored", "sgf" or "index" reply.
struct StoredRow
{
    QString index, white, black;

    static constexpr int ColumnCount = 3;
    const QString& field(int column) const;
};

// What an entry is, by its index text and the user's login name.
enum class StoredKind {
    None = -1,
    IndexedRecord = 0, // "white-black-..." on the server
    OwnStored = 1,     // "white-black", the user plays in it
    OtherStored = 2,   // "white-black" between two others
    SgfRecord = 3,     // "white-black-...s", listed by "sgf"
};
StoredKind storedKind(const StoredRow& row, const QString& ownName);

// One stored-list line: either the reply's summary ("Found ...", "There ..."),
// shown in the terminal, or entries in the order they stand.
struct StoredLine
{
    bool summary = false;
    QString summaryText;
    QList<StoredRow> entries;
};

namespace storedline {

StoredLine parse(QStringView line);

} // namespace storedline
} // namespace kel
