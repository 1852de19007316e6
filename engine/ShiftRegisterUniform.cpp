/*
 * Steps two indices down a circular table and XORs the words they reach, writing the result back
 * as new state.
 */
#include "ShiftRegisterUniform.h"

#include "BsdAdditiveRandom.h"

namespace kel::zelko {

ShiftRegisterUniform::ShiftRegisterUniform(std::uint32_t seed)
{
    BsdAdditiveRandom seeder(seed);
    for (std::uint32_t& word : m_aTable)
        word = seeder.next();
}

double ShiftRegisterUniform::next()
{
    // Decremented before use, so the first call reads words 249 and 146.
    if (--m_nFirst < 0)
        m_nFirst = kLength - 1;
    if (--m_nSecond < 0)
        m_nSecond = kLength - 1;
    const std::uint32_t word = m_aTable[m_nFirst] ^ m_aTable[m_nSecond];
    m_aTable[m_nFirst] = word;
    return word * 0x1p-31; // 31-bit words, so the result stays below 1
}

} // namespace kel::zelko
