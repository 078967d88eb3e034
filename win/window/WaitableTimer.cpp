/*
 * Makes a high-resolution waitable timer, falling back to an ordinary one and only then raising
 * the system timer period to a millisecond, which the destructor lowers again under the same
 * condition. fire_in sets a one-shot relative due time with no period or completion routine, and
 * cancel stops a pending one.
 */
#include "WaitableTimer.h"

#include "TimerArithmetic.h"

#include <timeapi.h>

#include <stdexcept>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

WaitableTimer::WaitableTimer(std::string const& what)
{
    m_handle = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    m_high_resolution = m_handle != nullptr;
    if (!m_handle) {
        m_handle = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        if (!m_handle)
            throw std::runtime_error("cannot create " + what);
        timeBeginPeriod(1);
    }
}

WaitableTimer::~WaitableTimer()
{
    CloseHandle(m_handle);
    if (!m_high_resolution)
        timeEndPeriod(1);
}

void WaitableTimer::fire_in(std::int64_t delay_ns) const
{
    LARGE_INTEGER due;
    due.QuadPart = timer_arithmetic::relative_due_time(delay_ns);
    SetWaitableTimer(m_handle, &due, 0, nullptr, nullptr, FALSE);
}

void WaitableTimer::cancel() const
{
    CancelWaitableTimer(m_handle);
}
