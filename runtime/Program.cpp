#include "Program.h"

#include "Timer.h"
#include "Window.h"
#include "WindowSystem.h"

namespace rt {

Program::Program(WindowSystem& window_system)
    : m_window_system(window_system)
{
}

Program::~Program() = default;

void Program::start(Window& startup_window)
{
    dispatch("start-up", [&] { startup_window.Show(); });
}

void Program::run_timers_until(Milliseconds until, Clock clock)
{
    if (clock == Clock::Monotonic) {
        auto const first_due = m_scheduler.next_due_time();
        if (first_due >= 0 && until - first_due > stale_backlog)
            m_scheduler.set_now(until);
    }
    while (running()) {
        auto* timer = m_scheduler.next_due();
        if (!timer)
            break;
        auto const due = *timer->due(m_scheduler.now());
        if (due > until)
            break;
        m_scheduler.set_now(due);
        timer->start_period(due);
        if (m_tick_observer)
            m_tick_observer->tick_starting(*timer, due);
        dispatch(timer->event_name(), [timer] { timer->run_tick_handler(); });
    }
    if (running() && until > m_scheduler.now())
        m_scheduler.set_now(until);
}

std::string Program::describe(std::string_view event, RuntimeError const& error)
{
    return "Run-time error in the " + std::string(event) + ": " + error.what() + ".";
}

void Program::finish(ProgramState state, std::string error_message)
{
    m_state = state;
    m_error_message = std::move(error_message);
    m_window_system.program_ended(*this);
}

}
