#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Form1;

// Runs scripts of the headless driver against a fresh game and checks that
// the game never reaches a state a player's moves cannot explain. Shared by
// the fuzz target, the replay of its corpus, the game's long-run tests and
// the soak. broken_invariant is the one list of the game's invariants.
namespace script_checker {

// Bounds that keep one script short: a fuzzed script may ask for years of
// game time in one line.
struct Limits {
    std::size_t max_lines = 1000;
    std::int64_t max_advance = 5000;
    std::int64_t max_total_time = 30000;
};

// A player script uses only what a player can do at the keyboard, the mouse
// and the window frames; a fixture script also writes properties or runs
// tick handlers directly, so it can reach states no game reaches.
enum class ScriptKind { Player, Fixture };

ScriptKind kind_of(std::string_view script);

// The first invariant of a game in play that the state breaks, described.
std::optional<std::string> broken_invariant(Form1 const& game);

// Runs the script line by line; a bad line is skipped. Returns what went
// wrong: an invariant broken after a line of a player script, or a program
// that failed without saying why.
std::optional<std::string> check_script(std::string_view script, Limits const& limits = {});

}
