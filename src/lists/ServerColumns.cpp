/*
 * Doubles the room of wide characters in a line so that positions count terminal columns, and
 * undoes this for a field cut from it. A line without wide characters is used through the caller's
 * view, so its text must outlive this object.
 */
#include "lists/ServerColumns.h"

namespace kel {

namespace {

constexpr QChar Filler = QChar(0xFFFF); // a non-character, never in server text

bool isWide(char16_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

} // namespace

ServerColumns::ServerColumns(QStringView line) : m_line(line)
{
    for (QChar c : line) {
        if (isWide(c.unicode())) {
            m_bWide = true;
            break;
        }
    }
    if (!m_bWide)
        return;
    m_expanded.reserve(line.size() * 2);
    // For 가b the text becomes 가, filler, b, so b stands at 2 instead of 1.
    for (QChar c : line) {
        m_expanded.append(c);
        if (isWide(c.unicode()))
            m_expanded.append(Filler);
    }
}

QString ServerColumns::cell(QStringView field) const
{
    QString text = field.toString();
    if (m_bWide)
        text.remove(Filler);
    return text;
}

} // namespace kel
