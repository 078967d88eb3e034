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
// byte, bytes that are not UTF-8, a recording format this program does not
// know, a `#=` line that is not one bounded line of JSON, a command that
// does not parse and time that a recording cannot hold are each a
// ScriptLineError naming the line, whose reason quotes the file only as
// printable text, cut short. A UTF-8 byte-order mark before the first line
// (an editor's) is skipped.
//
// A recording shows the state at least once a second of program time, so
// more than `Recorder::dump_interval` of `advance` without a `dump` is
// refused: whatever its size, a file holds no more time than a recording of
// that size could, and the program time never passes the clock's range.
// A last line without its line feed that does not read is where the file
// was cut (a crash, a full disk): the end of the file, not an error.
class RecordingReader {
public:
    struct Line {
        LineNumber number = 0;
        // A command; the state a `#= ` line holds; or nothing, for a blank
        // line or a comment.
        std::variant<std::monostate, Command, StateJson> content;
    };

    explicit RecordingReader(std::istream& in)
        : m_lines(in)
    {
    }
    explicit RecordingReader(ByteSource& source)
        : m_lines(source)
    {
    }

    // The next line, read and checked; none at the end.
    std::optional<Line> next();

    // Whether the file ended in a line cut short, which was not read.
    bool cut() const { return m_cut; }

private:
    Line read_line(std::string_view text, LineNumber number);
    void count_time(Command const& command);

    LineReader m_lines;
    // The program time the script has reached, and the `advance` since its
    // last `dump`.
    rt::Milliseconds m_time = 0;
    rt::Milliseconds m_since_dump = 0;
    bool m_cut = false;
};

// Throws ScriptError when `text` holds a NUL byte or is not UTF-8.
void check_text(std::string_view text);

}
