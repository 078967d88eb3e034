#pragma once

#include "Types.h"

#include <string>

class Project1;

namespace session {

// What a script's lines act on: the game, and the clock that its time lines
// move. The headless driver lets virtual time pass at once; a window that
// replays a script waits for the real clock.
class Stage {
public:
    // The work area a maximized window fills when a script names none: a
    // screen of 1920 × 1080 pixels, in twips.
    static constexpr float default_screen_width = 28800;
    static constexpr float default_screen_height = 16200;

    virtual Project1& project() = 0;
    // `advance MS`: let `span` milliseconds pass, every tick at its own time.
    virtual void advance(rt::Milliseconds span) = 0;
    // `jump MS`: the clock leaps `span` milliseconds at once.
    virtual void jump(rt::Milliseconds span) = 0;
    // What `dump` prints.
    virtual void print(std::string const& line) = 0;

protected:
    ~Stage() = default;
};

}
