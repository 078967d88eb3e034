#pragma once

#include "ProgramObserver.h"
#include "Types.h"

#include <functional>
#include <string>

class Project1;

namespace session {

class RecordingSink;

// Writes a running game down as a script of the driver's own commands, so
// that the headless driver replays it tick for tick: the player's input at
// its program millisecond, `advance` and `jump` for the time between, and a
// `dump` at least once a second of program time and before the game may
// end, each followed by `#= ` and the state the game itself had then. The
// program's end adds `#= ` and its end line. Hangs on the program's
// observer, so any front end records the same way.
//
// The text goes to the sink in pieces that end after a dump's result, so a
// recording cut short (a killed game, a full disk) is still a script whose
// every line holds.
class Recorder final : public rt::ProgramObserver {
public:
    // How often a recording shows the state, in program milliseconds.
    static constexpr rt::Milliseconds dump_interval = 1000;

    // Starts with the recording's first line, which names its format and
    // then `about` (what made it, such as the program's version and the
    // screen scale), and the state at the present moment; call it once the
    // program has started. `on_write_failure` hears
    // once why the sink stopped taking the recording; the game goes on.
    Recorder(Project1& project, RecordingSink& sink, std::string const& about,
        std::function<void(std::string const&)> on_write_failure = {});
    ~Recorder();
    Recorder(Recorder const&) = delete;
    Recorder& operator=(Recorder const&) = delete;

    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override;
    void input_entering(rt::InputEvent const& event, rt::Milliseconds at) override;
    void jumped(rt::Milliseconds from, rt::Milliseconds to) override;
    void program_ended(rt::Program const& program) override;

    // Ends what the sink holds with the state at this very moment, after
    // the last input, and hands everything recorded so far to the sink: what
    // a front end calls before it saves or gives up the recording. The
    // recording goes on after it, still a script that replays.
    void dump_now();

    // Whether everything recorded so far has reached the sink.
    bool writing() const { return !m_failed; }

private:
    // The game has reached `time`: every dump moment before it shows the
    // state now, since nothing has happened since.
    void dump_moments_before(rt::Milliseconds time);
    void advance_to(rt::Milliseconds time);
    void dump_at(rt::Milliseconds time);
    void write_line(std::string const& line);
    void push();

    Project1& m_project;
    RecordingSink& m_sink;
    std::function<void(std::string const&)> m_on_write_failure;
    // The program time the script has reached.
    rt::Milliseconds m_reached = 0;
    // Whether an input was written since the script's time last moved.
    bool m_input_at_reached = false;
    rt::Milliseconds m_next_dump = 0;
    // The moment of the last dump written.
    rt::Milliseconds m_last_dump = -1;
    std::string m_pending;
    bool m_failed = false;
};

}
