/*
 * Runs the game without a display on a virtual clock. The constructor starts the project, and each
 * command goes through session::apply, which calls back into advance, jump and print. print
 * forwards to the printer of the command in progress, which is set only while execute runs. run
 * feeds script lines until the script ends, the output fails or the program stops, then prints the
 * ending line.
 */
#include "Simulator.h"

#include "Apply.h"
#include "GameState.h"
#include "LineReader.h"
#include "Script.h"

#include <istream>
#include <ostream>

Simulator::Simulator()
{
    // m_window_system and m_clock are declared before m_project, so both exist when it is built
    // here.
    m_project.emplace(m_window_system, m_clock);
    m_project->start();
}

int Simulator::run(std::istream& script, std::ostream& out, std::ostream& errors)
{
    session::LineReader lines(script);
    try {
        // Output that cannot be written ends the run: its caller tells why.
        while (m_project->running() && out) {
            auto const line = lines.next();
            if (!line)
                break;
            try {
                execute(*line, out);
            } catch (ScriptError const& error) {
                // The line number is attached here, where the reader knows it.
                throw session::ScriptLineError { lines.number(), error.reason };
            }
        }
    } catch (session::ScriptLineError const& error) {
        // Flushes what the script printed, so it goes out before the error message.
        out.flush();
        errors << error.message() << '\n';
        return 2;
    }
    // A script that runs out while the program still runs gives status 0 and no ending line.
    if (m_project->running())
        return 0;
    out << ending() << '\n';
    return m_project->state() == rt::ProgramState::Failed ? 1 : 0;
}

void Simulator::execute(std::string_view line, std::ostream& out)
{
    // A line that parses to no command does nothing.
    if (auto const command = session::parse(line))
        execute(*command, out);
}

void Simulator::execute(session::Command const& command, std::ostream& out)
{
    execute(command, [&out](std::string const& line) { out << line << '\n'; });
}

void Simulator::execute(session::Command const& command, Printer const& printer)
{
    // m_printer points to the caller's printer only for the length of apply; print called outside
    // a command drops its line.
    m_printer = &printer;
    session::apply(command, *this);
    m_printer = nullptr;
}

void Simulator::advance(rt::Milliseconds span)
{
    // The range is checked before the clock moves, so a span that is too long leaves the time
    // unchanged.
    check_time_left(span);
    m_clock.advance(span);
}

void Simulator::jump(rt::Milliseconds span)
{
    check_time_left(span);
    m_clock.leap(span);
}

// Some 146 years of `jump` lines would otherwise wrap the clock's count.
void Simulator::check_time_left(rt::Milliseconds span) const
{
    session::check_time_left(m_clock.now(), span);
}

void Simulator::print(std::string const& line)
{
    if (m_printer)
        (*m_printer)(line);
}

std::string Simulator::dump()
{
    return session::game_state_json(*m_project);
}

std::string Simulator::ending() const
{
    return session::ending_json(*m_project);
}
