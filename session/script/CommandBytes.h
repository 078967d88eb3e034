#pragma once

#include "Command.h"

#include <optional>
#include <string>
#include <string_view>

namespace session {

// Commands as compact bytes, for a script handed from one program to
// another that trusts it: the page's recordings' reader reads and checks a
// file, and hands the game's own module the commands this way, so the game
// needs no reader of text of its own. Not a file format: both sides are
// built from the same code.

// Adds `command` to the end of `bytes`.
void append_bytes(Command const& command, std::string& bytes);

// The command at the start of `bytes`, which it then drops from there; none
// when `bytes` does not start with a whole command.
std::optional<Command> take_command(std::string_view& bytes);

}
