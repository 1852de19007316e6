#pragma once

#include "common/Command.h"

#include <QIcon>

namespace kel {

// The toolbar image of a command: drawn as vector shapes at whatever size
// and device pixel ratio it is asked for, so it stays sharp on high-DPI
// screens. A command without an image of its own gets an empty icon.
QIcon commandIcon(Command command);

// The program's icon: a black and a white stone on a board.
QIcon programIcon();

// The arrows of a toolbar or menu bar too narrow for its buttons: two
// chevrons pointing along `orientation`.
QIcon extensionIcon(Qt::Orientation orientation);

} // namespace kel
