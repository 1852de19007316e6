#pragma once

#include <array>
#include <cstdint>

namespace kel::zelko {

// Uniform numbers in [0, 1) from an XOR shift-register generator of the
// R250 family (lags 250 and 147) over 31-bit words.
class ShiftRegisterUniform
{
public:
    // Fills the table from a 4.3BSD additive generator started at seed.
    explicit ShiftRegisterUniform(std::uint32_t seed);

    double next();

private:
    static constexpr int kLength = 250;

    std::array<std::uint32_t, kLength> m_aTable{};
    int m_nFirst = kLength;
    int m_nSecond = 147;
};

} // namespace kel::zelko
