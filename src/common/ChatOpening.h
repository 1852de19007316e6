#pragma once

#include <QString>

namespace kel {

// How the chat window is to be opened: the verb selected, the target, whether
// the target field shows, and the message field's text (emptied when none),
// optionally selected with the focus in it.
struct ChatOpening
{
    QString verb;
    QString target;
    bool showTarget = true;
    QString message;
    bool selectMessage = false;

    bool operator==(const ChatOpening& other) const
    {
        return verb == other.verb && target == other.target && showTarget == other.showTarget &&
               message == other.message && selectMessage == other.selectMessage;
    }
};

} // namespace kel
