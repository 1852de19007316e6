#pragma once

#include <atomic>
#include <thread>

namespace kel {

// Loads the desktop's font configuration on a thread of its own while the
// application sets itself up. Reading and parsing those files takes some ten
// milliseconds, which the first text laid out would otherwise wait for.
//
// wait() must come before the first text is laid out: fontconfig loads its
// configuration once more for a caller that comes while the first load is
// still under way, and the head start would be lost.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Whether the configuration has been loaded; never blocks.
    bool isLoaded() const;
    // Returns once the configuration is loaded; at once after the first call.
    void wait();

private:
    std::atomic<bool> m_bLoaded{false};
    std::thread m_loader;
};

} // namespace kel
