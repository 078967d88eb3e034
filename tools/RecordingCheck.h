#pragma once

#include "ByteSource.h"

#include <iosfwd>
#include <string>

// `alienball-sim --verify FILE`: replays a recorded session in the driver
// and compares every line it prints with the recording's `#=` lines, by the
// rules of a dump. Returns the exit status: 0 when every line matches (a
// one-line summary on `out`), 1 at the first difference (its line, field and
// both values on `errors`), 2 when the file is not a valid script, 3 when it
// holds no state to compare (an empty file, a recording lost to a full
// disk), said in one line on `errors`. A printed line waits for its `#=`
// line no longer than the recording's next command, so the memory used is
// that of the longest line, whatever the file.
int check_recording(std::istream& recording, std::string const& name, std::ostream& out, std::ostream& errors);

// What check_recording() says: its exit status and its one line, without
// the line feed. Needs no C++ streams, as the page's reader has none.
struct RecordingVerdict {
    int status = 2;
    std::string message;
};
RecordingVerdict check_recording(session::ByteSource& recording, std::string const& name);
