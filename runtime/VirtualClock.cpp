#include "VirtualClock.h"

#include "Program.h"

namespace rt {

// Woken exactly at each deadline, the program is never late, so it never
// drops a backlog: every tick comes at its own due time.
void VirtualClock::advance(Milliseconds span)
{
    m_now += span;
    if (program())
        program()->wake_on_time();
}

}
