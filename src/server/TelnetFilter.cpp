#include "server/TelnetFilter.h"

#include <cstring>

namespace kel {

namespace {

constexpr char Iac = '\xFF';
constexpr unsigned char Se = 0xF0;
constexpr unsigned char Sb = 0xFA;
constexpr unsigned char Will = 0xFB; // WILL, WONT, DO, DONT: 0xFB..0xFE carry an option byte

} // namespace

QByteArray TelnetFilter::filter(QByteArrayView bytes)
{
    // Server text almost never holds either byte: hand it back untouched.
    if (m_state == State::Data && !std::memchr(bytes.data(), 0, size_t(bytes.size())) &&
        !std::memchr(bytes.data(), Iac, size_t(bytes.size())))
        return bytes.toByteArray();

    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        const bool inSubnegotiation =
            m_state == State::SubNegotiation || m_state == State::SubNegotiationIac;
        switch (m_state) {
        case State::Data:
            if (c == Iac)
                m_state = State::Command;
            else if (c != '\0')
                out.append(c);
            break;
        case State::Command:
            if (c == Iac) {
                out.append(c);
                m_state = State::Data;
            } else if (u == Sb) {
                m_state = State::SubNegotiation;
                m_nSubnegotiationBytes = 0;
            } else if (u >= Will) {
                m_state = State::Option;
            } else {
                m_state = State::Data;
            }
            break;
        case State::Option: m_state = State::Data; break;
        case State::SubNegotiation:
            if (c == Iac)
                m_state = State::SubNegotiationIac;
            break;
        case State::SubNegotiationIac:
            m_state = u == Se ? State::Data : State::SubNegotiation;
            break;
        }
        if (inSubnegotiation)
            takeSubnegotiationByte();
    }
    return out;
}

void TelnetFilter::reset()
{
    m_state = State::Data;
    m_nSubnegotiationBytes = 0;
    m_nAbandoned = 0;
}

// Counts a byte after IAC SB, the one that ends it too; once the bound is
// reached without the end, the subnegotiation is given up.
void TelnetFilter::takeSubnegotiationByte()
{
    ++m_nSubnegotiationBytes;
    if (m_state == State::Data || m_nSubnegotiationBytes < MaxSubnegotiationBytes)
        return;
    m_state = State::Data;
    m_nSubnegotiationBytes = 0;
    ++m_nAbandoned;
}

} // namespace kel
