/*
 * Program time is the value m_since_ns, taken at performance.now() m_since_ms and advanced at
 * m_rate from there; rate changes and skips rebase that pair.
 */
#include "BrowserClock.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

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
    // Elapsed time is taken at the old rate first, so the new rate applies only from now on.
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
