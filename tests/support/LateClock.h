#pragma once

#include "Clock.h"

#include <optional>

// A real clock whose wake-ups come exactly when the test says, however late.
class LateClock final : public rt::Clock {
public:
    std::int64_t elapsed_ns() const override { return at * ns_per_ms; }
    bool punctual() const override { return false; }
    rt::Milliseconds at = 0;

private:
    void arm(std::optional<rt::Milliseconds>) override { }
};
