#pragma once

#include "Clock.h"
#include "Types.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace rt {

// A front end's real clock, as a replay holds it: while a script replays,
// program time waits at the moment the script has reached, however far the
// real clock has gone, and a wake-up delivers every tick up to it at its own
// due time, as in the recording. The script, not the machine's load,
// decides when the clock leaps. The desktop's clock and the page's are two
// implementations; the hold is kept here, once for both.
class HoldableClock : public Clock {
public:
    // Program time: the real clock's, held or not.
    std::int64_t elapsed_ns() const final
    {
        auto const real = real_elapsed_ns();
        return m_hold ? std::min(real, *m_hold * ns_per_ms) : real;
    }
    // Time since program time 0 on the real clock, held or not.
    virtual std::int64_t real_elapsed_ns() const = 0;

    // Holds program time at `limit`; none gives it back to the real clock.
    // While held, the clock is punctual: its wake-ups deliver every tick up
    // to the hold at its own due time.
    void hold_at(std::optional<Milliseconds> limit)
    {
        m_hold = limit;
        arm(deadline());
    }
    // Holds program time at `limit`, reached in one leap as a stalled
    // machine's clock reaches it, and wakes the program there.
    void leap_to(Milliseconds limit)
    {
        hold_at(limit);
        wake_program_after_leap();
    }
    bool punctual() const final { return m_hold.has_value(); }

protected:
    // Sets the real clock's wake-up; none when `deadline` is empty.
    virtual void set_wake_up(std::optional<Milliseconds> deadline) = 0;

private:
    // A held clock wakes for nothing past the hold: the replay moves it.
    void arm(std::optional<Milliseconds> deadline) final
    {
        if (m_hold && deadline && *deadline > *m_hold)
            deadline.reset();
        set_wake_up(deadline);
    }

    std::optional<Milliseconds> m_hold;
};

}
