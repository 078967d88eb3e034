#pragma once

#include "Clock.h"
#include "HoldableClock.h"

// The game's clock in a page: program time from performance.now(), program
// time 0 being the moment start() is called. A page cannot sleep to a
// deadline; every animation frame asks whether the deadline has come, and
// the program's own rule decides what a late wake-up delivers. While the
// page is hidden the browser runs no frames: the game's time goes on, and
// its backlog arrives with the first frame after, as on a minimized desktop
// window that was starved of wake-ups.
class BrowserClock final : public rt::Clock, public session::HoldableClock {
public:
    std::int64_t elapsed_ns() const override;
    void start() override;
    // Time since program time 0 on performance.now(), held or not.
    std::int64_t real_elapsed_ns() const override;
    // Wakes the program if its deadline has come.
    void wake_if_due() const;

    // A held clock's wake-ups deliver each tick at its own time; see
    // session::HoldableClock.
    void hold_at(std::optional<rt::Milliseconds> limit) override { m_hold = limit; }
    void leap_to(rt::Milliseconds limit) override;
    bool punctual() const override { return m_hold.has_value(); }

private:
    void arm(std::optional<rt::Milliseconds>) override { }

    double m_start_ms = 0;
    std::optional<rt::Milliseconds> m_hold;
};
