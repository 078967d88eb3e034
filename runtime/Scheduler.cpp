/*
 * Tracks timers in creation order and answers which one ticks next by a linear scan, breaking ties
 * by that order. It only tracks time; Program sets it and delivers.
 */
#include "Scheduler.h"

#include "Timer.h"

#include <algorithm>
#include <cassert>

namespace rt {

void Scheduler::add(Timer& timer)
{
    // A timer registered twice would be found and ticked twice; checked only in debug builds.
    assert(std::find(m_timers.begin(), m_timers.end(), &timer) == m_timers.end());
    m_timers.push_back(&timer);
}

void Scheduler::remove(Timer& timer)
{
    std::erase(m_timers, &timer);
}

Timer* Scheduler::next_due() const
{
    Timer* next = nullptr;
    Milliseconds next_time = 0;
    for (auto* timer : m_timers) {
        auto const due = timer->due(m_now);
        // Strictly earlier only: a tie keeps the timer created first.
        if (due && (!next || *due < next_time)) {
            next = timer;
            next_time = *due;
        }
    }
    return next;
}

Milliseconds Scheduler::next_due_time() const
{
    auto const* timer = next_due();
    // -1 stands for no timer that can tick.
    return timer ? *timer->due(m_now) : -1;
}

}
