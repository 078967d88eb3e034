#pragma once

#include <thread>

// Reads the font configuration on the second core while the window system
// starts up on the first: the first frame draws the counters, and reading
// every font configuration file is the longest step before it can.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(FontWarmUp const&) = delete;
    FontWarmUp& operator=(FontWarmUp const&) = delete;

    // Waits until the configuration has been read.
    void finish();

private:
    std::thread m_thread;
};
