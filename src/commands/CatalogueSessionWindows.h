#pragma once

#include "commands/CatalogueWindows.h"

namespace kel {

class ChatWindows;

// The menu commands' windows over the session's windows: the terminal's
// requests go to their WindowRequests, the messages window and the channel
// dialog to the chat code's windows. The statistics, notify and match
// record windows come later; until then the statistics window counts as
// empty (so "stats" asks for the user's own) and the others do not open.
class CatalogueSessionWindows : public CatalogueWindows
{
public:
    CatalogueSessionWindows(WindowRequests* requests, ChatWindows* chat)
        : m_pRequests(requests), m_pChat(chat)
    {
    }

    void openChat(const ChatOpening& opening) override;
    void showMatchRequest(const QString& terms, int kind) override;
    void showNotify(const QString& name) override;
    void clearReceivedMessages() override;
    bool statisticsPlayerEmpty() const override { return true; }
    void showStatistics() override {}
    void showNotifyList() override {}
    void showMatchRecord() override {}
    void showMessages() override;
    void changeChannel() override;

private:
    WindowRequests* m_pRequests;
    ChatWindows* m_pChat;
};

} // namespace kel
