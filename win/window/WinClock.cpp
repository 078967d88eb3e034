#include "WinClock.h"

#include "TimerArithmetic.h"

#include <timeapi.h>

#include <stdexcept>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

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
        make_timer();
}

void WinClock::make_timer()
{
    m_timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    m_high_resolution = m_timer != nullptr;
    if (!m_timer) {
        m_timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        if (!m_timer)
            throw std::runtime_error("cannot create the game's timer");
        // An ordinary timer fires on the system's timer ticks, 15.6 ms apart
        // unless asked for finer ones.
        timeBeginPeriod(1);
    }
}

WinClock::~WinClock()
{
    if (!m_timer)
        return;
    CloseHandle(m_timer);
    if (!m_high_resolution)
        timeEndPeriod(1);
}

std::int64_t WinClock::counter_ns()
{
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

void WinClock::set_wake_up(std::optional<rt::Milliseconds> deadline)
{
    if (m_waker) {
        m_waker->wake_at(deadline ? std::optional(m_start_ns + *deadline * ns_per_ms) : std::nullopt);
        return;
    }
    if (!deadline) {
        CancelWaitableTimer(m_timer);
        return;
    }
    LARGE_INTEGER due;
    due.QuadPart = timer_arithmetic::relative_due_time(*deadline * ns_per_ms - real_elapsed_ns());
    SetWaitableTimer(m_timer, &due, 0, nullptr, nullptr, FALSE);
}
