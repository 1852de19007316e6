#pragma once

#include "common/SoundPlayer.h"

#include <functional>

namespace kel {

// The boards' sounds: passed on to the program's player, but the sound of an
// incoming move only while the program is in front, so that a user working
// in another application is not called back by every move of a game.
class InFrontSoundPlayer : public SoundPlayer
{
public:
    // Whether one of the program's windows is the active one.
    static bool programInFront();

    explicit InFrontSoundPlayer(
        SoundPlayer& player, std::function<bool()> inFront = &InFrontSoundPlayer::programInFront);

    void play(Sound sound) override;

private:
    SoundPlayer& m_player;
    std::function<bool()> m_inFront;
};

} // namespace kel
