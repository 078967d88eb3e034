#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct CommandLine;

// The program's arguments as the C library splits them from the command
// line, in UTF-16 (wmain's), turned into UTF-8: any Windows path reaches the
// game whole, whatever the code page.
std::vector<std::string> utf8_arguments(int count, wchar_t const* const* wide);

// What a command line asks, read from its arguments (the program's name
// first). `--help` and `--version` give their text and the status 0; an
// unknown option or a missing value the usage after the mistake, and 2.
struct CommandLineAnswer {
    int status = 0;
    std::string text;
    bool is_error = false;
};
std::variant<CommandLine, CommandLineAnswer> read_arguments(std::vector<std::string> const& arguments);
