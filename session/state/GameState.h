#pragma once

#include "Types.h"

#include <string>

class Project1;
namespace rt {
class Program;
}

namespace session {

// One line of JSON with the whole state the game keeps, as `dump` prints it:
// the game window's frame, the game-over window once loaded, the ball, the
// paddle, the aliens in index order, the timers in design order and the
// counters.
std::string game_state_json(Project1& project);
// The same with `t` given: an observer that hears of a tick has the state of
// an earlier moment, since nothing has happened since.
std::string game_state_json(Project1& project, rt::Milliseconds time);

// The line that says how the program ended, by End or a closed window, or
// by a run-time error with its message.
std::string ending_json(rt::Program const& program);

}
