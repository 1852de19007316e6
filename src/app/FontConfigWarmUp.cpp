/*
 * Initialises fontconfig on a background thread, which wait() joins, at the latest from the
 * destructor.
 */
#include "app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace kel {

FontConfigWarmUp::FontConfigWarmUp()
    : m_loader([this] {
          FcInit();
          m_bLoaded = true;
      })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    // Destroying a thread that is still joinable would terminate the program.
    wait();
}

bool FontConfigWarmUp::isLoaded() const
{
    return m_bLoaded;
}

void FontConfigWarmUp::wait()
{
    if (m_loader.joinable())
        m_loader.join();
}

} // namespace kel
