#pragma once

#include "lists/RowTableModel.h"
#include "lists/UserRow.h"

namespace kel {

// The players of the "user" reply in either server layout.
class UserListModel : public RowTableModel<UserRow>
{
public:
    enum Column { Name, Rank, Won, Lost, Observing, Playing, Idle, Flags, Info, Country, Language };

    explicit UserListModel(QObject* parent = nullptr);

    // A line of the IGS/WING layout; true when it started a new list.
    bool addIgsLine(QStringView line);
    // A line of the other servers' layout; true when it started a new list.
    bool addOtherLine(QStringView line);
    // Titles of columns 2, 3 and 8, which differ by server.
    void setColumnTitles(const QString& column2, const QString& column3, const QString& column8);
};

} // namespace kel
