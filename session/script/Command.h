#pragma once

#include "Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace session {

// A line that is not a command, or has a value that does not parse.
struct ScriptError {
    std::string reason;
};

// The driver's commands as plain data, one type for each line of the
// language: what a script says, before anything acts on it. parse() reads
// a line into one, format() writes one back as the line the driver reads,
// and apply() (Apply.h) carries one out on a stage.

// `advance MS`
struct Advance {
    rt::Milliseconds span = 0;
    bool operator==(Advance const&) const = default;
};

// `jump MS`
struct Jump {
    rt::Milliseconds span = 0;
    bool operator==(Jump const&) const = default;
};

// `mousemove BUTTON SHIFT X Y`
struct MouseMove {
    rt::Integer button = 0;
    rt::Integer shift = 0;
    float x = 0;
    float y = 0;
    bool operator==(MouseMove const&) const = default;
};

// `keydown KEYCODE SHIFT`
struct KeyDown {
    rt::Integer key_code = 0;
    rt::Integer shift = 0;
    bool operator==(KeyDown const&) const = default;
};

// `resize W H`
struct Resize {
    float width = 0;
    float height = 0;
    bool operator==(Resize const&) const = default;
};

// `window Form1 minimize|maximize [W H]|restore`
struct WindowChange {
    enum class To { Minimized, Maximized, Normal };
    // The screen's work area a maximized frame fills; none for the driver's
    // own screen.
    struct WorkArea {
        float width = 0;
        float height = 0;
        bool operator==(WorkArea const&) const = default;
    };
    To to = To::Normal;
    std::optional<WorkArea> work_area;
    bool operator==(WindowChange const&) const = default;
};

// `click EXIT`
struct Click {
    std::string control;
    bool operator==(Click const&) const = default;
};

// `close Form1`, `close Form2`
struct Close {
    std::string window;
    bool operator==(Close const&) const = default;
};

// `tick TIMER`
struct Tick {
    std::string timer;
    bool operator==(Tick const&) const = default;
};

// `set OBJECT.PROPERTY VALUE`: a position in twips, a flag (-1 or 0), an
// interval, or a caption as it stands.
struct Set {
    std::string object;
    std::string property;
    std::variant<float, rt::Integer, rt::Long, std::string> value;
    bool operator==(Set const&) const = default;
};

// `dump`
struct Dump {
    bool operator==(Dump const&) const = default;
};

using Command = std::variant<Advance, Jump, MouseMove, KeyDown, Resize, WindowChange, Click, Close, Tick, Set, Dump>;

// Reads one line. Blank lines and comments read as no command; a bad line
// throws ScriptError, whose reason quotes the line only as printable text.
// It needs no game: the objects a line names are the game window's design
// names.
std::optional<Command> parse(std::string_view line);

// The line that parse() reads back as the same command: the text a
// recording holds.
std::string format(Command const& command);

// Throws ScriptError when `advance` or `jump` of `span` from program time
// `reached` would go past the longest time a clock counts.
void check_time_left(rt::Milliseconds reached, rt::Milliseconds span);
}
