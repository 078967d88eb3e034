#pragma once

#include "ProgramObserver.h"

#include <string>

// Writes what the player did as a script for alienball-sim: the program
// time between events as `advance`, a leap of the clock as `jump`, each
// input event as its command, and the way the program ended as the `#= `
// line the driver prints. Replaying the script runs the same game.
class SessionRecorder final : public rt::ProgramObserver {
public:
    void input_entering(rt::InputEvent const& event, rt::Milliseconds at) override;
    void jumped(rt::Milliseconds from, rt::Milliseconds to) override;
    void program_ended(rt::Program const& program) override;

    // The session so far; a session still running is brought up to `now`.
    std::string script(rt::Milliseconds now) const;

private:
    void advance_to(rt::Milliseconds at);
    static std::string command_of(rt::InputEvent const& event);

    std::string m_script = "# alienball session recorded in the browser\n";
    rt::Milliseconds m_written_until = 0;
    bool m_ended = false;
};
