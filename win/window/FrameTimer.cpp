#include "FrameTimer.h"

#include "TimerArithmetic.h"
#include "WinClock.h"

#include <timeapi.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// A high-resolution timer where Windows has one; an ordinary one fires on
// the system's timer ticks, 15.6 ms apart unless asked for finer ones.
FrameTimer::FrameTimer()
{
    m_timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    m_high_resolution = m_timer != nullptr;
    if (!m_timer) {
        m_timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        if (!m_timer)
            throw std::runtime_error("cannot create the frames' timer");
        timeBeginPeriod(1);
    }
}

FrameTimer::~FrameTimer()
{
    CloseHandle(m_timer);
    if (!m_high_resolution)
        timeEndPeriod(1);
}

FrameTimer::Slot FrameTimer::add(std::function<void()> boundary)
{
    m_slots.push_back({ std::move(boundary), std::nullopt });
    return m_slots.size() - 1;
}

void FrameTimer::remove(Slot slot)
{
    m_slots.at(slot) = {};
    arm();
}

void FrameTimer::set(Slot slot, std::int64_t delay_ns)
{
    m_slots.at(slot).due_ns = WinClock::counter_ns() + std::max<std::int64_t>(delay_ns, 0);
    arm();
}

void FrameTimer::cancel(Slot slot)
{
    m_slots.at(slot).due_ns.reset();
    arm();
}

// A boundary may set its own slot again, or add one (a window loaded by the
// frame it paints), so each is looked up afresh and its call copied first.
void FrameTimer::fired()
{
    auto const now = WinClock::counter_ns();
    for (Slot slot = 0; slot < m_slots.size(); ++slot) {
        auto& waiting = m_slots[slot];
        if (!waiting.due_ns || *waiting.due_ns > now)
            continue;
        waiting.due_ns.reset();
        if (auto const boundary = waiting.boundary)
            boundary();
    }
    arm();
}

// Set for the soonest slot, or not at all; a timer that woke the loop a
// little early is set again for what is left.
void FrameTimer::arm()
{
    std::optional<std::int64_t> soonest;
    for (auto const& waiting : m_slots)
        if (waiting.due_ns && (!soonest || *waiting.due_ns < *soonest))
            soonest = waiting.due_ns;
    if (!soonest) {
        CancelWaitableTimer(m_timer);
        return;
    }
    LARGE_INTEGER due;
    due.QuadPart = timer_arithmetic::relative_due_time(*soonest - WinClock::counter_ns());
    SetWaitableTimer(m_timer, &due, 0, nullptr, nullptr, FALSE);
}
