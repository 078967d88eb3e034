#include "FrameTimer.h"

#include "WinClock.h"

#include <algorithm>
#include <utility>

FrameTimer::FrameTimer()
    : m_timer("the frames' timer")
{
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
        m_timer.cancel();
        return;
    }
    m_timer.fire_in(*soonest - WinClock::counter_ns());
}
