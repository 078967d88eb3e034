#include "PageReplay.h"

#include "BrowserClock.h"
#include "Project1.h"
#include "Script.h"

PageReplay::PageReplay(Project1& project, BrowserClock& clock, std::string_view script)
    : m_project(project)
    , m_clock(clock)
    , m_script(session::read_script(script, project.form1()))
{
}

void PageReplay::prepare()
{
    m_playing = true;
    m_clock.hold_at(0);
    m_project.hold_player_input(true);
}

void PageReplay::frame()
{
    while (m_waiting != Waiting::Nothing && m_clock.real_elapsed_ns() >= m_target * rt::Clock::ns_per_ms)
        arrive();
}

// Runs lines until one waits for the clock or the script runs out.
void PageReplay::play()
{
    while (m_waiting == Waiting::Nothing && m_next < m_script.size() && m_project.running()) {
        auto const& command = m_script[m_next++];
        m_project.script_input([&] { command.run(*this); });
    }
    if (m_waiting == Waiting::Nothing)
        hand_over();
}

// Ticks up to the target come on the frames meanwhile, at their own times.
void PageReplay::advance(rt::Milliseconds span)
{
    m_target = m_reached + span;
    m_waiting = Waiting::Advance;
    m_clock.hold_at(m_target);
    m_project.rearm();
}

// The game stands still for the leap, as it did on the machine that
// stalled; the clock stays held where it was until then.
void PageReplay::jump(rt::Milliseconds span)
{
    m_target = m_reached + span;
    m_waiting = Waiting::Jump;
}

void PageReplay::arrive()
{
    if (m_waiting == Waiting::Advance) {
        m_project.wake_on_time();
    } else {
        m_clock.hold_at(m_target);
        m_project.jump();
    }
    m_reached = m_target;
    m_waiting = Waiting::Nothing;
    play();
}

// The clock is the browser's again from here, and the player's input
// reaches the game.
void PageReplay::hand_over()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_project.hold_player_input(false);
    m_clock.hold_at(std::nullopt);
    m_project.rearm();
}
