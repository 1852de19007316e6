#pragma once

#include "zelko98.h"

namespace kel::zelko {

// Where the library's message boxes go: the handler the program registered,
// or standard error while there is none.
void setMessageHandler(ZelkoMessageHandler handler, void* context);
void showMessage(const char* text);

} // namespace kel::zelko
