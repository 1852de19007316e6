/*
 * Gives gtest quoted, readable text for QString and QByteArray values through overloads of its
 * PrintTo hook.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable gtest output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
