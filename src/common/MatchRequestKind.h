#pragma once

namespace kel {

// Who asks for the match request window, and for what.
enum class MatchRequestKind {
    ServerProposal = 0,  // an opponent's offer the server passes on
    OwnMatch = 1,        // a match the user proposes
    ServerAutomatch = 2, // an automatch request from the server
    OwnAutomatch = 3,    // an automatch the user proposes
};

} // namespace kel
