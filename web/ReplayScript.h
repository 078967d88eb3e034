#pragma once

#include "Command.h"

#include <string>
#include <string_view>
#include <vector>

// A replay's script as the page hands it over, piece by piece between
// frames, so that a long recording never holds up one: the commands the
// recordings' reader (a module of its own, in a worker) read from the file
// and checked, as compact bytes (session/script/CommandBytes.h). The game's module
// thus needs no reader of text.
class ReplayScript {
public:
    // Takes the next piece; a command may continue in the next one.
    void add(std::string_view bytes);
    // Whether every piece ended with a whole command.
    bool complete() const { return m_partial.empty(); }
    // The commands taken so far, handed over once.
    std::vector<session::Command> take() { return std::move(m_commands); }

private:
    std::vector<session::Command> m_commands;
    // The start of a command cut short by the end of a piece.
    std::string m_partial;
};
