#pragma once

#include "common/ChatOpening.h"

#include <QString>

namespace kel {

// Match request window kinds for requests the user makes.
namespace matchkind {
constexpr int OwnMatch = 1;
constexpr int OwnAutomatch = 3;
} // namespace matchkind

// What the terminal and the command line ask of the session's modeless
// windows (chat, match request, notify, messages). Those windows implement it;
// a view given none simply does not open them.
class WindowRequests
{
public:
    virtual ~WindowRequests() = default;

    // Sets up the chat window as described and shows it.
    virtual void openChat(const ChatOpening& opening) = 0;
    // The match request window's show-request: a terms text and a kind.
    virtual void showMatchRequest(const QString& terms, int kind) = 0;
    // Puts the name into the notify window's name field and shows the window.
    virtual void showNotify(const QString& name) = 0;
    // Empties the messages window's field of received messages.
    virtual void clearReceivedMessages() = 0;
};

} // namespace kel
