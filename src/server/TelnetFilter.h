#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kel {

// Removes NUL bytes and telnet negotiation (IAC sequences) from the received
// bytes. A sequence may be split across reads; the filter remembers where it
// stopped. IAC IAC stands for one data byte 0xFF.
class TelnetFilter
{
public:
    QByteArray filter(QByteArrayView bytes);
    void reset() { m_state = State::Data; }

private:
    enum class State { Data, Command, Option, SubNegotiation, SubNegotiationIac };
    State m_state = State::Data;
};

} // namespace kel
