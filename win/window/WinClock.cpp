/*
 * Runs the game's clock on the performance counter and wakes the event loop at its deadlines
 * through either a DeadlineWaker or a WaitableTimer, only one of which the constructor makes.
 * set_wake_up converts a deadline in program milliseconds for whichever one is present.
 * timer_fired finishes any remaining wait before it wakes the program.
 */
#include "WinClock.h"

#include "TimerArithmetic.h"

WinClock::WakeUps WinClock::best_wake_ups()
{
    HMODULE const ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") ? WakeUps::WakerThread : WakeUps::WaitableTimer;
}

WinClock::WinClock(WakeUps wake_ups)
{
    if (wake_ups == WakeUps::WakerThread)
        m_waker.emplace();
    else
        m_timer.emplace("the game's timer");
}

WinClock::~WinClock() = default;

std::int64_t WinClock::counter_ns()
{
    // The frequency is fixed while the system runs, so it is read once, on first use.
    static LARGE_INTEGER const frequency = [] {
        LARGE_INTEGER counts_per_second;
        QueryPerformanceFrequency(&counts_per_second);
        return counts_per_second;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return timer_arithmetic::nanoseconds(now.QuadPart, frequency.QuadPart);
}

std::int64_t WinClock::real_elapsed_ns() const
{
    return counter_ns() - m_start_ns;
}

void WinClock::start()
{
    m_start_ns = counter_ns();
}

// The waker's event comes up to waker_lead_ns early; the program is never
// woken before its deadline.
void WinClock::timer_fired() const
{
    if (m_waker)
        m_waker->sleep_until(m_due_ns);
    wake_program();
}

void WinClock::set_wake_up(std::optional<rt::Milliseconds> deadline)
{
    if (m_waker) {
        if (deadline)
            m_due_ns = m_start_ns + *deadline * ns_per_ms;
        m_waker->wake_at(deadline ? std::optional(m_due_ns - waker_lead_ns) : std::nullopt);
        return;
    }
    if (!deadline) {
        m_timer->cancel();
        return;
    }
    m_timer->fire_in(*deadline * ns_per_ms - real_elapsed_ns());
}
