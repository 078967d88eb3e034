/*
 * Builds the texts the command line answers with: the usage for --help, the version line, and the
 * reports of mistakes. Each mistake sentence is worded by quoted_in, and mistake_text puts the
 * program's name before it and a blank line and the usage after it.
 */
#include "CommandLine.h"

namespace {

constexpr std::string_view usage = "Usage: alienball [options]\n"
                                   "A paddle, a ball and a marching formation of 28 aliens.\n"
                                   "\n"
                                   "Options:\n"
                                   "  -h, --help        Show this help and exit.\n"
                                   "  -v, --version     Show the version and exit.\n"
                                   "  --record FILE     Record the session into FILE, as a script that\n"
                                   "                    alienball-sim --verify FILE replays.\n"
                                   "  --replay FILE     Play the script in FILE in the window, then hand\n"
                                   "                    the game over to the player.\n";

}

std::string_view usage_text()
{
    return usage;
}

std::string version_text()
{
    // The std::string first operand makes each + an append, so the result is "alienball ", the
    // build's version, then a newline.
    return std::string("alienball ") + program_version() + '\n';
}

// For example, mistake_text(unknown_option("fast")) gives "alienball: Unknown option 'fast'.", a
// blank line, then the whole usage.
std::string mistake_text(std::string_view sentence)
{
    std::string text = "alienball: ";
    text += sentence;
    text += "\n\n";
    text += usage;
    return text;
}

namespace {

// The quoted text goes in as given, with no escaping: "Missing value after" and "--record" give
// "Missing value after '--record'.".
std::string quoted_in(std::string_view before, std::string_view quoted)
{
    std::string sentence(before);
    sentence += " '";
    sentence += quoted;
    sentence += "'.";
    return sentence;
}

}

std::string unknown_option(std::string_view name)
{
    return quoted_in("Unknown option", name);
}

std::string missing_value(std::string_view option)
{
    return quoted_in("Missing value after", option);
}

std::string unexpected_argument(std::string_view argument)
{
    return quoted_in("Unexpected argument", argument);
}

char const* program_version()
{
    return ALIENBALL_VERSION;
}
