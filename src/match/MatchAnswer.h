#pragma once

#include "common/MatchRequestKind.h"
#include "match/MatchTerms.h"

#include <QString>

namespace kel {

// What OK of the match request window does: send a command (with echo) or
// refuse with a message; exactly one of the two is set.
struct MatchAnswer
{
    QString command;
    QString refusal;
};

// The answer to a request of `kind` whose terms were `before` when the
// window showed them and are `after` as the user leaves them. Unchanged
// automatch requests are answered with "automatch", everything else with
// "match", which names no stones and so cannot carry other than 25.
MatchAnswer matchAnswer(MatchRequestKind kind, const MatchTerms& before, const MatchTerms& after);

// Decline: "decline NAME" for requests from the server; nothing for the
// user's own requests or without a name.
QString declineCommand(MatchRequestKind kind, const QString& opponent);

// Stats: asks the server about the opponent (sent without echo).
QString statsCommand(const QString& opponent);

} // namespace kel
