/*
 * Cuts a line by moving the start of a view forward. No text is copied, so the string behind it
 * must outlive the cursor and the fields taken from it.
 */
#include "lists/LineCursor.h"

namespace kel {

void LineCursor::skipBlanks()
{
    qsizetype i = 0;
    while (i < m_rest.size() && m_rest[i] == u' ')
        ++i;
    m_rest = m_rest.sliced(i);
}

void LineCursor::skipPast(QChar c)
{
    const qsizetype at = m_rest.indexOf(c);
    if (at >= 0)
        m_rest = m_rest.sliced(at + 1);
}

QStringView LineCursor::takeUpTo(QChar c)
{
    const qsizetype at = m_rest.indexOf(c);
    // Nothing is consumed here, whereas a c at the very start gives an empty field too but is
    // passed over.
    if (at < 0)
        return {};
    const QStringView field = m_rest.first(at);
    m_rest = m_rest.sliced(at + 1);
    return field;
}

} // namespace kel
