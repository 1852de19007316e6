#include "BsdAdditiveRandom.h"

namespace kel::zelko {

BsdAdditiveRandom::BsdAdditiveRandom(std::uint32_t seed)
{
    // Unsigned 32-bit arithmetic gives the modulo 2^32 of the recurrence.
    m_aState[0] = seed;
    for (int i = 1; i < kDegree; ++i)
        m_aState[i] = 1103515245u * m_aState[i - 1] + 12345u;
    // Like srandom, run the feedback ten times round the state before the
    // first output, so that nearby seeds give unrelated streams.
    for (int i = 0; i < 10 * kDegree; ++i)
        next();
}

std::uint32_t BsdAdditiveRandom::next()
{
    m_aState[m_nFront] += m_aState[m_nRear];
    const std::uint32_t result = m_aState[m_nFront] >> 1;
    m_nFront = (m_nFront + 1) % kDegree;
    m_nRear = (m_nRear + 1) % kDegree;
    return result;
}

} // namespace kel::zelko
