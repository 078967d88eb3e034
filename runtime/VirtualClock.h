#pragma once

#include "Clock.h"

namespace rt {

// A clock that only moves when told to, and never wakes its program late:
// every tick is delivered at its own due time, however far it moves. It
// needs no deadline of its own, so timers written from outside any event (a
// test fixture, the driver's `set`) are seen as well.
class VirtualClock final : public Clock {
public:
    std::int64_t elapsed_ns() const override { return m_now * ns_per_ms; }

    // Woken exactly at each deadline, the program is never late.
    bool punctual() const override { return true; }

    // Lets `span` milliseconds pass, and wakes the program.
    void advance(Milliseconds span);
    // Leaps `span` milliseconds at once, as a stalled or sleeping machine
    // does, and wakes the program.
    void leap(Milliseconds span);

private:
    void arm(std::optional<Milliseconds>) override { }

    Milliseconds m_now = 0;
};

}
