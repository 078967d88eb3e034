/*
 * Moves the virtual time forward, then wakes its program, plainly or after a leap.
 */
#include "VirtualClock.h"

namespace rt {

void VirtualClock::advance(Milliseconds span)
{
    m_now += span;
    wake_program();
}

void VirtualClock::leap(Milliseconds span)
{
    m_now += span;
    wake_program_after_leap();
}
}
