#pragma once

#include "server/LineConsumers.h"

namespace kel {

class ViewFanOut;

// The stand-in for the chat, information-line and automatch interpreters
// while the program has none: every text handed over is shown in the terminal.
class TerminalLineConsumers : public LineConsumers
{
public:
    explicit TerminalLineConsumers(ViewFanOut& views) : m_views(views) {}

    void HandleInfoLineIgs(QStringView text) override { show(text); }
    void HandleInfoLineOther(QStringView text) override { show(text); }
    void HandleKibitz(QStringView text) override { show(text); }
    void HandleLook(QStringView text) override { show(text); }
    void HandleSay(QStringView text) override { show(text); }
    void HandleScore(QStringView text) override { show(text); }
    void HandleShout(QStringView text) override { show(text); }
    void HandleTell(QStringView text) override { show(text); }
    void HandleUndo(QStringView text) override { show(text); }
    void HandleYell(QStringView text) override { show(text); }
    void HandleAutomatchRequest(QStringView text) override { show(text); }

private:
    void show(QStringView text);

    ViewFanOut& m_views;
};

} // namespace kel
