#pragma once

#include <QStringView>

namespace kel {

// Cuts a server line left to right. A mark that a step looks for and does
// not find leaves the remainder as it was, and a field that ends at it comes
// out empty.
class LineCursor
{
public:
    explicit LineCursor(QStringView text) : m_rest(text) {}

    void skipBlanks();
    // Continues after the next c.
    void skipPast(QChar c);
    // The text up to the next c; continues after it.
    QStringView takeUpTo(QChar c);
    QStringView rest() const { return m_rest; }

private:
    QStringView m_rest;
};

} // namespace kel
