#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kel {

// Removes NUL bytes and telnet negotiation (IAC sequences) from the received
// bytes. A sequence may be split across reads; the filter remembers where it
// stopped. IAC IAC stands for one data byte 0xFF.
//
// Servers of the IGS family never send a subnegotiation (IAC SB ... IAC SE).
// One whose IAC SE is not among the MaxSubnegotiationBytes bytes after its
// IAC SB is abandoned: those bytes are dropped and what follows is data again,
// so that a stray IAC SB cannot swallow the rest of the connection.
class TelnetFilter
{
public:
    static constexpr int MaxSubnegotiationBytes = 256;

    QByteArray filter(QByteArrayView bytes);
    void reset();

    // How many subnegotiations were abandoned since the filter was made or reset.
    int abandonedSubnegotiations() const { return m_nAbandoned; }

private:
    void takeSubnegotiationByte();

    enum class State { Data, Command, Option, SubNegotiation, SubNegotiationIac };
    State m_state = State::Data;
    int m_nSubnegotiationBytes = 0; // taken since IAC SB
    int m_nAbandoned = 0;
};

} // namespace kel
