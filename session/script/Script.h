#pragma once

#include "Command.h"
#include "LineReader.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace session {

// A script with a line that does not read: its number and why. What it says
// (what(), message()) is the headless driver's report; the one place this
// text is made.
struct ScriptLineError : std::runtime_error {
    ScriptLineError(LineNumber line, std::string reason)
        : std::runtime_error("script error, line " + std::to_string(line) + ": " + reason)
        , line(line)
        , reason(std::move(reason))
    {
    }
    std::string message() const { return what(); }

    LineNumber line = 0;
    std::string reason;
};

// Reads a whole script or recording, every line checked as a file from
// someone else is (RecordingReader), before any of it runs: the commands a
// replay plays. Throws ScriptLineError at the first bad line.
std::vector<Command> read_script(std::istream& in);
}
