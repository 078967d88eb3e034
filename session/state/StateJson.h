#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace session {

// A game's state as a recording's `#=` line holds it: members in the order
// they were written. A number with a fraction or an exponent holds the
// single-precision value its own text rounds to, read once from that text,
// since a dump compares such numbers as single-precision values; a whole
// number holds itself exactly.
using StateJson = nlohmann::ordered_json;

// A state nested deeper than this is refused: a dump is three levels deep.
inline constexpr int max_state_depth = 64;

// Reads one line of JSON. Throws ScriptError when it is not one JSON
// value, nests deeper than max_state_depth or holds a number that no
// single-precision value stands for; the reason never quotes the text.
StateJson read_state_json(std::string_view text);

// A state written back as one line, numbers in the form the driver prints
// them, for a message.
std::string state_text(StateJson const& state);

}
