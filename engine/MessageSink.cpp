#include "MessageSink.h"

#include <cstdio>

namespace kel::zelko {

namespace {
// The library's file name without extension: it has no title of its own.
constexpr const char* kTitle = "zelko98";

ZelkoMessageHandler g_handler = nullptr;
void* g_context = nullptr;
} // namespace

void setMessageHandler(ZelkoMessageHandler handler, void* context)
{
    g_handler = handler;
    g_context = handler ? context : nullptr;
}

void showMessage(const char* text)
{
    if (g_handler) {
        g_handler(kTitle, text, g_context);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", kTitle, text);
    std::fflush(stderr);
}

} // namespace kel::zelko
