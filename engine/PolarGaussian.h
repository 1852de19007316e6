#pragma once

namespace kel::zelko {

class ShiftRegisterUniform;

// Standard normal deviates by Marsaglia's polar method. Each accepted pair
// gives two deviates; the second is kept for the next call.
class PolarGaussian
{
public:
    double next(ShiftRegisterUniform& uniform);

private:
    bool m_bCached = false;
    double m_dCached = 0.0;
};

} // namespace kel::zelko
