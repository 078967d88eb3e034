#pragma once

#include "Command.h"

#include <string>
#include <string_view>
#include <vector>

class Form1;

namespace session {

// A script with a line that does not read: its number and why.
struct ScriptLineError {
    int line = 0;
    std::string reason;

    // As the headless driver reports it.
    std::string message() const { return "script error, line " + std::to_string(line) + ": " + reason; }
};

// Reads a whole script for the game window `game`, every line, before any of
// it runs; throws ScriptLineError at the first bad one.
std::vector<Command> read_script(std::string_view text, Form1& game);

// The same for a game of its own, with no display: whether a script reads,
// known before a front end opens anything.
void check_script(std::string_view text);

}
