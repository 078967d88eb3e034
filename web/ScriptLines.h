#pragma once

#include "Command.h"

#include <string_view>
#include <vector>

// A replay's script as the page hands it over, piece by piece, each piece
// whole lines, so that a long recording never holds up a frame: its
// commands, read as the driver reads them. The page has had every line of
// the file checked first (the recordings' reader, a module of its own);
// this reads only what a replay plays, and skips the states and comments.
class ScriptLines {
public:
    // Reads whole lines. Throws session::ScriptLineError at a line that does
    // not read.
    void add(std::string_view text);
    // The commands read so far, handed over once.
    std::vector<session::Command> take() { return std::move(m_commands); }

private:
    std::vector<session::Command> m_commands;
    int m_lines = 0;
};
