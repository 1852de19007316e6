#pragma once

#include "server/SessionWindows.h"

namespace kel {

class ViewFanOut;

// Until the chat, statistics, notify, match and messages windows exist: no
// windows are made, and the texts meant for the messages window are shown
// in the terminal instead, so that nothing the server says is lost.
class NoSessionWindows : public SessionWindows
{
public:
    explicit NoSessionWindows(ViewFanOut& views) : m_views(views) {}

    void createSessionWindows(bool igsStatistics) override;
    void destroySessionWindows() override;
    void toMessages(QStringView text) override;
    void notifySelectedOnLine() override;

private:
    ViewFanOut& m_views;
};

} // namespace kel
