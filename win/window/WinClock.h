#pragma once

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
class WinClock final : public rt::HoldableClock {
public:
    // Throws std::runtime_error when no timer can be made.
    WinClock();
    ~WinClock() override;
    WinClock(WinClock const&) = delete;
    WinClock& operator=(WinClock const&) = delete;

    void start() override;
    // Time since program time 0 on the performance counter, held or not.
    std::int64_t real_elapsed_ns() const override;
    // Program time 0 on the performance counter, in nanoseconds.
    std::int64_t start_ns() const { return m_start_ns; }

    // What the event loop waits on, and calls once it is signalled.
    HANDLE timer() const { return m_timer; }
    void timer_fired() const { wake_program(); }
    bool high_resolution() const { return m_high_resolution; }

    // The performance counter in nanoseconds.
    static std::int64_t counter_ns();

private:
    void set_wake_up(std::optional<rt::Milliseconds> deadline) override;

    std::int64_t m_start_ns = counter_ns();
    HANDLE m_timer = nullptr;
    bool m_high_resolution = false;
};
