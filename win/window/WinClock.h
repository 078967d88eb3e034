#pragma once

#include "Clock.h"
#include "HoldableClock.h"

#include <windows.h>

#include <cstdint>

// The game's clock on Windows: the performance counter, program time 0 being
// the moment start() is called. It sleeps until the deadline the program
// asked for on a waitable timer, which the event loop waits on with the
// window messages. A high-resolution timer where Windows has one (Windows
// 10 1803 and later; Wine accepts it, but wakes on whole milliseconds);
// elsewhere an ordinary one with the system's timer period brought down to
// a millisecond while the clock lives.
class WinClock final : public rt::Clock, public session::HoldableClock {
public:
    // Throws std::runtime_error when no timer can be made.
    WinClock();
    ~WinClock() override;
    WinClock(WinClock const&) = delete;
    WinClock& operator=(WinClock const&) = delete;

    std::int64_t elapsed_ns() const override;
    void start() override;
    std::int64_t real_elapsed_ns() const override;
    // Program time 0 on the performance counter, in nanoseconds.
    std::int64_t start_ns() const { return m_start_ns; }

    // A held clock wakes for nothing past the hold, and is punctual; see
    // session::HoldableClock.
    void hold_at(std::optional<rt::Milliseconds> limit) override;
    void leap_to(rt::Milliseconds limit) override;
    bool punctual() const override { return m_hold.has_value(); }

    // What the event loop waits on, and calls once it is signalled.
    HANDLE timer() const { return m_timer; }
    void timer_fired() const { wake_program(); }
    bool high_resolution() const { return m_high_resolution; }

    // The performance counter in nanoseconds.
    static std::int64_t counter_ns();

private:
    void arm(std::optional<rt::Milliseconds> deadline) override;

    std::int64_t m_start_ns = counter_ns();
    std::optional<rt::Milliseconds> m_hold;
    HANDLE m_timer = nullptr;
    bool m_high_resolution = false;
};
