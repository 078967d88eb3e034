#pragma once

#include "Types.h"

#include <vector>

namespace rt {

class Timer;

// Keeps the clock and the timers, in the order they were created. It only
// answers which tick is next; the program delivers it.
class Scheduler {
public:
    Milliseconds now() const { return m_now; }
    void set_now(Milliseconds now) { m_now = now; }

    void add(Timer& timer);
    void remove(Timer& timer);

    // The timer whose tick comes next; ticks due at the same moment come in
    // the order the timers were created. Null when no timer can tick.
    Timer* next_due() const;

    // The moment the next tick falls due, or -1 when none can.
    Milliseconds next_due_time() const;

private:
    Milliseconds m_now = 0;
    std::vector<Timer*> m_timers;
};

}
