#pragma once

#include <array>
#include <cstdint>

namespace kel::zelko {

// The additive feedback generator of the 4.3BSD random function (degree 31,
// separation 3). The engine uses it only to fill the shift-register table.
class BsdAdditiveRandom
{
public:
    explicit BsdAdditiveRandom(std::uint32_t seed);

    // The next 31-bit output.
    std::uint32_t next();

private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;

    std::array<std::uint32_t, kDegree> m_aState{};
    int m_nFront = kSeparation;
    int m_nRear = 0;
};

} // namespace kel::zelko
