/*
 * Registers with the program for its lifetime and writes, at each tick, the timer's name, when it
 * was due and when it ran.
 */
#include "WinTickLog.h"

#include "Program.h"
#include "Timer.h"
#include "WinClock.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

WinTickLog::WinTickLog(rt::Program& program, WinClock const& clock)
    : m_program(program)
    , m_clock(clock)
{
    m_program.observe(*this);
}

WinTickLog::~WinTickLog()
{
    m_program.stop_observing(*this);
}

bool WinTickLog::wanted(char const* category)
{
    char const* rules = std::getenv("ALIENBALL_LOGGING_RULES");
    // A substring search: the rule counts anywhere in the variable.
    return rules && std::string_view(rules).find(std::string(category) + "=true") != std::string_view::npos;
}

void WinTickLog::tick_starting(rt::Timer const& timer, rt::Milliseconds due)
{
    long long const at_us = WinClock::counter_ns() / 1000;
    // due counts milliseconds from the clock's start; adding start_ns puts it on the counter's
    // scale.
    long long const due_us = (m_clock.start_ns() + due * rt::Clock::ns_per_ms) / 1000;
    std::fprintf(stderr, "alienball.timers: tick %s due=%lld at=%lld\n", timer.name().c_str(), due_us, at_us);
    std::fflush(stderr);
}
