#pragma once

#include "HoldableClock.h"

// The game's clock in a page: program time from performance.now(), program
// time 0 being the moment start() is called. A page cannot sleep to a
// deadline; every animation frame asks whether the deadline has come, and
// the program's own rule decides what a late wake-up delivers. A replay may
// run it faster than performance.now(), or skip it on. While the
// page is hidden the browser runs no frames: the game's time goes on, and
// its backlog arrives with the first frame after, as on a minimized desktop
// window that was starved of wake-ups.
class BrowserClock final : public rt::HoldableClock {
public:
    void start() override;
    // Time since program time 0 on performance.now(), held or not.
    std::int64_t real_elapsed_ns() const override;
    // Wakes the program if its deadline has come.
    void wake_if_due() const;

    // How fast the real clock runs from now on against performance.now():
    // a replay watched at 4x runs it four times as fast. The time it shows
    // goes on from where it was.
    void set_rate(double rate);
    // Moves the real clock on to `ns` since program time 0 at once, if it is
    // not there yet: a replay that hurries through a wait.
    void skip_to(std::int64_t ns);

private:
    // Each frame asks whether the deadline has come.
    void set_wake_up(std::optional<rt::Milliseconds>) override { }

    // performance.now() when the real clock last changed its rate or
    // skipped, and the time it showed then.
    double m_since_ms = 0;
    std::int64_t m_since_ns = 0;
    double m_rate = 1;
};
