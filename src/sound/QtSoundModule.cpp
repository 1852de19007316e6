/*
 * Each call makes a new QtSoundPlayer, owned by the caller.
 */
#include "sound/QtSoundModule.h"

#include "sound/QtSoundPlayer.h"

namespace kel {

std::unique_ptr<SoundPlayer> QtSoundModule::createPlayer()
{
    return std::make_unique<QtSoundPlayer>();
}

} // namespace kel
