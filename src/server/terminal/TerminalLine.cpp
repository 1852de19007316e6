/*
 * Tells apart tells, shouts and yells by the marks at the start of a line and cuts the speaker or
 * channel out of it. Speaker extraction first classifies the line, so both share one rule. Nothing
 * here keeps state.
 */
#include "server/terminal/TerminalLine.h"

namespace kel {

namespace {

QChar charAt(QStringView line, qsizetype index)
{
    return index < line.size() ? line[index] : QChar();
}

// The text between the first `mark` and the next one; empty without the second.
QString between(QStringView line, QChar mark)
{
    const qsizetype open = line.indexOf(mark);
    if (open < 0)
        return {};
    const qsizetype close = line.indexOf(mark, open + 1);
    if (close < 0)
        return {};
    return line.mid(open + 1, close - open - 1).toString();
}

} // namespace

// The star and bang tests come first, so a line such as "*a:" is a tell and not a yell. charAt
// gives a null character past the end, so short or empty lines need no length check.
TerminalLineKind classifyTerminalLine(QStringView line)
{
    const QChar star(u'*');
    const QChar bang(u'!');
    const QChar colon(u':');
    if (charAt(line, 0) == star && charAt(line, 1) != star)
        return TerminalLineKind::Tell;
    if (charAt(line, 0) == bang && charAt(line, 1) != bang)
        return TerminalLineKind::Shout;
    if (charAt(line, 1) == colon || charAt(line, 2) == colon)
        return TerminalLineKind::Yell;
    return TerminalLineKind::None;
}

QString terminalLineSpeaker(QStringView line)
{
    switch (classifyTerminalLine(line)) {
    case TerminalLineKind::Tell: return between(line, u'*');
    case TerminalLineKind::Shout: return between(line, u'!');
    case TerminalLineKind::Yell: {
        // Past the channel's colon (the first character is never that colon's
        // end), up to the next colon or the end of the line.
        const QStringView afterFirst = line.mid(1);
        // "12:bob: hi" becomes "2:bob: hi", then "bob: hi", and the speaker is "bob".
        const QStringView rest = afterFirst.mid(afterFirst.indexOf(u':') + 1);
        const qsizetype end = rest.indexOf(u':');
        return (end < 0 ? rest : rest.left(end)).toString();
    }
    case TerminalLineKind::None: break;
    }
    return {};
}

QString plainTerminalText(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        // The carriage return goes and the newline stays: "hi\r\n" becomes "hi\n".
        if (c == u'\n' || c == u'\t' || c.category() != QChar::Other_Control)
            plain += c;
    }
    return plain;
}

QString yellChannel(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    QStringView channel = colon < 0 ? line : line.left(colon);
    // " 9:bob: hi" yields the channel "9".
    while (!channel.isEmpty() && channel.front() == u' ')
        channel = channel.mid(1);
    return channel.toString();
}

} // namespace kel
