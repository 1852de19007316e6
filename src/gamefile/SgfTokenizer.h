#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <functional>

namespace kel {

// One property of a node: its identifier in capitals (the lower-case
// letters of old files dropped: "CoPyright" is "CP") and its values with
// the escapes resolved. The views are valid while the node is handed over.
struct SgfProperty
{
    QStringView identifier;
    QVarLengthArray<QStringView, 2> values;
};

using SgfNode = QVarLengthArray<SgfProperty, 6>;

// What reading the main line found besides its nodes.
struct SgfMainLine
{
    bool foundGameTree = false;
    // Other variations were skipped.
    bool skippedVariations = false;
    // Text that was neither a property nor a value was skipped.
    bool skippedStrayText = false;
};

// Reads the main line of the first game tree (the first variation at each
// branch), handing each node over in order. Text before the tree and after
// it is ignored; a value ends at the first "]" not escaped by "\"; a
// backslash before a line end (a soft line break) removes both. A file cut
// short ends the main line where it stops.
SgfMainLine parseSgfMainLine(QStringView text, const std::function<void(const SgfNode&)>& onNode);

} // namespace kel
