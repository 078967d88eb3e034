#pragma once

#include "Command.h"
#include "Project1.h"
#include "Stage.h"
#include "VirtualClock.h"
#include "WindowSystem.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// Runs the game on the virtual clock with no display, driven by a script of
// commands, one a line, and prints its state as JSON on request.
class Simulator final : public session::Stage {
public:
    using ScriptError = session::ScriptError;

    Simulator();

    // Runs a whole script. Returns the exit status: 0 when the script ran out
    // or the program ended, 1 after a run-time error, 2 for a script error.
    // It stops at the first line whose output `out` failed to take.
    int run(std::istream& script, std::ostream& out, std::ostream& errors);

    // Runs one line; a bad line throws ScriptError and changes nothing.
    void execute(std::string_view line, std::ostream& out);
    // Runs one command read already.
    void execute(session::Command const& command, std::ostream& out);
    // Hands each line the command prints to `printer`, as it is printed.
    using Printer = std::function<void(std::string const& line)>;
    void execute(session::Command const& command, Printer const& printer);

    // One line of JSON with the whole state the game keeps.
    std::string dump();
    // The last line printed when the program has ended.
    std::string ending() const;

    Project1& project() override { return *m_project; }

private:
    void advance(rt::Milliseconds span) override;
    void jump(rt::Milliseconds span) override;
    void print(std::string const& line) override;
    // Throws ScriptError when `span` would take the time past the clock's
    // range.
    void check_time_left(rt::Milliseconds span) const;

    rt::HeadlessWindowSystem m_window_system;
    rt::VirtualClock m_clock;
    std::optional<Project1> m_project;
    Printer const* m_printer = nullptr;
};
