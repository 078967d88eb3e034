#include "Recorder.h"

#include "Command.h"
#include "CommandButton.h"
#include "GameState.h"
#include "InputCommand.h"
#include "Project1.h"
#include "RecordingFormat.h"
#include "RecordingSink.h"

#include <optional>

namespace session {

namespace {

bool may_end_the_program(rt::InputEvent const& event)
{
    return event.kind == rt::InputEvent::Kind::Click || event.kind == rt::InputEvent::Kind::Close;
}

}

Recorder::Recorder(Project1& project, RecordingSink& sink, std::string const& about,
    std::function<void(std::string const&)> on_write_failure)
    : m_project(project)
    , m_sink(sink)
    , m_on_write_failure(std::move(on_write_failure))
    , m_reached(project.now())
{
    write_line(recording_header(about));
    dump_at(m_reached);
    m_project.observe(*this);
}

// Whatever came after the last dump is whole lines too.
Recorder::~Recorder()
{
    m_project.stop_observing(*this);
    if (!m_pending.empty())
        push();
}

// The program first catches up with its clock, as it does before any input:
// every tick due by now is delivered at its own time, so the state dumped is
// the one a replay reaches at this millisecond, and the game is where it
// would have been at its next wake-up.
void Recorder::dump_now()
{
    if (m_project.running())
        m_project.wake();
    // A tick it delivered may have ended the program, which wrote its end.
    if (m_project.running()) {
        dump_moments_before(m_project.now());
        if (m_last_dump != m_project.now() || m_input_at_reached)
            dump_at(m_project.now());
    }
    if (!m_pending.empty())
        push();
}

// Told before the handler runs: every tick due before `due` has run, so a
// dump moment before it sees the state it had then.
void Recorder::tick_starting(rt::Timer const&, rt::Milliseconds due)
{
    dump_moments_before(due);
}

void Recorder::input_entering(rt::InputEvent const& event, rt::Milliseconds at)
{
    dump_moments_before(at);
    auto const command = command_for(event);
    if (!command)
        return;
    // A replay stops reading at the program's end, so the state at the end
    // is written before the event that may end it.
    if (may_end_the_program(event))
        dump_at(at);
    else
        advance_to(at);
    write_line(format(*command));
    m_input_at_reached = true;
}

// No tick falls inside a leap, so it is written as the driver's own jump,
// never split by a dump; a leap over a dump moment shows the state it
// leapt from instead.
void Recorder::jumped(rt::Milliseconds from, rt::Milliseconds to)
{
    dump_moments_before(from);
    if (m_next_dump < to)
        dump_at(from);
    advance_to(from);
    write_line(format(Jump { to - from }));
    m_reached = to;
    m_input_at_reached = false;
    while (m_next_dump < to)
        m_next_dump += dump_interval;
}

void Recorder::program_ended(rt::Program const& program)
{
    advance_to(program.now());
    write_line("#= " + ending_json(program));
    push();
}

void Recorder::dump_moments_before(rt::Milliseconds time)
{
    while (m_next_dump < time)
        dump_at(m_next_dump);
}

// An `advance 0` is never needed before an input or a jump: both deliver
// what is overdue themselves, as the real clock did.
void Recorder::advance_to(rt::Milliseconds time)
{
    if (time > m_reached) {
        write_line(format(Advance { time - m_reached }));
        m_input_at_reached = false;
    }
    m_reached = time;
}

// A dump delivers nothing itself, so after an input at the same millisecond
// an `advance 0` comes first: it delivers a tick that the input made
// overdue, as the real clock did before the moment of the dump had passed.
void Recorder::dump_at(rt::Milliseconds time)
{
    if (time == m_reached && m_input_at_reached)
        write_line(format(Advance { 0 }));
    advance_to(time);
    m_input_at_reached = false;
    write_line(format(Dump {}));
    write_line("#= " + game_state_json(m_project, time));
    m_last_dump = time;
    while (m_next_dump <= time)
        m_next_dump += dump_interval;
    push();
}

void Recorder::write_line(std::string const& line)
{
    m_pending += line;
    m_pending += '\n';
}

void Recorder::push()
{
    if (m_failed) {
        m_pending.clear();
        return;
    }
    if (m_sink.write(m_pending)) {
        m_pending.clear();
        return;
    }
    m_failed = true;
    m_pending.clear();
    if (m_on_write_failure)
        m_on_write_failure(m_sink.failure());
}

}
