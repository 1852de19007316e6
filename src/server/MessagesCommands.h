#pragma once

#include <QString>
#include <QStringList>

namespace kel {

class ChatHost;

// What the messages window sends: reading and erasing the stored messages,
// and storing a message for a player, line by line, 200 ms apart.
class MessagesCommands
{
public:
    static constexpr int LinePauseMs = 200;

    explicit MessagesCommands(ChatHost& host) : m_host(host) {}

    void read();
    void erase();
    // False, with nothing sent, when the recipient is empty.
    bool send(const QString& recipient, const QStringList& lines);

private:
    ChatHost& m_host;
};

} // namespace kel
