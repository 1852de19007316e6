#pragma once

#include <QIcon>

// The 16-pixel pictures at the start of the list rows.
namespace kel::listicons {

// A game in progress: a black and a white stone.
QIcon game();
// A game record: a sheet with a stone on it.
QIcon record();

} // namespace kel::listicons
