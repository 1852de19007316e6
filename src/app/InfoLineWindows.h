#pragma once

#include "server/ChatMatchHandOver.h"
#include "server/InfoLineTargets.h"

namespace kel {

class BoardRegistry;
class ChatHost;
class SessionWindowSet;
class ViewFanOut;

// Where the information lines and the chat lines hand their results beyond
// the view fan-out: komi and captions to the boards, the messages window,
// the automatic reply. The statistics, notify, match request and match
// record windows do not exist yet: statistics and match requests are shown
// in the terminal so the user still reads them, the rest is dropped.
class InfoLineWindows : public InfoLineTargets, public ChatMatchHandOver
{
public:
    InfoLineWindows(BoardRegistry& boards, SessionWindowSet& windows, ChatHost& chat,
                    ViewFanOut& views)
        : m_boards(boards), m_windows(windows), m_chat(chat), m_views(views)
    {
    }

    void setOwnGameKomi(QStringView line) override;
    void setGameCaption(int game, const QString& title) override;
    void clearReceivedMessages() override;
    void addStatsLine(QStringView line) override;
    void notifyPlayerOnLine(const QString& name) override;
    void notifyPlayerNotOn(const QString& name) override;
    void showMatchRequest(const QString& terms, int kind) override;
    void recordMatchResult(const QString& opponent, int code) override;
    void AutoReply(QStringView text) override;

private:
    BoardRegistry& m_boards;
    SessionWindowSet& m_windows;
    ChatHost& m_chat;
    ViewFanOut& m_views;
};

} // namespace kel
