#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// What Enter in the command line takes: the command (at most the first 97
// characters of the caret's line, trimmed) and whether a line break follows.
// The break is added only after a non-empty line at the end of the pane, so
// Enter on an earlier line sends it again and leaves the pane as it is.
struct EnteredLine
{
    QString command;
    bool insertBreak = false;
};

constexpr int EnteredLineLimit = 97;

// `line` is the text of the line holding the caret, `caretIndex` the caret's
// character index in the pane and `textLength` the pane's length.
EnteredLine takeEnteredLine(QStringView line, int caretIndex, int textLength);

} // namespace kel
