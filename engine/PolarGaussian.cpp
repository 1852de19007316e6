/*
 * Draws uniform pairs until one falls inside the unit circle, then scales it into two normal
 * deviates.
 */
#include "PolarGaussian.h"

#include "ShiftRegisterUniform.h"

#include <cmath>

namespace kel::zelko {

double PolarGaussian::next(ShiftRegisterUniform& uniform)
{
    if (m_bCached) {
        m_bCached = false;
        return m_dCached;
    }
    double a = 0.0;
    double b = 0.0;
    double q = 0.0;
    do {
        a = 2.0 * uniform.next() - 1.0;
        b = 2.0 * uniform.next() - 1.0;
        q = a * a + b * b;
    } while (q <= 0.0 || q >= 1.0);
    // q lies strictly between 0 and 1 here, so the logarithm is negative and the root real.
    const double f = std::sqrt(-2.0 * std::log(q) / q);
    m_dCached = b * f;
    m_bCached = true;
    return a * f;
}

} // namespace kel::zelko
