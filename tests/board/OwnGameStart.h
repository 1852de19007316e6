#pragma once

#include "board/BoardModel.h"

#include "FakeBoardHost.h"

namespace kel::test {

// Makes game `number` the host's user's own game through its first header,
// as the server starts one: alice (White) against bob (Black), the user
// playing myColour (3: both sides, alice against herself, in the host's game
// mode). What the header sent is forgotten.
inline void startOwnGame(BoardModel& model, FakeBoardHost& host, int number, int myColour)
{
    host.record().m_strUserId = myColour == kBlack ? QStringLiteral("bob") : QStringLiteral("alice");
    model.takeGame(number);
    model.applyGameLine(myColour == 3 ? QStringLiteral("I: alice (0 600 -1) vs alice (0 600 -1)")
                                      : QStringLiteral("I: alice (0 600 -1) vs bob (0 600 -1)"));
    host.serverLink.sent.clear();
}

} // namespace kel::test
