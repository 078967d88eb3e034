#pragma once

#include "Types.h"

namespace rt {

class Timer;

// Told of every tick just before its handler runs, with the tick's due time
// in program milliseconds: how a display learns how late its ticks run.
class TickObserver {
public:
    virtual void tick_starting(Timer const& timer, Milliseconds due) = 0;

protected:
    ~TickObserver() = default;
};

}
