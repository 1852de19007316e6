#pragma once

#include <QStringView>

namespace kel::chattext {

// Small readers for the chat lines, each safe on short or empty texts.

inline QStringView skipSpaces(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.sliced(i);
}

// The text up to its first blank (the whole text when it has none).
inline QStringView firstWord(QStringView text)
{
    const qsizetype end = text.indexOf(u' ');
    return end < 0 ? text : text.first(end);
}

// Decimal value of the digits the text starts with, after leading blanks;
// 0 when there are none. At most nine digits are read, so it never overflows.
inline int leadingNumber(QStringView text)
{
    text = skipSpaces(text);
    int value = 0;
    for (qsizetype i = 0; i < text.size() && i < 9 && text[i].isDigit(); ++i)
        value = value * 10 + text[i].digitValue();
    return value;
}

// The text between the first `open` and the next `close` after it; empty when
// either is missing.
inline QStringView between(QStringView text, QChar open, QChar close)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(close, start + 1);
    return end < 0 ? QStringView() : text.sliced(start + 1, end - start - 1);
}

} // namespace kel::chattext
