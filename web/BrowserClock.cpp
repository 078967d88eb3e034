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
    return static_cast<std::int64_t>(std::floor((emscripten_get_now() - m_start_ms) * 1e6));
}

void BrowserClock::start()
{
    m_start_ms = emscripten_get_now();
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
