#pragma once

#include "CommandLine.h"
#include "ExitStatus.h"

#include <variant>

// Reads the command line with Qt's parser. `--help` and `--version` are
// answered here, and an unknown option or a missing value gives the usage;
// each of those gives back the exit status instead (Ended, or BadStart for a
// mistake).
std::variant<CommandLine, ExitStatus> read_command_line(int argc, char** argv);
