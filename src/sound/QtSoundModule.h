#pragma once

#include "sound/SoundModule.h"

#include <QObject>

namespace kel {

// The sound module's entry point: hands out QtSoundPlayer instances.
class QtSoundModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KelvaraSoundModule_iid)
    Q_INTERFACES(kel::SoundModule)

public:
    std::unique_ptr<SoundPlayer> createPlayer() override;
};

} // namespace kel
