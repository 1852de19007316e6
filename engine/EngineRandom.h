#pragma once

#include "Deviates.h"
#include "PolarGaussian.h"
#include "ShiftRegisterUniform.h"

#include <cstdint>

namespace kel::zelko {

// The library's random stream: the shift-register uniform generator and the
// polar Gaussian over it, with its cached deviate.
class EngineRandom final : public Deviates
{
public:
    explicit EngineRandom(std::uint32_t seed);

    double uniform() override;
    double gaussian() override;

private:
    ShiftRegisterUniform m_uniform;
    PolarGaussian m_gaussian;
};

// The one stream shared by all calls; seeded from the calendar time when
// the library is loaded, so successive games continue the same stream.
EngineRandom& engineRandom();

// Restarts the shared stream from seed, cache included.
void reseedEngineRandom(std::uint32_t seed);

} // namespace kel::zelko
