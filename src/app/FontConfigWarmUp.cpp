#include "app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace kel {

FontConfigWarmUp::FontConfigWarmUp()
    : m_loader([] { FcInit(); })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_loader.joinable())
        m_loader.join();
}

} // namespace kel
