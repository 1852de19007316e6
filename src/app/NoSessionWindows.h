#pragma once

#include "server/SessionWindows.h"

namespace kel {

class ViewFanOut;

// Session windows for a document that runs without the chat code (the main
// frame on its own, as its tests build it; the program uses
// SessionWindowSet): no windows are made, and the texts meant for the
// messages window are shown in the terminal instead, so that nothing the
// server says is lost.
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
