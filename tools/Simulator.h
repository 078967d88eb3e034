#pragma once

#include "Project1.h"
#include "VirtualClock.h"
#include "WindowSystem.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// Runs the game on the virtual clock with no display, driven by a script of
// commands, one a line, and prints its state as JSON on request.
class Simulator {
public:
    // The screen's size in twips, which a maximized window fills.
    static constexpr float screen_width = 28800;
    static constexpr float screen_height = 16200;

    Simulator();

    // Runs a whole script. Returns the exit status: 0 when the script ran out
    // or the program ended, 1 after a run-time error, 2 for a script error.
    int run(std::istream& script, std::ostream& out, std::ostream& errors);

    // Runs one line; a bad line throws ScriptError and changes nothing.
    void execute(std::string_view line, std::ostream& out);

    // One line of JSON with the whole state the game keeps.
    std::string dump();
    // The last line printed when the program has ended.
    std::string ending() const;

    Project1& project() { return *m_project; }

    struct ScriptError {
        std::string reason;
    };

private:
    void set_property(std::string_view target, std::string_view value_text, std::string_view caption);

    rt::HeadlessWindowSystem m_window_system;
    rt::VirtualClock m_clock;
    std::optional<Project1> m_project;
};
