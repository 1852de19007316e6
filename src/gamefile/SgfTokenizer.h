#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kel {

// One property of a node: its identifier in capitals (the lower-case
// letters of old files dropped: "CoPyright" is "CP") and its values with
// the escapes resolved.
struct SgfProperty
{
    QString identifier;
    QStringList values;
};

using SgfNode = QList<SgfProperty>;

// The main line of the first game tree of a file: the first variation at
// each branch.
struct SgfMainLine
{
    bool foundGameTree = false;
    QList<SgfNode> nodes;
    // Other variations were skipped.
    bool skippedVariations = false;
    // Text that was neither a property nor a value was skipped.
    bool skippedStrayText = false;
};

// Reads the main line of the first game tree. Text before the tree and
// after it is ignored; a value ends at the first "]" not escaped by "\";
// a backslash before a line end (a soft line break) removes both. A file
// cut short ends the main line where it stops.
SgfMainLine parseSgfMainLine(QStringView text);

} // namespace kel
