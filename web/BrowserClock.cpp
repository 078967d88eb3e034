#include "BrowserClock.h"

#include <emscripten.h>

#include <cmath>

std::int64_t BrowserClock::elapsed_ns() const
{
    return static_cast<std::int64_t>(std::floor((emscripten_get_now() - m_start_ms) * 1e6));
}

void BrowserClock::start()
{
    m_start_ms = emscripten_get_now();
}

void BrowserClock::wake_if_due() const
{
    if (auto const due = deadline(); due && *due <= now())
        wake_program();
}
