#pragma once

#include "common/WindowRequests.h"
#include "server/SessionWindows.h"

namespace kel {

class ChatWindows;
class ViewFanOut;

// The session's modeless windows as the document, the terminal and the
// command line reach them. The chat and messages windows are the chat
// code's (ChatWindows, known once the main window exists); the statistics,
// notify and match request windows do not exist yet, so requests for them
// are dropped.
class SessionWindowSet : public SessionWindows, public WindowRequests
{
public:
    explicit SessionWindowSet(ViewFanOut& views) : m_views(views) {}

    void setChatWindows(ChatWindows* chat) { m_pChat = chat; }

    // SessionWindows, for the document.
    void createSessionWindows(bool igsStatistics) override;
    void destroySessionWindows() override;
    void toMessages(QStringView text) override;
    void notifySelectedOnLine() override;

    // WindowRequests, for the terminal and the command line.
    void openChat(const ChatOpening& opening) override;
    void showMatchRequest(const QString& terms, int kind) override;
    void showNotify(const QString& name) override;
    void clearReceivedMessages() override;

private:
    ViewFanOut& m_views;
    ChatWindows* m_pChat = nullptr;
};

} // namespace kel
