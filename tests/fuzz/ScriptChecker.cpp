/*
 * Runs a fuzzed driver script through a Simulator line by line, within limits on lines and on
 * total time, and reports the first broken rule of the game's state. kind_of calls a script a
 * player's when none of its lines begins with `set` or `tick`; only then does check_script test
 * broken_invariant after each line while the program runs. Each `advance` passes through
 * bounded_line, which draws on one time budget for the whole script. Errors the driver throws for
 * a line are ignored; what counts is the state left behind and, at the end, a failed program with
 * no message.
 */
#include "ScriptChecker.h"

#include "Form1.h"
#include "Simulator.h"
#include "Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace script_checker {

using session::words_of;

namespace {

std::vector<std::string_view> lines_of(std::string_view script)
{
    std::vector<std::string_view> lines;
    // A trailing newline adds no empty last line, but blank lines inside are kept, so "a\n\nb"
    // gives three lines and the numbers in messages match the script's lines.
    while (!script.empty()) {
        auto const end = script.find('\n');
        lines.push_back(script.substr(0, end));
        if (end == std::string_view::npos)
            break;
        script.remove_prefix(end + 1);
    }
    return lines;
}

bool is_counter_text(std::string const& caption)
{
    std::string_view digits = caption;
    // One leading minus is allowed, then at least one digit: "-", "" and "+3" are all rejected.
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool exactly_one(rt::Timer const& a, rt::Timer const& b)
{
    return (a.Enabled == rt::True) != (b.Enabled == rt::True);
}

// An `advance` the driver would accept is cut to what is left of the
// script's time; any other line goes to the driver as it stands.
std::string bounded_line(std::string_view line, Limits const& limits, std::int64_t& time_left)
{
    auto const words = words_of(line);
    // Only a second word starting with a digit is rewritten; a sign or any other text goes through
    // untouched for the driver to judge.
    if (words.size() != 2 || words[0] != "advance" || words[1].front() < '0' || words[1].front() > '9')
        return std::string(line);
    std::int32_t milliseconds = 0;
    auto const value = words[1];
    auto const [end, error] = std::from_chars(value.data(), value.data() + value.size(), milliseconds);
    // A value that overflows 32 bits or has trailing characters also goes through unchanged.
    if (error != std::errc() || end != value.data() + value.size())
        return std::string(line);
    // Example: `advance 500` with max_advance 100 and 30 ms left becomes `advance 30` and leaves
    // nothing, so each later advance becomes `advance 0`.
    auto const granted = std::min({ std::int64_t(milliseconds), limits.max_advance, time_left });
    time_left -= granted;
    return "advance " + std::to_string(granted);
}

}

ScriptKind kind_of(std::string_view script)
{
    for (auto const line : lines_of(script)) {
        auto const words = words_of(line);
        // One `set` or `tick` line anywhere makes the whole script a fixture.
        if (!words.empty() && (words[0] == "set" || words[0] == "tick"))
            return ScriptKind::Fixture;
    }
    return ScriptKind::Player;
}

std::optional<std::string> broken_invariant(Form1 const& game)
{
    if (!exactly_one(game.tmrLeft, game.tmrRight))
        return "tmrLeft and tmrRight are not exactly one enabled";
    if (!exactly_one(game.tmrUp, game.tmrDown))
        return "tmrUp and tmrDown are not exactly one enabled";
    if (!exactly_one(game.AliensLeft, game.AliensRight))
        return "AliensLeft and AliensRight are not exactly one enabled";

    // tmrLeft's interval is the reference that the three other ball timers must equal.
    std::int64_t const interval = game.tmrLeft.Interval;
    for (auto const* timer : { &game.tmrRight, &game.tmrUp, &game.tmrDown })
        if (std::int64_t(timer->Interval) != interval)
            return "the ball's intervals differ: tmrLeft " + std::to_string(interval) + ", " + timer->name() + " "
                + std::to_string(std::int64_t(timer->Interval));
    if (interval < 1)
        return "the ball's interval is " + std::to_string(interval);

    // The captions are checked as whole numbers before rt::number reads them below.
    for (auto const* label : { &game.Kill, &game.wave, &game.TheDead, &game.Lives })
        if (!is_counter_text(label->Caption))
            return label->name() + ".Caption \"" + label->Caption.value() + "\" is not a whole number";

    // Every alien destroyed counts once in Kill and in TheDead, and a wave
    // begins when TheDead is put back from 28 to 0.
    auto const kill = rt::number(game.Kill.Caption);
    auto const dead = rt::number(game.TheDead.Caption);
    auto const wave = rt::number(game.wave.Caption);
    if (dead < 0 || dead > 28)
        return "TheDead is " + game.TheDead.Caption.value();
    // Example: wave 2 with TheDead 5 needs Kill 33.
    if (kill != 28 * (wave - 1) + dead)
        return "Kill " + game.Kill.Caption.value() + " in wave " + game.wave.Caption.value() + " with TheDead "
            + game.TheDead.Caption.value();

    auto const finite = [](rt::SceneObject const& object) {
        return std::isfinite(object.Left.value()) && std::isfinite(object.Top.value());
    };
    if (!finite(game.Ball) || !finite(game.Padle))
        return std::string("the ball or the paddle stands at a position that is not finite");
    for (rt::Integer i = 0; i < game.Alien.count(); ++i)
        if (!finite(game.Alien(i)))
            return game.Alien(i).name() + " stands at a position that is not finite";
    return std::nullopt;
}

std::optional<std::string> check_script(std::string_view script, Limits const& limits)
{
    bool const player = kind_of(script) == ScriptKind::Player;
    auto lines = lines_of(script);
    // Lines past max_lines are dropped before anything runs.
    lines.resize(std::min(lines.size(), limits.max_lines));

    Simulator simulator;
    auto& project = simulator.project();
    std::ostringstream ignored;
    std::int64_t time_left = limits.max_total_time;
    // number counts from 1 and names the line in the message.
    for (std::size_t number = 1; auto const line : lines) {
        if (!project.running())
            break;
        try {
            simulator.execute(bounded_line(line, limits, time_left), ignored);
        } catch (Simulator::ScriptError const&) {
        }
        // Output is discarded and the stream emptied after each line, so it does not grow over a
        // long script.
        ignored.str({});
        if (player && project.running())
            if (auto broken = broken_invariant(project.form1()))
                return "after line " + std::to_string(number) + " (" + std::string(line) + "): " + *broken;
        ++number;
    }
    // Reached when every kept line ran or the program stopped running.
    if (project.state() == rt::ProgramState::Failed && project.error_message().empty())
        return std::string("the program failed without a message");
    return std::nullopt;
}

}
