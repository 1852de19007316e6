/*
 * Turns the caret's line into a command and decides whether Enter adds a line break.
 */
#include "commands/EnteredLine.h"

namespace kel {

EnteredLine takeEnteredLine(QStringView line, int caretIndex, int textLength)
{
    QStringView text = line.left(EnteredLineLimit);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // The last character counts as the end: with length 10, caret 9 passes and 8 does not.
    // Widening avoids overflow.
    const bool atEnd = qint64(caretIndex) + 1 >= textLength;
    EnteredLine entered;
    entered.insertBreak = !text.isEmpty() && atEnd;
    entered.command = text.trimmed().toString();
    return entered;
}

} // namespace kel
