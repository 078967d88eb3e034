#pragma once

#include "Clock.h"

// The game's clock in a page: program time from performance.now(), program
// time 0 being the moment start() is called. A page cannot sleep to a
// deadline; every animation frame asks whether the deadline has come, and
// the program's own rule decides what a late wake-up delivers. While the
// page is hidden the browser runs no frames: the game's time goes on, and
// its backlog arrives with the first frame after, as on a minimized desktop
// window that was starved of wake-ups.
class BrowserClock final : public rt::Clock {
public:
    std::int64_t elapsed_ns() const override;
    void start() override;
    // Wakes the program if its deadline has come.
    void wake_if_due() const;

private:
    void arm(std::optional<rt::Milliseconds>) override { }

    double m_start_ms = 0;
};
