/*
 * Timers register with their window's scheduler when built and leave it when destroyed. Enabled
 * and Interval write straight into the timer's state, which Timer::due() reads.
 */
#include "Timer.h"

#include "Numbers.h"
#include "Program.h"
#include "Scheduler.h"
#include "Window.h"


namespace rt {

// m_scheduler is declared before m_period_start, so it is bound before the period start reads its
// time.
Timer::Timer(Window& window, std::string name, TimerDesign design, std::function<void()> on_tick)
    : Control(window, std::move(name), ControlKind::Timer)
    , m_scheduler(window.program().scheduler())
    , m_enabled(design.enabled)
    , m_interval(design.interval)
    , m_period_start(m_scheduler.now())
    , m_on_tick(std::move(on_tick))
    , m_event_name("tick of " + this->name())
{
    m_scheduler.add(*this);
}

Timer::~Timer()
{
    m_scheduler.remove(*this);
}

Timer::EnabledFlag& Timer::EnabledFlag::operator=(Integer value)
{
    // Any value other than False enables.
    bool const enable = value != False;
    if (enable && !m_timer.m_enabled)
        m_timer.m_period_start = m_timer.m_scheduler.now();
    m_timer.m_enabled = enable;
    return *this;
}

Timer::IntervalValue& Timer::IntervalValue::operator=(std::int64_t milliseconds)
{
    // An interval too wide for 32 bits raises an overflow; the period is not restarted, so a
    // shortened interval already run out falls due at once.
    m_timer.m_interval = to_long(milliseconds);
    return *this;
}

void Timer::run_tick_handler() const
{
    // A timer built without a handler ticks silently.
    if (m_on_tick)
        m_on_tick();
}

}
