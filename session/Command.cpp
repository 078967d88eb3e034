/*
 * Turns one script line into a Command whose action later acts on a Stage. Command::read splits
 * the line into words, skips blank and '#' lines, finds the command by its first word in
 * command_kinds and checks the value count when the table fixes one. It then hands the line to
 * that kind's reader, which parses and checks the values at once, throwing ScriptError. The reader
 * returns a lambda that holds the parsed values and the Form1 controls it found; Form2 is looked
 * up only when an action runs.
 */
#include "Command.h"

#include "Controls.h"
#include "DecimalReader.h"
#include "Form1.h"
#include "Form2.h"
#include "GameState.h"
#include "Project1.h"
#include "Stage.h"
#include "Words.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace session {

namespace {

// read_set finds where a word ends in text by pointer difference, so words must view the same
// characters as text.
struct Line {
    std::string_view text;
    std::vector<std::string_view> words;
};

using Action = Command::Action;

// ---- Values ----------------------------------------------------------------

template<typename Integer>
Integer parse_integer(std::string_view text, std::string_view what, bool sign_allowed = true)
{
    // A leading plus is dropped because from_chars takes only a minus; when sign_allowed is false
    // the plus is kept and fails the first-character test, as a leading space does.
    auto body = text;
    if (sign_allowed && !body.empty() && body.front() == '+')
        body.remove_prefix(1);
    bool const all_digits = !body.empty()
        && (std::isdigit(static_cast<unsigned char>(body.front())) || (sign_allowed && body.front() == '-'));
    Integer value {};
    auto const [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars must use every character and the value must fit Integer: "12x" stops early and
    // "40000" overflows std::int16_t, so both throw.
    if (!all_digits || error != std::errc() || end != body.data() + body.size())
        throw ScriptError { std::string(what) + " '" + std::string(text) + "' is not a valid value" };
    return value;
}

rt::Milliseconds parse_milliseconds(std::string_view text)
{
    // Read as text without a sign into std::int32_t, so a span runs from 0 to 2147483647 though
    // Milliseconds is 64-bit.
    return parse_integer<std::int32_t>(text, "MS", false);
}

rt::Integer parse_flag(std::string_view text)
{
    if (text == "-1")
        return rt::True;
    if (text == "0")
        return rt::False;
    throw ScriptError { "'" + std::string(text) + "' is not -1 or 0" };
}

// Decimal text with an optional sign and fraction, no exponent, rounded once
// to single precision.
float parse_twips(std::string_view text)
{
    // The loop counts digits after an optional sign and allows one point; any other character,
    // such as an exponent's e or a second point, zeroes the count and ends the loop, so "12.5"
    // passes while "1e5" and "." throw.
    std::size_t const start = (!text.empty() && (text.front() == '+' || text.front() == '-')) ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (std::size_t j = start; j < text.size(); ++j) {
        if (std::isdigit(static_cast<unsigned char>(text[j])))
            ++digits;
        else if (text[j] == '.' && !point)
            point = true;
        else
            digits = 0, j = text.size();
    }
    if (digits == 0)
        throw ScriptError { "'" + std::string(text) + "' is not a decimal number" };
    // A leading plus is cut because read_single takes only a minus; it is empty for a value that
    // rounds to infinity or a nonzero value that rounds to zero.
    auto const value = read_single(text.substr(text.front() == '+' ? 1 : 0));
    if (!value)
        throw ScriptError { "'" + std::string(text) + "' is not a finite single-precision number" };
    return *value;
}

// ---- Time ------------------------------------------------------------------

Action read_advance(Line const& line, Form1&)
{
    auto const span = parse_milliseconds(line.words[1]);
    return [span](Stage& stage) { stage.advance(span); };
}

Action read_jump(Line const& line, Form1&)
{
    auto const span = parse_milliseconds(line.words[1]);
    return [span](Stage& stage) { stage.jump(span); };
}

// ---- What the player does ------------------------------------------------------

Action read_mousemove(Line const& line, Form1& game)
{
    auto const button = parse_integer<rt::Integer>(line.words[1], "BUTTON");
    auto const shift = parse_integer<rt::Integer>(line.words[2], "SHIFT");
    auto const x = parse_twips(line.words[3]);
    auto const y = parse_twips(line.words[4]);
    // game is captured by reference, so the Form1 given to read must outlive the Command.
    return [&game, button, shift, x, y](Stage&) { game.user_mouse_move(button, shift, x, y); };
}

Action read_keydown(Line const& line, Form1& game)
{
    auto const key_code = parse_integer<rt::Integer>(line.words[1], "KEYCODE");
    auto const shift = parse_integer<rt::Integer>(line.words[2], "SHIFT");
    return [&game, key_code, shift](Stage&) { game.user_key_down(key_code, shift); };
}

Action read_resize(Line const& line, Form1& game)
{
    auto const width = parse_twips(line.words[1]);
    auto const height = parse_twips(line.words[2]);
    return [&game, width, height](Stage&) { game.user_resize(width, height); };
}

// `window Form1 minimize|maximize|restore`, and `maximize W H` with the
// work area of the screen the session ran on.
Action read_window(Line const& line, Form1& game)
{
    auto const& words = line.words;
    // The table leaves the count to this reader: three words, or five only for maximize, so
    // "window Form1 minimize 1 2" fails the count.
    bool const sized_maximize = words.size() == 5 && words[2] == "maximize";
    if (!sized_maximize && words.size() != 3)
        throw ScriptError { "'window' takes 2 values" };
    if (words[1] != "Form1")
        throw ScriptError { "only Form1 has a frame to minimize, maximize or restore" };
    auto const operation = words[2];
    if (operation == "minimize")
        return [&game](Stage&) { game.user_minimize(); };
    if (operation == "restore")
        return [&game](Stage&) { game.user_restore(); };
    if (operation != "maximize")
        throw ScriptError { "'" + std::string(operation) + "' is not minimize, maximize or restore" };
    // Without sizes maximize uses the stage's default screen; "window Form1 maximize 19200 10800"
    // uses 19200 by 10800 twips.
    float width = Stage::default_screen_width;
    float height = Stage::default_screen_height;
    if (sized_maximize) {
        width = parse_twips(words[3]);
        height = parse_twips(words[4]);
    }
    return [&game, width, height](Stage&) { game.user_maximize(width, height); };
}

Action read_click(Line const& line, Form1&)
{
    auto const button = std::string(line.words[1]);
    // Only the name is checked now; Form2 and its button are found when the action runs, and with
    // no Form2 or no EXIT the click does nothing.
    if (button != "EXIT")
        throw ScriptError { "only EXIT can be clicked" };
    return [button](Stage& stage) {
        auto* game_over = stage.project().form2_if_created();
        if (auto* control
            = game_over ? find_control<rt::CommandButton>(*game_over, button, rt::ControlKind::CommandButton) : nullptr)
            control->user_click();
    };
}

Action read_close(Line const& line, Form1& game)
{
    auto const window = line.words[1];
    // Form1 is bound at read time; Form2 is looked up when the action runs, and closing it before
    // it exists does nothing.
    if (window == "Form1")
        return [&game](Stage&) { game.user_close(); };
    if (window == "Form2")
        return [](Stage& stage) {
            if (auto* game_over = stage.project().form2_if_created())
                game_over->user_close();
        };
    throw ScriptError { "'" + std::string(window) + "' is not Form1 or Form2" };
}

// ---- Fixtures --------------------------------------------------------------------

// A tick handler runs now; the timer's schedule is not touched, but the
// handler may have written timers, which a real clock must hear of.
Action read_tick(Line const& line, Form1& game)
{
    auto* timer = find_control<rt::Timer>(game, line.words[1], rt::ControlKind::Timer);
    if (!timer)
        throw ScriptError { "'" + std::string(line.words[1]) + "' is not a timer of Form1" };
    return [timer](Stage& stage) {
        stage.project().dispatch(timer->event_name(), [timer] { timer->run_tick_handler(); });
        stage.project().rearm();
    };
}

Action set_position_or_visibility(rt::SceneObject& object, rt::PictureBox* alien, std::string_view property,
    std::string_view value, ScriptError const& unknown)
{
    // Left and Top are written through a pointer to the property member, chosen when the line is
    // read.
    if (property == "Left" || property == "Top") {
        auto const twips = parse_twips(value);
        auto* position = property == "Left" ? &object.Left : &object.Top;
        return [position, twips](Stage&) { *position = twips; };
    }
    // alien is null for a shape, so only an alien takes Visible; any other property throws the
    // caller's error.
    if (alien && property == "Visible") {
        auto const flag = parse_flag(value);
        return [alien, flag](Stage&) { alien->Visible = flag; };
    }
    throw unknown;
}

// A timer written from outside any event: a real clock must learn its new
// deadline.
Action set_timer(rt::Timer& timer, std::string_view property, std::string_view value, ScriptError const& unknown)
{
    if (property == "Enabled") {
        auto const flag = parse_flag(value);
        return [&timer, flag](Stage& stage) {
            timer.Enabled = flag;
            stage.project().rearm();
        };
    }
    if (property == "Interval") {
        // Interval is read as a signed 32-bit value, so a minus sign passes here.
        auto const interval = parse_integer<rt::Long>(value, "Interval");
        return [&timer, interval](Stage& stage) {
            timer.Interval = interval;
            stage.project().rearm();
        };
    }
    throw unknown;
}

Action set_property(Form1& game, std::string_view target, std::string_view value, std::string_view caption)
{
    // The split is at the last dot: "Alien(3).Left" gives object "Alien(3)" and property "Left".
    auto const dot = target.rfind('.');
    if (dot == std::string_view::npos)
        throw ScriptError { "'" + std::string(target) + "' is not OBJECT.PROPERTY" };
    auto const object = target.substr(0, dot);
    auto const property = target.substr(dot + 1);
    ScriptError const unknown { "cannot set '" + std::string(target) + "'" };

    // Shapes are tried first, then aliens, timers and labels; the first kind with the name wins.
    if (auto* shape = find_control<rt::Shape>(game, object, rt::ControlKind::Shape))
        return set_position_or_visibility(*shape, nullptr, property, value, unknown);
    if (object.starts_with("Alien(") && object.ends_with(")")) {
        // The index is reparsed and the name rebuilt, so "Alien(03)" finds Alien(3), while
        // "Alien(-1)" throws.
        auto const index = parse_integer<rt::Integer>(object.substr(6, object.size() - 7), "alien index", false);
        auto const name = "Alien(" + std::to_string(index) + ")";
        auto* alien = find_control<rt::PictureBox>(game, name, rt::ControlKind::PictureBox);
        if (!alien)
            throw ScriptError { "there is no " + std::string(object) };
        return set_position_or_visibility(*alien, alien, property, value, unknown);
    }
    if (auto* timer = find_control<rt::Timer>(game, object, rt::ControlKind::Timer))
        return set_timer(*timer, property, value, unknown);
    if (auto* label = find_control<rt::Label>(game, object, rt::ControlKind::Label)) {
        if (property != "Caption")
            throw unknown;
        // A label takes the caption from read_set rather than the value word, so it may hold
        // spaces.
        return [label, text = std::string(caption)](Stage&) { label->Caption = text; };
    }
    throw unknown;
}

// `set OBJECT.PROPERTY VALUE`; a caption is the rest of the line after one
// space, as it stands.
Action read_set(Line const& line, Form1& game)
{
    auto const& words = line.words;
    if (words.size() < 2)
        throw ScriptError { "'set' takes OBJECT.PROPERTY and a value" };
    // target_end is the offset just past the second word; the caption starts one character after
    // it.
    auto const target_end = static_cast<std::size_t>(words[1].data() + words[1].size() - line.text.data());
    // Example: "set Label1.Caption  Hi there" skips one space and keeps " Hi there"; with nothing
    // after the target the caption is empty.
    auto const caption = target_end < line.text.size() ? line.text.substr(target_end + 1) : std::string_view {};
    if (words.size() > 3 && !words[1].ends_with(".Caption"))
        throw ScriptError { "'set' takes one value" };
    // More than one value word is allowed only for a caption, which then passes an empty value;
    // with two words the value is empty too, which clears a caption but fails any numeric or flag
    // parse.
    return set_property(game, words[1], words.size() == 3 ? words[2] : std::string_view {}, caption);
}

Action read_dump(Line const&, Form1&)
{
    // The state is taken and printed when the action runs, not when the line is read.
    return [](Stage& stage) { stage.print(game_state_json(stage.project())); };
}

// ---- The table -----------------------------------------------------------------

struct CommandKind {
    std::string_view name;
    // How many values follow the name; none for a command that counts its
    // own.
    std::optional<std::size_t> values;
    Action (*read)(Line const&, Form1&);
};

constexpr CommandKind command_kinds[] {
    { "advance", 1, read_advance },
    { "jump", 1, read_jump },
    { "mousemove", 4, read_mousemove },
    { "keydown", 2, read_keydown },
    { "resize", 2, read_resize },
    { "window", std::nullopt, read_window },
    { "click", 1, read_click },
    { "close", 1, read_close },
    { "tick", 1, read_tick },
    { "set", std::nullopt, read_set },
    { "dump", 0, read_dump },
};

void expect_values(std::string_view name, std::vector<std::string_view> const& words, std::size_t values)
{
    // The words include the name, hence values + 1: a bare "advance" has 1 word against 2 and
    // throws "'advance' takes 1 value".
    if (words.size() != values + 1)
        throw ScriptError { "'" + std::string(name) + "' takes " + std::to_string(values) + " value"
            + (values == 1 ? "" : "s") };
}

}

std::optional<Command> Command::read(std::string_view text, Form1& game)
{
    Line const line { without_carriage_return(text), words_of(text) };
    // Only the first word's first character marks a comment, so "#note" and "# note" are skipped
    // but a '#' later in the line is not.
    if (line.words.empty() || line.words[0].front() == '#')
        return std::nullopt;
    auto const name = line.words[0];
    for (auto const& kind : command_kinds) {
        if (kind.name != name)
            continue;
        if (kind.values)
            expect_values(name, line.words, *kind.values);
        return Command(kind.read(line, game));
    }
    throw ScriptError { "unknown command '" + std::string(name) + "'" };
}

}
