#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

// One player of the "user" reply.
struct UserRow
{
    QString name, rank, won, lost, observing, playing, idle, flags, info, country, language;

    static constexpr int ColumnCount = 11;
    const QString& field(int column) const;
};

namespace userline {

// IGS and WING ("42" lines): the header names the columns ("Name", "Info";
// a player's line with those words in its info text is no header).
bool isIgsHeader(QStringView line);
// No row for short lines, nor for the lines whose name holds "*" or "Logon".
std::optional<UserRow> parseIgs(QStringView line);

// The other servers (info lines after the user-list heading): the dashed
// line under the heading starts the list.
bool isOtherSeparator(QStringView line);
std::optional<UserRow> parseOther(QStringView line);

} // namespace userline
} // namespace kel
