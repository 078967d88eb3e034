#include "BrowserClock.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

std::int64_t BrowserClock::elapsed_ns() const
{
    auto const real = real_elapsed_ns();
    return m_hold ? std::min(real, *m_hold * ns_per_ms) : real;
}

std::int64_t BrowserClock::real_elapsed_ns() const
{
    return m_since_ns + static_cast<std::int64_t>(std::floor((emscripten_get_now() - m_since_ms) * 1e6 * m_rate));
}

void BrowserClock::start()
{
    m_since_ms = emscripten_get_now();
    m_since_ns = 0;
}

void BrowserClock::set_rate(double rate)
{
    m_since_ns = real_elapsed_ns();
    m_since_ms = emscripten_get_now();
    m_rate = rate;
}

void BrowserClock::skip_to(std::int64_t ns)
{
    auto const now_ns = real_elapsed_ns();
    m_since_ns = std::max(ns, now_ns);
    m_since_ms = emscripten_get_now();
}

void BrowserClock::wake_if_due() const
{
    auto const due = deadline();
    if (!due || *due > now())
        return;
    wake_program();
}

void BrowserClock::leap_to(rt::Milliseconds limit)
{
    hold_at(limit);
    wake_program_after_leap();
}
