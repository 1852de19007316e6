#pragma once

#include "lists/RowTableModel.h"
#include "lists/StoredRow.h"

namespace kel {

// Stored games and record files of the "stored", "sgf" and "index" replies.
// A reply's summary line marks the list fresh: the next line of any stored
// reply starts a new list. The mark is one for the whole program.
class StoredListModel : public RowTableModel<StoredRow>
{
public:
    enum Column { Index, White, Black };

    explicit StoredListModel(QObject* parent = nullptr);

    // Adds the line's entries; a summary's text is returned for the terminal.
    QString addLine(QStringView line);

    static bool isFresh();
    // Set at start; tests set it to begin from a known state.
    static void setFresh(bool fresh);
};

} // namespace kel
