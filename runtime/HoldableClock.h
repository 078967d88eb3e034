#pragma once

#include "Types.h"

#include <cstdint>
#include <optional>

namespace session {

// A front end's real clock, as a replay holds it: while a script replays,
// program time waits at the moment the script has reached, however far the
// real clock has gone, and a wake-up delivers every tick up to it at its own
// due time, as in the recording. The script, not the machine's load,
// decides when the clock leaps.
class HoldableClock {
public:
    // Time since program time 0 on the real clock, held or not.
    virtual std::int64_t real_elapsed_ns() const = 0;
    // Holds program time at `limit`; none gives it back to the real clock.
    // While held, the clock is punctual: its wake-ups deliver every tick up
    // to the hold at its own due time.
    virtual void hold_at(std::optional<rt::Milliseconds> limit) = 0;
    // Holds program time at `limit`, reached in one leap as a stalled
    // machine's clock reaches it, and wakes the program there.
    virtual void leap_to(rt::Milliseconds limit) = 0;

protected:
    ~HoldableClock() = default;
};

}
