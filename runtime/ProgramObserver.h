#pragma once

#include "Types.h"

#include <string_view>

namespace rt {

class Program;
class Timer;

// What the player did, as the game receives it: positions and sizes in
// twips at single precision, button, shift and key states as the platform
// passes them.
struct InputEvent {
    enum class Kind { MouseMove, KeyDown, Resize, Minimize, Maximize, Restore, Click, Close };
    Kind kind = Kind::MouseMove;
    // The window it is aimed at, and for a click the button.
    std::string_view window;
    std::string_view control;
    Integer button = 0;
    Integer shift = 0;
    Integer key_code = 0;
    // The pointer's position for a mouse move.
    float x = 0;
    float y = 0;
    // The outer size for a resize; the screen's work area for a maximize.
    float width = 0;
    float height = 0;
};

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
