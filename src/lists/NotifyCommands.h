#pragma once

#include <QString>

namespace kel {

class NotifyList;
class ServerLink;

// What the notify window's buttons do to the list and send to the server,
// always without echo. The server answers "notify name" for a player on
// line; one not on line is asked a second time after a pause.
class NotifyCommands
{
public:
    static constexpr int SecondSendPauseMs = 400;

    NotifyCommands(ServerLink& link, NotifyList& list) : m_link(link), m_list(list) {}

    // A name from the edit field (trimmed; empty does nothing). A listed
    // player's row waits again and is selected, with nothing sent; a new one
    // is put at the top, selected, and asked for.
    void add(const QString& name);
    // The selected row waits again and is asked for; twice, 400 ms apart,
    // unless it was on line. Nothing without a selected row.
    void update();
    // Deletes the selected row, telling the server unless the player is on
    // line; the row after it is selected, or the new last row.
    void remove();
    // Ends editing: the server's whole notify list.
    void ok();

private:
    void notify(const QString& name, int pauseAfterMs = 0);

    ServerLink& m_link;
    NotifyList& m_list;
};

} // namespace kel
