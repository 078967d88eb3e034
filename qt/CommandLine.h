#pragma once

#include <optional>
#include <string>
#include <variant>

// What the player asked for on the command line.
struct CommandLine {
    // Record the session into this file.
    std::optional<std::string> record;
    // Play the script in this file, then hand the game over.
    std::optional<std::string> replay;
};

// Reads the command line. `--help` and `--version` are answered here, and
// an unknown option or a missing value gives the usage; each of those gives
// back the exit status instead (0, or 2 for a mistake).
std::variant<CommandLine, int> read_command_line(int argc, char** argv);

// The program's version, as the build names it.
char const* program_version();
