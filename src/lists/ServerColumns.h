#pragma once

#include <QString>
#include <QStringView>

namespace kel {

// A server line as the server laid out its columns. The server pads fields
// by the bytes of its legacy code page, in which a Korean, Chinese or
// Japanese character takes two bytes and two terminal columns but is one
// character of the decoded text. text() gives each wide character a filler
// after it so that column numbers read as the server meant them; cell() takes
// the fillers out of a field again.
class ServerColumns
{
public:
    explicit ServerColumns(QStringView line);

    QStringView text() const { return m_bWide ? QStringView(m_expanded) : m_line; }
    QString cell(QStringView field) const;

private:
    QStringView m_line;
    QString m_expanded;
    bool m_bWide = false;
};

} // namespace kel
