/*
 * Turns the notify window's buttons into changes of the NotifyList and "notify" commands to the
 * server, with the list's selected row as the shared state that add sets and update and remove act
 * on.
 */
#include "lists/NotifyCommands.h"

#include "common/ServerLink.h"
#include "lists/NotifyList.h"

#include <algorithm>

namespace kel {

void NotifyCommands::add(const QString& name)
{
    const QString player = name.trimmed();
    if (player.isEmpty())
        return;
    const int row = m_list.find(player);
    if (row >= 0) {
        m_list.setStatus(row, NotifyList::Waiting);
        m_list.select(row);
        return;
    }
    m_list.insertAtTop(player, NotifyList::Waiting);
    m_list.select(0);
    notify(player);
}

void NotifyCommands::update()
{
    const int row = m_list.selected();
    if (row < 0)
        return;
    // Name and status are read before the row is reset; afterwards the on-line test would always
    // fail.
    const QString player = m_list.name(row);
    const bool wasOnLine = m_list.status(row) == NotifyList::OnLine;
    m_list.setStatus(row, NotifyList::Waiting);
    if (wasOnLine) {
        notify(player);
        return;
    }
    notify(player, SecondSendPauseMs);
    notify(player);
}

void NotifyCommands::remove()
{
    const int row = m_list.selected();
    if (row < 0)
        return;
    if (m_list.status(row) != NotifyList::OnLine)
        notify(m_list.name(row));
    m_list.removeAt(row);
    // The old index now belongs to the following row. Removing the last of 3 rows gives min(2, 1)
    // = 1; an emptied list gives min(0, -1) = -1, no selection.
    m_list.select(std::min(row, m_list.rowCount() - 1));
}

void NotifyCommands::ok()
{
    m_link.SendCommand(QStringLiteral("notify"), false);
}

void NotifyCommands::notify(const QString& name, int pauseAfterMs)
{
    m_link.SendCommand(QLatin1String("notify ") + name, false, pauseAfterMs);
}

} // namespace kel
