#pragma once

namespace kel {

// The roles of the program's sounds. Each has a wave file that may lie beside
// the program and a built-in fallback of the same role.
enum class Sound {
    IncomingMove, // "stone1.wav"
    StonePlaced,  // "stone2.wav"
    Bell,         // "warning1.wav"
    Error,        // "warning2.wav"
    Refused,      // "warning3.wav"
    Alarm,        // "warning4.wav"
};

// Plays sounds without waiting for them; no sound device means silence.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

} // namespace kel
