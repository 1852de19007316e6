#include "EngineRandom.h"

#include <ctime>

namespace kel::zelko {

EngineRandom::EngineRandom(std::uint32_t seed) : m_uniform(seed) {}

double EngineRandom::uniform()
{
    return m_uniform.next();
}

double EngineRandom::gaussian()
{
    return m_gaussian.next(m_uniform);
}

namespace {
// Constructed while the library loads, before any call can reach it.
EngineRandom g_random(static_cast<std::uint32_t>(std::time(nullptr)));
} // namespace

EngineRandom& engineRandom()
{
    return g_random;
}

void reseedEngineRandom(std::uint32_t seed)
{
    g_random = EngineRandom(seed);
}

} // namespace kel::zelko
