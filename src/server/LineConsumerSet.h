#pragma once

#include "server/InfoLineHandler.h"
#include "server/LineConsumers.h"

namespace kel {

class ChatLineHandler;

// The line consumers of the program: information lines go to their
// interpreter, chat lines and automatch requests to the chat line handler.
class LineConsumerSet : public LineConsumers
{
public:
    LineConsumerSet(InfoLineHandler& info, ChatLineHandler& chat) : m_info(info), m_chat(chat) {}

    void HandleInfoLineIgs(QStringView text) override;
    void HandleInfoLineOther(QStringView text) override;
    void HandleKibitz(QStringView text) override;
    void HandleLook(QStringView text) override;
    void HandleSay(QStringView text) override;
    void HandleScore(QStringView text) override;
    void HandleShout(QStringView text) override;
    void HandleTell(QStringView text) override;
    void HandleUndo(QStringView text) override;
    void HandleYell(QStringView text) override;
    void HandleAutomatchRequest(QStringView text) override;

private:
    InfoLineHandler& m_info;
    ChatLineHandler& m_chat;
};

} // namespace kel
