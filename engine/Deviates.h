#pragma once

namespace kel::zelko {

// The random numbers the move choice draws, behind an interface so that
// tests can script them.
class Deviates
{
public:
    virtual ~Deviates() = default;

    // U: uniform in [0, 1).
    virtual double uniform() = 0;
    // G: standard normal.
    virtual double gaussian() = 0;
};

} // namespace kel::zelko
