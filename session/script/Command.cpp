/*
 * Turns script lines into Command values and back. parse() strips a carriage return, splits the
 * line into words and looks the first word up in command_kinds. A kind with a fixed count has its
 * word count checked before its parser runs, so each parser can index its words directly, while
 * `window` and `set` count their own. The value parsers throw ScriptError for any text outside
 * their form. format() visits a Command with LineWriter, whose lines use the same words and value
 * forms the parsers accept, so a written line reads back as the same command.
 */
#include "Command.h"

#include "Clock.h"
#include "Form1.h"
#include "Form2.h"
#include "JsonWriter.h"
#include "PrintableText.h"
#include "SingleText.h"
#include "Words.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace session {

namespace {

using Words = std::vector<std::string_view>;

// ---- Names -----------------------------------------------------------------

template<std::size_t Size>
bool is_one_of(std::array<std::string_view, Size> const& names, std::string_view name)
{
    // A linear search; the name must equal one entry exactly, case included.
    return std::find(names.begin(), names.end(), name) != names.end();
}

// ---- Values ----------------------------------------------------------------

// Whether a whole number may have a sign: a count or an index has none.
enum class Sign { Allowed, Refused };

// Drops an optional leading '+', since std::from_chars does not take one, and allows a '-' only
// when signs are allowed; the whole text must be read and fit Integer. For example "+12" gives 12,
// while "12x", "" and, under Sign::Refused, "-3" throw, as does a value past Integer's range,
// which from_chars reports as an error.
template<typename Integer>
Integer parse_integer(std::string_view text, std::string_view what, Sign sign = Sign::Allowed)
{
    bool const may_have_sign = sign == Sign::Allowed;
    auto body = text;
    if (may_have_sign && !body.empty() && body.front() == '+')
        body.remove_prefix(1);
    // The first character decides: a digit, or '-' when signs are allowed; this also turns away
    // leading spaces and an empty body.
    bool const all_digits = !body.empty()
        && (std::isdigit(static_cast<unsigned char>(body.front())) || (may_have_sign && body.front() == '-'));
    Integer value {};
    auto const [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (!all_digits || error != std::errc() || end != body.data() + body.size())
        throw ScriptError { std::string(what) + " " + quoted(text) + " is not a valid value" };
    return value;
}

rt::Milliseconds parse_milliseconds(std::string_view text)
{
    // Refusing the sign keeps every span at zero or more.
    return parse_integer<std::int32_t>(text, "MS", Sign::Refused);
}

rt::Integer parse_flag(std::string_view text)
{
    // Only these two exact texts count: "+0", "00" or "-01" throw.
    if (text == "-1")
        return rt::True;
    if (text == "0")
        return rt::False;
    throw ScriptError { quoted(text) + " is not -1 or 0" };
}

// Decimal text with an optional sign and fraction, no exponent.
float parse_twips(std::string_view text)
{
    std::size_t const start = (!text.empty() && (text.front() == '+' || text.front() == '-')) ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    // Counts digits and allows one point; any other character, or a second point, zeroes the count
    // and ends the loop. So "1e5", "1.2.3" and "-" reach the throw below, while "-.5" and "3."
    // pass this check.
    for (std::size_t j = start; j < text.size(); ++j) {
        if (std::isdigit(static_cast<unsigned char>(text[j])))
            ++digits;
        else if (text[j] == '.' && !point)
            point = true;
        else
            digits = 0, j = text.size();
    }
    if (digits == 0)
        throw ScriptError { quoted(text) + " is not a decimal number" };
    // The '+' is dropped as in parse_integer; the digit check above means the text has at least
    // one character here.
    auto const value = single_from_text(text.substr(text.front() == '+' ? 1 : 0), std::chars_format::fixed);
    if (!value)
        throw ScriptError { quoted(text) + " is not a finite single-precision number" };
    return *value;
}

// ---- Lines -------------------------------------------------------------------

Command parse_mousemove(Words const& words, std::string_view)
{
    // The table has checked for exactly four values, so words[1] to words[4] exist; BUTTON and
    // SHIFT may carry a sign.
    return MouseMove { parse_integer<rt::Integer>(words[1], "BUTTON"), parse_integer<rt::Integer>(words[2], "SHIFT"),
        parse_twips(words[3]), parse_twips(words[4]) };
}

Command parse_keydown(Words const& words, std::string_view)
{
    return KeyDown { parse_integer<rt::Integer>(words[1], "KEYCODE"), parse_integer<rt::Integer>(words[2], "SHIFT") };
}

Command parse_resize(Words const& words, std::string_view)
{
    return Resize { parse_twips(words[1]), parse_twips(words[2]) };
}

// `window Form1 minimize|maximize|restore`, and `maximize W H` with the
// work area of the screen the session ran on.
Command parse_window(Words const& words, std::string_view)
{
    // Five words are taken only for `maximize W H`; every other form needs exactly three, checked
    // before words[2] is read.
    bool const sized_maximize = words.size() == 5 && words[2] == "maximize";
    if (!sized_maximize && words.size() != 3)
        throw ScriptError { "'window' takes 2 values" };
    if (words[1] != Form1::design_name)
        throw ScriptError { "only Form1 has a frame to minimize, maximize or restore" };
    auto const operation = words[2];
    if (operation == "minimize")
        return WindowChange { WindowChange::To::Minimized, std::nullopt };
    if (operation == "restore")
        return WindowChange { WindowChange::To::Normal, std::nullopt };
    if (operation != "maximize")
        throw ScriptError { quoted(operation) + " is not minimize, maximize or restore" };
    // A maximize without W H carries no work area, which format() writes back as the three-word
    // line.
    if (!sized_maximize)
        return WindowChange { WindowChange::To::Maximized, std::nullopt };
    return WindowChange { WindowChange::To::Maximized,
        WindowChange::WorkArea { parse_twips(words[3]), parse_twips(words[4]) } };
}

Command parse_click(Words const& words, std::string_view)
{
    // The table guarantees one value, so words[1] exists here and in the next two parsers.
    if (words[1] != Form2::exit_button_name)
        throw ScriptError { "only " + std::string(Form2::exit_button_name) + " can be clicked" };
    return Click { std::string(words[1]) };
}

Command parse_close(Words const& words, std::string_view)
{
    if (words[1] != Form1::design_name && words[1] != Form2::design_name)
        throw ScriptError { quoted(words[1]) + " is not Form1 or Form2" };
    return Close { std::string(words[1]) };
}

Command parse_tick(Words const& words, std::string_view)
{
    if (!is_one_of(Form1::timer_names, words[1]))
        throw ScriptError { quoted(words[1]) + " is not a timer of Form1" };
    return Tick { std::string(words[1]) };
}

// Whether a script may show or hide an object: an alien, not the ball or
// the paddle.
enum class Visibility { Settable, Fixed };

// Left and Top of the ball, the paddle and the aliens; Visible of the
// aliens.
Set set_position_or_visibility(std::string object, Visibility visibility, std::string_view property,
    std::string_view value, ScriptError const& unknown)
{
    // Left and Top take twips for every object here; Visible only when settable. Anything else
    // throws the caller's prepared error.
    if (property == "Left" || property == "Top")
        return Set { std::move(object), std::string(property), parse_twips(value) };
    if (visibility == Visibility::Settable && property == "Visible")
        return Set { std::move(object), std::string(property), parse_flag(value) };
    throw unknown;
}

Set set_timer(std::string_view timer, std::string_view property, std::string_view value, ScriptError const& unknown)
{
    if (property == "Enabled")
        return Set { std::string(timer), std::string(property), parse_flag(value) };
    if (property == "Interval")
        return Set { std::string(timer), std::string(property), parse_integer<rt::Long>(value, "Interval") };
    throw unknown;
}

// `Alien(N)`, N a whole number without a sign, as the alien's own name.
Set set_alien(std::string_view object, std::string_view property, std::string_view value, ScriptError const& unknown)
{
    // Skips the array name and its '('; the length leaves out the closing ')'. For `Alien(3)`, a
    // five-character name gives an opening of 6 and the index text "3"; `Alien()` leaves an empty
    // text that parse_integer rejects.
    auto const opening = Form1::alien_array_name.size() + 1;
    auto const index
        = parse_integer<rt::Integer>(object.substr(opening, object.size() - opening - 1), "alien index", Sign::Refused);
    // Sign::Refused above rules out negatives, so only the upper bound is checked.
    if (index >= Form1::alien_count)
        throw ScriptError { "there is no " + printable_text(object) };
    // The Set names the alien by alien_name(index), not as written, so `Alien(03)` and `Alien(3)`
    // give the same object.
    return set_position_or_visibility(Form1::alien_name(index), Visibility::Settable, property, value, unknown);
}

Set set_property(std::string_view target, std::string_view value, std::string_view caption)
{
    // Splits at the last dot, so any earlier dot stays in the object name.
    auto const dot = target.rfind('.');
    if (dot == std::string_view::npos)
        throw ScriptError { quoted(target) + " is not OBJECT.PROPERTY" };
    auto const object = target.substr(0, dot);
    auto const property = target.substr(dot + 1);
    // Built once, so every branch that rejects the property throws the same message naming the
    // whole target.
    ScriptError const unknown { "cannot set " + quoted(target) };

    // Checked in order: shapes, alien elements, timers, then labels, whose only settable property
    // is Caption; a label with any other property falls through to the throw.
    if (is_one_of(Form1::shape_names, object))
        return set_position_or_visibility(std::string(object), Visibility::Fixed, property, value, unknown);
    if (object.starts_with(Form1::alien_array_name) && object.substr(Form1::alien_array_name.size()).starts_with('(')
        && object.ends_with(")"))
        return set_alien(object, property, value, unknown);
    if (is_one_of(Form1::timer_names, object))
        return set_timer(object, property, value, unknown);
    if (is_one_of(Form1::label_names, object) && property == "Caption")
        return Set { std::string(object), std::string(property), std::string(caption) };
    throw unknown;
}

// `set OBJECT.PROPERTY VALUE`; a caption is the rest of the line after one
// space, as it stands.
Command parse_set(Words const& words, std::string_view text)
{
    if (words.size() < 2)
        throw ScriptError { "'set' takes OBJECT.PROPERTY and a value" };
    // The offset is taken as the end of words[1] within text, just past OBJECT.PROPERTY; the
    // caption starts one character later and keeps any further spaces. For `set X.Caption  Hi` the
    // caption is " Hi"; with nothing after the target it is empty.
    auto const target_end = static_cast<std::size_t>(words[1].data() + words[1].size() - text.data());
    auto const caption = target_end < text.size() ? text.substr(target_end + 1) : std::string_view {};
    // Only a caption may run over several words; `set X.Left 1 2` throws.
    if (words.size() > 3 && !words[1].ends_with(".Caption"))
        throw ScriptError { "'set' takes one value" };
    // With no value word the value is empty, which every value parser rejects, while a label's
    // Caption becomes empty.
    return set_property(words[1], words.size() == 3 ? words[2] : std::string_view {}, caption);
}

// ---- The table -----------------------------------------------------------------

struct CommandKind {
    std::string_view name;
    // How many values follow the name; none for a command that counts its
    // own.
    std::optional<std::size_t> values;
    // Gets the split words and the line without its carriage return, and runs only after any fixed
    // count has been checked.
    Command (*parse)(Words const&, std::string_view line);
};

// parse() walks this in order and takes the first matching name. `dump` takes zero values, so any
// word after it throws.
constexpr CommandKind command_kinds[] {
    { "advance", 1,
        [](Words const& words, std::string_view) -> Command { return Advance { parse_milliseconds(words[1]) }; } },
    { "jump", 1,
        [](Words const& words, std::string_view) -> Command { return Jump { parse_milliseconds(words[1]) }; } },
    { "mousemove", 4, parse_mousemove },
    { "keydown", 2, parse_keydown },
    { "resize", 2, parse_resize },
    { "window", std::nullopt, parse_window },
    { "click", 1, parse_click },
    { "close", 1, parse_close },
    { "tick", 1, parse_tick },
    { "set", std::nullopt, parse_set },
    { "dump", 0, [](Words const&, std::string_view) -> Command { return Dump {}; } },
};

void expect_values(std::string_view name, Words const& words, std::size_t values)
{
    // words holds the name too, hence the +1. The message pluralizes: "'advance' takes 1 value",
    // "'mousemove' takes 4 values", "'dump' takes 0 values".
    if (words.size() != values + 1)
        throw ScriptError { "'" + std::string(name) + "' takes " + std::to_string(values) + " value"
            + (values == 1 ? "" : "s") };
}

// ---- Writing -------------------------------------------------------------------

std::string value_text(std::variant<float, rt::Integer, rt::Long, std::string> const& value)
{
    // Tried in the variant's order; a caption comes back unchanged, which parse_set reads back
    // from after the single space.
    if (auto const* twips = std::get_if<float>(&value))
        return decimal_text(*twips);
    if (auto const* flag = std::get_if<rt::Integer>(&value))
        return std::to_string(*flag);
    if (auto const* interval = std::get_if<rt::Long>(&value))
        return std::to_string(*interval);
    return std::get<std::string>(value);
}

std::string window_line(WindowChange const& change)
{
    // Maximized leaves the switch to add the work area when there is one.
    switch (change.to) {
    case WindowChange::To::Minimized:
        return "window Form1 minimize";
    case WindowChange::To::Normal:
        return "window Form1 restore";
    case WindowChange::To::Maximized:
        break;
    }
    if (!change.work_area)
        return "window Form1 maximize";
    return "window Form1 maximize " + decimal_text(change.work_area->width) + " "
        + decimal_text(change.work_area->height);
}

// Each overload writes the words its parser reads, floats through decimal_text and whole numbers
// through std::to_string.
struct LineWriter {
    std::string operator()(Advance const& advance) const { return "advance " + std::to_string(advance.span); }
    std::string operator()(Jump const& jump) const { return "jump " + std::to_string(jump.span); }
    std::string operator()(MouseMove const& move) const
    {
        return "mousemove " + std::to_string(move.button) + " " + std::to_string(move.shift) + " "
            + decimal_text(move.x) + " " + decimal_text(move.y);
    }
    std::string operator()(KeyDown const& key) const
    {
        return "keydown " + std::to_string(key.key_code) + " " + std::to_string(key.shift);
    }
    std::string operator()(Resize const& resize) const
    {
        return "resize " + decimal_text(resize.width) + " " + decimal_text(resize.height);
    }
    std::string operator()(WindowChange const& change) const { return window_line(change); }
    std::string operator()(Click const& click) const { return "click " + click.control; }
    std::string operator()(Close const& close) const { return "close " + close.window; }
    std::string operator()(Tick const& tick) const { return "tick " + tick.timer; }
    std::string operator()(Set const& set) const
    {
        return "set " + set.object + "." + set.property + " " + value_text(set.value);
    }
    std::string operator()(Dump const&) const { return "dump"; }
};
}

std::optional<Command> parse(std::string_view line)
{
    auto const text = without_carriage_return(line);
    auto const words = words_of(text);
    // A line with no words, or whose first word starts with '#', is no command, so `#advance 5` is
    // a comment.
    if (words.empty() || words[0].front() == '#')
        return std::nullopt;
    auto const name = words[0];
    for (auto const& kind : command_kinds) {
        if (kind.name != name)
            continue;
        if (kind.values)
            expect_values(name, words, *kind.values);
        return kind.parse(words, text);
    }
    throw ScriptError { "unknown command " + quoted(name) };
}

std::string format(Command const& command)
{
    return std::visit(LineWriter {}, command);
}
void check_time_left(rt::Milliseconds reached, rt::Milliseconds span)
{
    // Compares with the time left instead of adding, so reached + span is never computed; with
    // reached 10 ms below longest_time, a span of 10 passes and 11 throws.
    if (span > rt::Clock::longest_time - reached)
        throw ScriptError { "the program time would pass " + std::to_string(rt::Clock::longest_time)
            + " ms, the longest the clock counts" };
}

}
