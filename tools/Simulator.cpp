#include "Simulator.h"

#include "GameState.h"

#include <istream>
#include <ostream>

Simulator::Simulator()
{
    m_project.emplace(m_window_system, m_clock);
    m_project->start();
}

int Simulator::run(std::istream& script, std::ostream& out, std::ostream& errors)
{
    std::string line;
    for (int number = 1; m_project->running() && std::getline(script, line); ++number) {
        try {
            execute(line, out);
        } catch (ScriptError const& error) {
            out.flush();
            errors << "script error, line " << number << ": " << error.reason << '\n';
            return 2;
        }
    }
    if (m_project->running())
        return 0;
    out << ending() << '\n';
    return m_project->state() == rt::ProgramState::Failed ? 1 : 0;
}

void Simulator::execute(std::string_view line, std::ostream& out)
{
    auto const command = session::Command::read(line, m_project->form1());
    if (!command)
        return;
    m_out = &out;
    command->run(*this);
    m_out = nullptr;
}

void Simulator::advance(rt::Milliseconds span)
{
    m_clock.advance(span);
}

void Simulator::jump(rt::Milliseconds span)
{
    m_clock.leap(span);
    m_project->jump();
}

void Simulator::print(std::string const& line)
{
    if (m_out)
        *m_out << line << '\n';
}

std::string Simulator::dump()
{
    return session::game_state_json(*m_project);
}

std::string Simulator::ending() const
{
    return session::ending_json(*m_project);
}
