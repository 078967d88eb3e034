#pragma once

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

// The line that says how the program ended, by End or a closed window, or
// by a run-time error with its message.
std::string ending_json(rt::Program const& program);

}
