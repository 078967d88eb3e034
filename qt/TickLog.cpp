/*
 * Logs each tick's due time and the moment it starts, both in microseconds, only when timer debug
 * logging is on.
 */
#include "TickLog.h"

#include "Logging.h"
#include "MonotonicClock.h"
#include "Timer.h"

#include <cstdio>

void TickLog::tick_starting(rt::Timer const& timer, rt::Milliseconds due)
{
    if (!timers_log().isDebugEnabled())
        return;
    long long const at_us = monotonic_ns() / 1000;
    // Start 5'000'000'000 ns and due 20 ms give 5'020'000.
    long long const due_us = m_start_ns / 1000 + due * 1000;
    std::fprintf(stderr, "tick %s due=%lld at=%lld\n", timer.name().c_str(), due_us, at_us);
}
