/*
 * Turns the UTF-16 arguments wmain receives into UTF-8 strings, then reads them in order into a
 * CommandLine, or into an answer to give instead. Each word goes through named_by, which looks it
 * up in command_line_options. Help and version end the reading at once, and record and replay take
 * a value after "=" or from the next word.
 */
#include "Arguments.h"

#include "CommandLine.h"
#include "ExitStatus.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

namespace {

std::string utf8(wchar_t const* text)
{
    // With -1 the length counts the terminating null, so 1 means an empty text and 0 a failed
    // conversion; both give "".
    int const length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    // The string holds length - 1 characters, and the second call also writes the null into the
    // place after them.
    std::string result(static_cast<std::size_t>(length - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

CommandLineAnswer mistake(std::string const& sentence)
{
    return { exit_code(ExitStatus::BadStart), mistake_text(sentence), true };
}

// The option a word names: "-h", "--help", "/?" (as Windows programs take
// it), with its value after "=" when given so.
struct Named {
    Option const* option = nullptr;
    std::string_view name;
    std::optional<std::string_view> value;
};

Named named_by(std::string_view word)
{
    if (word == "/?")
        word = "-?";
    // A word without a leading dash, "-" or "--" gives an empty Named, with no option and no name.
    if (!word.starts_with('-') || word == "-" || word == "--")
        return {};
    auto const dashes = word.starts_with("--") ? 2 : 1;
    auto name = word.substr(dashes);
    std::optional<std::string_view> value;
    // Only the first "=" splits, so "--record=a=b" gives the name "record" and the value "a=b".
    if (auto const equals = name.find('='); equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
    }
    // A name left empty, as from "--=x", matches no option.
    for (auto const& option : command_line_options)
        if (std::find(option.names.begin(), option.names.end(), name) != option.names.end() && !name.empty())
            return { &option, name, value };
    // An unmatched name is still returned, so that the message about the unknown option can quote
    // it.
    return { nullptr, name, value };
}

}

std::vector<std::string> utf8_arguments(int count, wchar_t const* const* wide)
{
    std::vector<std::string> arguments;
    // A null array gives no arguments, whatever count says.
    for (int i = 0; wide && i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    return arguments;
}

std::variant<CommandLine, CommandLineAnswer> read_arguments(std::vector<std::string> const& arguments)
{
    CommandLine line;
    // Starts at 1 to skip the program's name; the first mistake ends the reading.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view const word = arguments[i];
        auto const named = named_by(word);
        if (!named.option) {
            // "-x" or "--x=1" is an unknown option "x"; "game.txt" or "-" is an unexpected
            // argument.
            if (word.starts_with('-') && word.size() > 1)
                return mistake(unknown_option(named.name));
            return mistake(unexpected_argument(word));
        }
        switch (named.option->kind) {
        case OptionKind::Help:
            return CommandLineAnswer { exit_code(ExitStatus::Ended), std::string(usage_text()), false };
        case OptionKind::Version:
            return CommandLineAnswer { exit_code(ExitStatus::Ended), version_text(), false };
        case OptionKind::Record:
        case OptionKind::Replay: {
            // Given twice, the later value wins.
            auto& file = named.option->kind == OptionKind::Record ? line.record : line.replay;
            if (named.value)
                file = std::string(*named.value);
            else if (i + 1 < arguments.size())
                file = arguments[++i];
            else
                return mistake(missing_value(word));
            break;
        }
        }
    }
    return line;
}
