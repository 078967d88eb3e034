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
// DeadlineWaker, which sleeps to the microsecond: set a little before the
// deadline, as the loop takes a while to wake from it, and the loop's thread
// sleeps the rest itself (waker_lead_ns).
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
    void timer_fired() const;

    // How long before the deadline the waker sets its event. Under Wine the
    // event reaches the waiting loop through Wine's server, some 0.1 to
    // 0.3 ms later, on top of the waker's own sleep running over by tens
    // of microseconds: the loop wakes within that lead and sleeps the rest
    // of it on its own thread, which overruns only by its own sleep's
    // slack. Input waits for that sleep at most this long.
    static constexpr std::int64_t waker_lead_ns = 300'000;

    // The performance counter in nanoseconds.
    static std::int64_t counter_ns();

private:
    void set_wake_up(std::optional<rt::Milliseconds> deadline) override;

    std::int64_t m_start_ns = counter_ns();
    // The waker's deadline, on the performance counter.
    std::int64_t m_due_ns = 0;
    std::optional<WaitableTimer> m_timer;
    std::optional<DeadlineWaker> m_waker;
};
