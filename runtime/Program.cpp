/*
 * Drives the game: the clock's wake-ups and the player's input both pass through here, ticks due
 * up to the present are delivered first, each at its own due time, and handlers run through
 * dispatch(). A stale backlog is not replayed; it leaps the scheduler's time forward so every
 * overdue timer ticks once. After each event the clock is rearmed from the scheduler's next due
 * time. Ending the program stops further wake-ups and tells observers and the window system.
 */
#include "Program.h"

#include "Timer.h"
#include "Window.h"
#include "WindowSystem.h"

namespace rt {

Program::Program(WindowSystem& window_system, Clock& clock)
    : m_window_system(window_system)
    , m_clock(clock)
{
    // The clock calls back into this object, so the destructor must undo it.
    m_clock.on_wake([this] { wake(); });
}

Program::~Program()
{
    // Clearing the callback and the deadline keeps the clock from calling a destroyed program.
    m_clock.on_wake(nullptr);
    m_clock.wake_at(std::nullopt);
}

void Program::start(Window& startup_window)
{
    // The window is shown before the clock starts, so timers count from after the start-up.
    dispatch("start-up", [&] { startup_window.Show(); });
    m_clock.start();
    rearm();
}

void Program::input(Window& window, InputEvent event)
{
    if (!running() || !admits(event))
        return;
    // Ticks due up to now run before the input, and one of them may end the program, hence the
    // second check.
    catch_up(m_clock.now());
    if (!running())
        return;
    event.window = window.name();
    for (auto* observer : m_observers)
        observer->input_entering(event, now());
    switch (auto const response = window.take(event); response.next) {
    case Window::Response::Next::Nothing:
        break;
    case Window::Response::Next::Handler:
        dispatch(response.event, [&] { window.run_handler(event); });
        break;
    case Window::Response::Next::EndProgram:
        end_by_close();
        break;
    }
    rearm();
}

// A clock that leapt owes nothing in between; a punctual one woke on time at
// every deadline up to now; any other may have woken late.
void Program::wake()
{
    if (!running())
        return;
    auto const until = m_clock.now();
    if (m_clock.leapt())
        leap_to(until);
    else if (m_clock.punctual())
        deliver_ticks_until(until);
    else
        catch_up(until);
    rearm();
}

void Program::rearm()
{
    auto const next = m_scheduler.next_due_time();
    if (running() && next >= 0)
        m_clock.wake_at(next);
    else
        m_clock.wake_at(std::nullopt);
}

void Program::catch_up(Milliseconds until)
{
    auto const oldest_due = m_scheduler.next_due_time();
    // Oldest tick due at 1000 and a wake at 1060: 60 > 50, so the backlog is dropped.
    if (oldest_due >= 0 && until - oldest_due > stale_backlog)
        leap_to(until);
    else
        deliver_ticks_until(until);
}

void Program::leap_to(Milliseconds until)
{
    auto const from = now();
    // Time never runs backwards.
    if (until < from)
        return;
    for (auto* observer : m_observers)
        observer->jumped(from, until);
    // With now set to `until`, Timer::due() gives `until` for every overdue timer, so each ticks
    // once.
    m_scheduler.set_now(until);
    deliver_ticks_until(until);
}

// Each tick at its own due time, in order; ticks due at the same moment in
// the order the timers were created. A handler may enable or disable a
// timer whose tick is still waiting.
void Program::deliver_ticks_until(Milliseconds until)
{
    while (running()) {
        auto* timer = m_scheduler.next_due();
        if (!timer)
            break;
        auto const due = *timer->due(m_scheduler.now());
        if (due > until)
            break;
        // Now is moved and the next period started before the handler, so the handler sees the
        // tick's own time and may re-enable or retime its timer from there.
        m_scheduler.set_now(due);
        timer->start_period(due);
        for (auto* observer : m_observers)
            observer->tick_starting(*timer, due);
        dispatch(timer->event_name(), [timer] { timer->run_tick_handler(); });
    }
    // Time reaches `until` even when no tick fell on it, so later input is stamped at `until`.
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
    // The deadline is cleared before observers hear, so no further wake-up can follow.
    m_clock.wake_at(std::nullopt);
    for (auto* observer : m_observers)
        observer->program_ended(*this);
    m_window_system.program_ended(*this);
}

}
