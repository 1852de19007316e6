#pragma once

#include "common/SoundPlayer.h"

#include <QStringList>

#include <memory>

namespace kel {

// The program's sound player: loads the sound module when the first sound is
// asked for and plays through it from then on. Without the module, or with
// one that does not load, the program stays silent and says so once.
class LazySoundPlayer : public SoundPlayer
{
public:
    // The module's file, as the build and the installation name it.
    static QString moduleFileName();
    // The program's folder (the build tree), then the installation's module
    // folder beside it (../lib/kelvara).
    static QStringList defaultModuleFolders();

    explicit LazySoundPlayer(QStringList moduleFolders = defaultModuleFolders());
    ~LazySoundPlayer() override;
    LazySoundPlayer(const LazySoundPlayer&) = delete;
    LazySoundPlayer& operator=(const LazySoundPlayer&) = delete;

    void play(Sound sound) override;
    // Loads the module now unless that was tried already: the first sound
    // then plays without the wait. Touches no sound device.
    void prepare();

    // Whether the module has been loaded; it never is before the first sound
    // or prepare().
    bool isLoaded() const;

private:
    SoundPlayer* player();
    std::unique_ptr<SoundPlayer> loadPlayer() const;

    QStringList m_moduleFolders;
    std::unique_ptr<SoundPlayer> m_pPlayer;
    bool m_bLoadTried = false;
};

} // namespace kel
