#pragma once

#include "common/SoundPlayer.h"

#include <QtPlugin>

#include <memory>

namespace kel {

// What the program's sound module offers: players over QtMultimedia. The
// module is a plugin of the program, loaded on the first sound, so that
// starting the program neither loads the multimedia libraries nor reaches
// for a sound device.
class SoundModule
{
public:
    virtual ~SoundModule() = default;
    // A player for the role's wave files beside the program or in its data
    // folders, else the built-in sounds.
    virtual std::unique_ptr<SoundPlayer> createPlayer() = 0;
};

} // namespace kel

#define KelvaraSoundModule_iid "org.velmora.Kelvara.SoundModule/1.0"
Q_DECLARE_INTERFACE(kel::SoundModule, KelvaraSoundModule_iid)
