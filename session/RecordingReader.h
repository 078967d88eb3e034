#pragma once

#include "Command.h"
#include "LineReader.h"
#include "StateJson.h"

#include <iosfwd>
#include <optional>
#include <variant>

namespace session {

// Reads a recording, or any script, that came from someone else: every
// line is checked before it is believed. A line longer than 1 MiB, a NUL
// byte, bytes that are not UTF-8, a first line of an unknown recording
// format, a `#=` line that is not one bounded line of JSON and a command
// that does not parse are each a ScriptLineError naming the line, whose
// reason quotes the file only as printable text, cut short.
class RecordingReader {
public:
    struct Line {
        int number = 0;
        // A command; the state a `#= ` line holds; or nothing, for a blank
        // line or a comment.
        std::variant<std::monostate, Command, StateJson> content;
    };

    explicit RecordingReader(std::istream& in)
        : m_lines(in)
    {
    }

    // The next line, read and checked; none at the end.
    std::optional<Line> next();

    // Reads one line's text as a line of a recording: number is its line
    // number, from 1. Throws ScriptLineError.
    static Line read_line(std::string_view text, int number);

private:
    LineReader m_lines;
};

// Throws ScriptError when `text` holds a NUL byte or is not UTF-8.
void check_text(std::string_view text);

}
