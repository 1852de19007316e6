#pragma once

#include "lists/WhoModel.h"

#include <QIcon>

namespace kel {

// The who tree's pictures, drawn on a 16 x 16 grid at whatever size and
// pixel ratio they are shown: a closed folder (open when selected) for the
// group and rank nodes, a player, and a player looking for a game. Selected
// players are drawn brighter, with a ring.
QIcon whoIcon(WhoIcon kind);

} // namespace kel
