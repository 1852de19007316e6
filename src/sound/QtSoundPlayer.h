#pragma once

#include "common/DataFolders.h"
#include "common/SoundPlayer.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <array>

class QSoundEffect;

namespace kel {

// Plays the program's sounds with QSoundEffect: the role's wave file from
// the first of the folders it is given that holds one, otherwise
// the built-in sound of the role. A file that fails to load falls back to
// the built-in sound too. Without a sound device nothing is played. Playing
// never waits: a sound effect without a device may report "playing" for good.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    static constexpr int kRoles = 6;

    // "stone1.wav", "warning3.wav", ...
    static QString fileName(Sound sound);
    // The built-in sound of the role, from the program's resources.
    static QUrl builtInSound(Sound sound);

    explicit QtSoundPlayer(QStringList folders = dataFolders(), QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    // The first folder's file of the role, or the built-in sound.
    QUrl sourceOf(Sound sound) const;

    void play(Sound sound) override;

private:
    QSoundEffect* effectFor(Sound sound);

    QStringList m_folders;
    std::array<QSoundEffect*, kRoles> m_effects{};
};

} // namespace kel
