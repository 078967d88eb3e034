#pragma once

#include "Command.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace session {

// A script with a line that does not read: its number and why.
struct ScriptLineError {
    int line = 0;
    std::string reason;

    // As the headless driver reports it; the one place this text is made.
    std::string message() const { return "script error, line " + std::to_string(line) + ": " + reason; }
};

// Reads a whole script or recording, every line checked as a file from
// someone else is (RecordingReader), before any of it runs: the commands a
// replay plays. Throws ScriptLineError at the first bad line.
std::vector<Command> read_script(std::istream& in);
}
