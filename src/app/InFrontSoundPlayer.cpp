/*
 * Filters sounds on their way to the wrapped player, dropping an incoming move while the inFront
 * callback returns false.
 */
#include "app/InFrontSoundPlayer.h"

#include <QGuiApplication>

#include <utility>

namespace kel {

bool InFrontSoundPlayer::programInFront()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

InFrontSoundPlayer::InFrontSoundPlayer(SoundPlayer& player, std::function<bool()> inFront)
    : m_player(player), m_inFront(std::move(inFront))
{
}

void InFrontSoundPlayer::play(Sound sound)
{
    // The callback is asked for incoming moves only; other sounds never reach it.
    if (sound == Sound::IncomingMove && !m_inFront())
        return;
    m_player.play(sound);
}

} // namespace kel
