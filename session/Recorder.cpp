#include "Recorder.h"

#include "GameState.h"
#include "JsonWriter.h"
#include "Project1.h"
#include "RecordingSink.h"

#include <string_view>

namespace session {

namespace {

std::string integer_text(rt::Integer value)
{
    return std::to_string(value);
}

// The script line that gives the game this event; none for what only the
// game-over window hears (a move or a key there reaches no handler).
std::string command_for(rt::InputEvent const& event)
{
    using Kind = rt::InputEvent::Kind;
    bool const on_game = event.window == "Form1";
    switch (event.kind) {
    case Kind::MouseMove:
        if (!on_game)
            return {};
        return "mousemove " + integer_text(event.button) + " " + integer_text(event.shift) + " " + decimal_text(event.x)
            + " " + decimal_text(event.y);
    case Kind::KeyDown:
        return on_game ? "keydown " + integer_text(event.key_code) + " " + integer_text(event.shift) : std::string();
    case Kind::Resize:
        return on_game ? "resize " + decimal_text(event.width) + " " + decimal_text(event.height) : std::string();
    case Kind::Minimize:
        return on_game ? "window Form1 minimize" : std::string();
    case Kind::Maximize:
        return on_game ? "window Form1 maximize " + decimal_text(event.width) + " " + decimal_text(event.height)
                       : std::string();
    case Kind::Restore:
        return on_game ? "window Form1 restore" : std::string();
    case Kind::Click:
        return "click " + std::string(event.control);
    case Kind::Close:
        return "close " + std::string(event.window);
    }
    return {};
}

bool may_end_the_program(rt::InputEvent const& event)
{
    return event.kind == rt::InputEvent::Kind::Click || event.kind == rt::InputEvent::Kind::Close;
}

}

Recorder::Recorder(Project1& project, RecordingSink& sink, std::string const& header,
    std::function<void(std::string const&)> on_write_failure)
    : m_project(project)
    , m_sink(sink)
    , m_on_write_failure(std::move(on_write_failure))
    , m_reached(project.now())
{
    write_line("# " + header);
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
    if (command.empty())
        return;
    // A replay stops reading at the program's end, so the state at the end
    // is written before the event that may end it.
    if (may_end_the_program(event))
        dump_at(at);
    else
        advance_to(at);
    write_line(command);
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
    write_line("jump " + std::to_string(to - from));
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
        write_line("advance " + std::to_string(time - m_reached));
        m_input_at_reached = false;
    }
    m_reached = time;
}

// A dump delivers nothing itself, so after an input at the same millisecond
// an `advance 0` comes first: it delivers a tick that the input made
// overdue, as the real clock did before the moment of the dump had passed.
void Recorder::dump_at(rt::Milliseconds time)
{
    write_dump(time);
    push();
}

void Recorder::write_dump(rt::Milliseconds time)
{
    if (time == m_reached && m_input_at_reached)
        write_line("advance 0");
    advance_to(time);
    m_input_at_reached = false;
    write_line("dump");
    write_line("#= " + game_state_json(m_project, time));
    while (m_next_dump <= time)
        m_next_dump += dump_interval;
}

std::string Recorder::ending_now()
{
    if (m_failed || !m_project.running())
        return {};
    auto const reached = m_reached;
    auto const input_at_reached = m_input_at_reached;
    auto const next_dump = m_next_dump;
    auto const pending = m_pending.size();
    write_dump(m_project.now());
    auto ending = m_pending;
    m_reached = reached;
    m_input_at_reached = input_at_reached;
    m_next_dump = next_dump;
    m_pending.resize(pending);
    return ending;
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
