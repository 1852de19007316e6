#pragma once

#include <QString>

namespace kel {

struct ConnectionRecord;
class ViewFanOut;

// What the rest of the program needs of the server link: the connection
// record, sending commands, the terminal, the connection timers and the
// windows that show the link's traffic. CKelDoc is the link; tests use one
// fake of it.
class ServerLink
{
public:
    virtual ~ServerLink() = default;

    virtual ConnectionRecord& record() = 0;
    virtual const ConnectionRecord& record() const = 0;
    // Every window that shows the document registers here.
    virtual ViewFanOut& views() = 0;

    // Trims the text, drops it while not connected, turns "quit" and "exit"
    // into the disconnect question, adds "\r\n" and sends; with echo, ">> "
    // and the command go to the terminal. The command after it leaves at
    // least pauseAfterMs later, whether or not this one was sent.
    virtual void SendCommand(const QString& text, bool echo, int pauseAfterMs = 0) = 0;
    // The next command leaves at least ms after those already sent or waiting
    // (the pauses between commands that belong together); nothing waits on
    // the spot.
    virtual void PauseSending(int ms) = 0;
    virtual void AppendToTerminal(const QString& text) = 0;

    // Arms or stops a connection timer (kel::timer ids) with its own interval.
    virtual void ArmConnectionTimer(int id) = 0;
    virtual void StopConnectionTimer(int id) = 0;
    // Asks "Disconnect?" and closes the connection on Yes.
    virtual void OnDisconnect() = 0;
};

} // namespace kel
