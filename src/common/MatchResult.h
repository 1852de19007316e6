#pragma once

namespace kel {

// How one of the user's games ended, as the match record counts it.
enum class MatchResult {
    WonOnScore = 0,
    LostOnScore = 1,
    WonByResignation = 2,
    LostByResignation = 3,
    WonOnTime = 4,
    LostOnTime = 5,
};

} // namespace kel
