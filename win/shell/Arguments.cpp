#include "Arguments.h"

#include "CommandLine.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace {

constexpr char const* usage = "Usage: alienball [options]\n"
                              "A paddle, a ball and a marching formation of 28 aliens.\n"
                              "\n"
                              "Options:\n"
                              "  -h, --help        Show this help and exit.\n"
                              "  -v, --version     Show the version and exit.\n"
                              "  --record FILE     Record the session into FILE, as a script that\n"
                              "                    alienball-sim --verify FILE replays.\n"
                              "  --replay FILE     Play the script in FILE in the window, then hand\n"
                              "                    the game over to the player.\n";

std::string utf8(wchar_t const* text)
{
    int const length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string result(static_cast<std::size_t>(length - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

CommandLineAnswer mistake(std::string const& what)
{
    return { 2, "alienball: " + what + "\n\n" + usage, true };
}

}

std::vector<std::string> utf8_arguments()
{
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::variant<CommandLine, CommandLineAnswer> read_arguments(std::vector<std::string> const& arguments)
{
    CommandLine line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "/?")
            return CommandLineAnswer { 0, usage, false };
        if (argument == "-v" || argument == "--version")
            return CommandLineAnswer { 0, std::string("alienball ") + program_version() + "\n", false };
        std::optional<std::string>* file = nullptr;
        std::string_view name;
        for (auto [option, value] : { std::pair { std::string_view("--record"), &line.record },
                 std::pair { std::string_view("--replay"), &line.replay } }) {
            if (argument == option || argument.starts_with(std::string(option) + "=")) {
                file = value;
                name = option;
            }
        }
        if (!file) {
            if (argument.starts_with("-"))
                return mistake("Unknown option '" + std::string(argument.substr(argument.find_first_not_of('-')))
                    + "'.");
            return mistake("Unexpected argument '" + std::string(argument) + "'.");
        }
        if (argument.size() > name.size()) {
            *file = std::string(argument.substr(name.size() + 1));
        } else if (i + 1 < arguments.size()) {
            *file = arguments[++i];
        } else {
            return mistake("Missing value after '" + std::string(argument) + "'.");
        }
    }
    return line;
}
