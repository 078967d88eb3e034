#pragma once

#include "InputEvent.h"
#include "Types.h"

namespace rt {

class Program;
class Timer;

// Told of what happens to a running program, in the order it happens: how
// a log learns how late the ticks run, and how a recording learns what the
// player did and when. Every call is a no-op unless overridden.
class ProgramObserver {
public:
    // Just before a tick's handler runs, with the tick's due time.
    virtual void tick_starting(Timer const&, Milliseconds /*due*/) { }
    // An input event enters at program time `at`, after every tick due up
    // to `at` and before any handler of its own.
    virtual void input_entering(InputEvent const&, Milliseconds /*at*/) { }
    // The clock leapt from `from` to `to`: the ticks due in between fall due
    // at `to`.
    virtual void jumped(Milliseconds /*from*/, Milliseconds /*to*/) { }
    // The program has ended, by End, a closed window or a run-time error.
    virtual void program_ended(Program const&) { }

protected:
    ~ProgramObserver() = default;
};

}
