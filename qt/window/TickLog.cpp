/*
 * Logs each tick with its due time, turning program milliseconds into monotonic microseconds
 * through the clock's start.
 */
#include "TickLog.h"

#include "Logging.h"
#include "MonotonicClock.h"
#include "Program.h"
#include "QtClock.h"
#include "Timer.h"

TickLog::TickLog(rt::Program& program, QtClock const& clock)
    : m_program(program)
    , m_clock(clock)
{
    m_program.observe(*this);
}

TickLog::~TickLog()
{
    m_program.stop_observing(*this);
}

void TickLog::tick_starting(rt::Timer const& timer, rt::Milliseconds due)
{
    long long const at_us = monotonic_ns() / 1000;
    // For example, start_ns 5,000,000,000 and due 20 give due_us 5,020,000.
    long long const due_us = (m_clock.start_ns() + due * rt::Clock::ns_per_ms) / 1000;
    qCDebug(timers_log, "tick %s due=%lld at=%lld", timer.name().c_str(), due_us, at_us);
}
