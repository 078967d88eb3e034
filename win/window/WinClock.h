#pragma once

#include "DeadlineWaker.h"
#include "HoldableClock.h"
#include "WaitableTimer.h"

#include <windows.h>

#include <cstdint>
#include <optional>

// The game's clock on Windows: the performance counter, program time 0 being
// the moment start() is called. The event loop sleeps, with the window
// messages, on a kernel object that is signalled at the deadline the program
// asked for. On Windows that is a high-resolution waitable timer (Windows 10
// 1803 and later; elsewhere an ordinary one with the system's timer period
// brought down to a millisecond while the clock lives). Under Wine, whose
// timers wake only on whole milliseconds, it is the event of a
// DeadlineWaker, which sleeps to the microsecond.
class WinClock final : public rt::HoldableClock {
public:
    enum class WakeUps {
        WaitableTimer,
        WakerThread,
    };
    // What wakes the loop on time on this system: the waker thread under
    // Wine (whose ntdll exports wine_get_version), the timer elsewhere.
    static WakeUps best_wake_ups();

    // Throws std::runtime_error when no timer or waker can be made.
    explicit WinClock(WakeUps wake_ups = best_wake_ups());
    ~WinClock() override;
    WinClock(WinClock const&) = delete;
    WinClock& operator=(WinClock const&) = delete;

    void start() override;
    // Time since program time 0 on the performance counter, held or not.
    std::int64_t real_elapsed_ns() const override;
    // Program time 0 on the performance counter, in nanoseconds.
    std::int64_t start_ns() const { return m_start_ns; }

    // What the event loop waits on (the timer, or the waker's event), and
    // calls once it is signalled.
    HANDLE timer() const { return m_waker ? m_waker->due_event() : m_timer->handle(); }
    void timer_fired() const { wake_program(); }

    // The performance counter in nanoseconds.
    static std::int64_t counter_ns();

private:
    void set_wake_up(std::optional<rt::Milliseconds> deadline) override;

    std::int64_t m_start_ns = counter_ns();
    std::optional<WaitableTimer> m_timer;
    std::optional<DeadlineWaker> m_waker;
};
