#pragma once

#include <string_view>
#include <vector>

namespace session {

// A script line without the carriage return that a file written on another
// system leaves at its end.
std::string_view without_carriage_return(std::string_view line);

// The words of a script line: split at spaces and tabs only, after a
// trailing carriage return is dropped. Other control characters belong to
// the words they stand in.
std::vector<std::string_view> words_of(std::string_view line);

}
