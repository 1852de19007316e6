/*
 * Plays one sound per role through an effect that is created at the role's first playing and
 * reused after that. The source is picked at that moment, from the folders in order and then the
 * built-in resources, so files added later go unnoticed for that role. Effects are children of the
 * player and go with it.
 */
#include "sound/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

namespace kel {

namespace {

size_t roleIndex(Sound sound)
{
    return static_cast<size_t>(sound);
}

} // namespace

QString QtSoundPlayer::fileName(Sound sound)
{
    switch (sound) {
    case Sound::IncomingMove: return QStringLiteral("stone1.wav");
    case Sound::StonePlaced: return QStringLiteral("stone2.wav");
    case Sound::Bell: return QStringLiteral("warning1.wav");
    case Sound::Error: return QStringLiteral("warning2.wav");
    case Sound::Refused: return QStringLiteral("warning3.wav");
    case Sound::Alarm: return QStringLiteral("warning4.wav");
    }
    return {};
}

QUrl QtSoundPlayer::builtInSound(Sound sound)
{
    return QUrl(QStringLiteral("qrc:/kelvara/sounds/") + fileName(sound));
}

QtSoundPlayer::QtSoundPlayer(QStringList folders, QObject* parent)
    : QObject(parent), m_folders(std::move(folders))
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

QUrl QtSoundPlayer::sourceOf(Sound sound) const
{
    // Only presence and readability count here; a readable but unplayable file still wins over
    // later folders.
    for (const QString& folder : m_folders) {
        const QFileInfo file(QDir(folder).filePath(fileName(sound)));
        if (file.isFile() && file.isReadable())
            return QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return builtInSound(sound);
}

QSoundEffect* QtSoundPlayer::effectFor(Sound sound)
{
    // A reference to the slot, so the assignment below fills the cache.
    QSoundEffect*& effect = m_effects.at(roleIndex(sound));
    if (effect != nullptr)
        return effect;
    effect = new QSoundEffect(this);
    const QUrl builtIn = builtInSound(sound);
    // A file that cannot be played gives way to the built-in sound, once.
    connect(effect, &QSoundEffect::statusChanged, this, [effect, builtIn] {
        // Comparing sources ends the retry: a failing built-in sound is not set again.
        if (effect->status() == QSoundEffect::Error && effect->source() != builtIn) {
            effect->setSource(builtIn);
            effect->play();
        }
    });
    // Set after connecting, so that an early load error still reaches the handler.
    effect->setSource(sourceOf(sound));
    return effect;
}

void QtSoundPlayer::play(Sound sound)
{
    // The range check keeps at() from throwing: with six slots, index 6 returns here.
    if (roleIndex(sound) >= m_effects.size() || QMediaDevices::audioOutputs().isEmpty())
        return;
    effectFor(sound)->play();
}

} // namespace kel
