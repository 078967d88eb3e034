#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the player asked for on the command line.
struct CommandLine {
    // Record the session into this file.
    std::optional<std::string> record;
    // Play the script in this file, then hand the game over.
    std::optional<std::string> replay;
};

// The game's own options, as every desktop reads them: each front end hands
// this table to its parser (Qt's, or the Windows argument list's) and
// answers with the texts below.
enum class OptionKind { Help, Version, Record, Replay };

struct Option {
    OptionKind kind;
    // Every name it goes by, without dashes; one letter for a short name.
    // Unused places are empty.
    std::array<std::string_view, 3> names;
    // The value's name in the help ("FILE"); empty for a flag.
    std::string_view value_name;
};

inline constexpr std::array<Option, 4> command_line_options { {
    { OptionKind::Help, { "h", "help", "?" }, {} },
    { OptionKind::Version, { "v", "version" }, {} },
    { OptionKind::Record, { "record" }, "FILE" },
    { OptionKind::Replay, { "replay" }, "FILE" },
} };

// `--help`'s answer, on standard output; after a mistake, on standard error.
std::string_view usage_text();
// `--version`'s answer: "alienball 0.1" and a new line.
std::string version_text();
// A mistake on the command line as told on standard error: the sentence
// ("Unknown option 'fast'."), then the usage.
std::string mistake_text(std::string_view sentence);
// The sentences for the mistakes a parser finds, as Qt's parser words them,
// so that every desktop tells them alike: an option not in the table (its
// name without dashes), an option without its value (as typed, "--record"),
// and an argument that is no option.
std::string unknown_option(std::string_view name);
std::string missing_value(std::string_view option);
std::string unexpected_argument(std::string_view argument);

// The program's version, as the build names it.
char const* program_version();
