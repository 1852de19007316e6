#pragma once

#include <QString>
#include <QStringList>

namespace kel {

class ServerLink;

// What the messages window sends: reading and erasing the stored messages,
// and storing a message for a player, line by line, 200 ms apart.
class MessagesCommands
{
public:
    static constexpr int LinePauseMs = 200;

    explicit MessagesCommands(ServerLink& link) : m_link(link) {}

    void read();
    void erase();
    // False, with nothing sent, when the recipient is empty.
    bool send(const QString& recipient, const QStringList& lines);

private:
    ServerLink& m_link;
};

} // namespace kel
