#pragma once

namespace kel {

// The alarm settings of the user's own game (kept in the connection record).
struct AlarmSettings
{
    bool autoAlert = false;
    int autoAlertTime = 0; // seconds, 0 to 3600
    bool alertSound = false;
    int alertSoundTime = 0; // seconds, 0 to 60
};

} // namespace kel
