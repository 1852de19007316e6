#pragma once

#include "board/FileGame.h"

#include <QByteArray>

namespace kel {

// The web page of a game, UTF-8: its information as a table, the board and
// the buttons to step through the moves, the game as JSON for the page's
// script in "j", which draws with the images in "g". Every text of the game
// is escaped for HTML; in the JSON "<", ">" and "&" are written as escapes,
// so no text can end the script element it stands in.
QByteArray htmlPage(const FileGame& game);

} // namespace kel
