#pragma once

#include <iosfwd>
#include <string>

// `alienball-sim --verify FILE`: replays a recorded session in the driver
// and compares every line it prints with the recording's `#=` lines, by the
// rules of a dump. Returns the exit status: 0 when every line matches (a
// one-line summary on `out`), 1 at the first difference (its line, field and
// both values on `errors`), 2 when the file is not a valid script.
int check_recording(std::istream& recording, std::string const& name, std::ostream& out, std::ostream& errors);
