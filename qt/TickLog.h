#pragma once

#include "TickObserver.h"

#include <cstdint>

// Writes one alienball.timers line per tick: its due time (program time 0
// is `start_ns` on the monotonic clock) and the moment its handler starts.
class TickLog final : public rt::TickObserver {
public:
    explicit TickLog(std::int64_t start_ns)
        : m_start_ns(start_ns)
    {
    }

    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override;

private:
    std::int64_t m_start_ns = 0;
};
