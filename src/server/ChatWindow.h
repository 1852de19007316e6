#pragma once

#include "common/ChatOpening.h"

namespace kel {

// What the incoming chat asks of the chat window while one exists.
class ChatWindow
{
public:
    virtual ~ChatWindow() = default;

    // The message field holds no text (the user is not writing).
    virtual bool isMessageEmpty() const = 0;
    // Selects the verb, fills and shows or hides the target, fills and shows
    // the message field, and shows the window.
    virtual void openChat(const ChatOpening& opening) = 0;
};

} // namespace kel
