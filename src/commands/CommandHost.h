#pragma once

#include "common/ConnectionRecord.h"

#include <QString>
#include <QStringView>

namespace kel {

// What the terminal and the command line need of the document: its record,
// the echoing send and the terminal, and the two view fan-outs that typed
// commands drive. CKelDoc provides every one of these under the same names;
// DocumentCommandHost joins it with the view fan-out until it implements this
// interface itself.
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    virtual const ConnectionRecord& record() const = 0;
    virtual ConnectionRecord& record() = 0;
    // Trims, drops the text while not connected, adds "\r\n" and sends; with
    // echo, ">> " and the command go to the terminal.
    virtual void SendCommand(const QString& text, bool echo) = 0;
    virtual void AppendToTerminal(const QString& text) = 0;
    virtual void ToBoardChat(int game, QStringView text) = 0;
    // Brings list tab 0..4 forward in every list tab view.
    virtual void showListTab(int listIndex) = 0;
};

} // namespace kel

namespace kel {

struct CommandOutcome;
class WindowRequests;

// Carries an outcome of the rewrite rules out, in its order; window requests
// are dropped when there are no windows.
void applyCommandOutcome(const CommandOutcome& outcome, CommandHost& host, WindowRequests* windows);

} // namespace kel
