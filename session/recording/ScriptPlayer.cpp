#include "ScriptPlayer.h"

#include "Apply.h"
#include "HoldableClock.h"
#include "Project1.h"

#include <algorithm>
#include <climits>

namespace session {

ScriptPlayer::ScriptPlayer(Project1& project, rt::HoldableClock& clock, Source script, Wake wake)
    : m_project(project)
    , m_clock(clock)
    , m_script(std::move(script))
    , m_wake(std::move(wake))
{
}

ScriptPlayer::ScriptPlayer(Project1& project, rt::HoldableClock& clock, std::vector<Command> script, Wake wake)
    : ScriptPlayer(
        project, clock,
        [script = std::move(script), next = std::size_t(0)]() mutable -> std::optional<Command> {
            if (next == script.size())
                return std::nullopt;
            return std::move(script[next++]);
        },
        std::move(wake))
{
}

void ScriptPlayer::prepare()
{
    m_playing = true;
    m_clock.hold_at(0);
    m_project.set_player_input(rt::PlayerInputMode::Held);
}

// Runs lines until one waits for the clock or the script runs out, giving
// the front end a turn now and then.
void ScriptPlayer::play()
{
    for (int played = 0; m_waiting == Waiting::Nothing && m_project.running(); ++played) {
        if (played == commands_per_turn)
            return give_a_turn();
        auto const command = m_script();
        if (!command)
            break;
        m_project.script_input([&] { session::apply(*command, *this); });
    }
    if (m_waiting == Waiting::Nothing)
        hand_over();
}

// Program time stays held where the script is, so the pause changes
// nothing the game sees.
void ScriptPlayer::give_a_turn()
{
    m_target = m_reached;
    m_waiting = Waiting::Turn;
    m_wake(0);
}

// Ticks up to the target come on the real clock's own wake-ups meanwhile.
void ScriptPlayer::advance(rt::Milliseconds span)
{
    wait_until(m_reached + span, Waiting::Advance);
    m_clock.hold_at(m_target);
    m_project.rearm();
}

// The game stands still for the leap, as it did on the machine that
// stalled; the clock stays held where it was until then.
void ScriptPlayer::jump(rt::Milliseconds span)
{
    wait_until(m_reached + span, Waiting::Jump);
}

void ScriptPlayer::wait_until(rt::Milliseconds time, Waiting waiting)
{
    m_target = time;
    m_waiting = waiting;
    auto const left_ns = m_target * rt::Clock::ns_per_ms - m_clock.real_elapsed_ns();
    auto const left_ms = std::max<std::int64_t>((left_ns + rt::Clock::ns_per_ms - 1) / rt::Clock::ns_per_ms, 0);
    m_wake(static_cast<int>(std::min<std::int64_t>(left_ms, INT_MAX)));
}

bool ScriptPlayer::due() const
{
    if (m_waiting == Waiting::Turn)
        return true;
    return m_waiting != Waiting::Nothing && m_clock.real_elapsed_ns() >= m_target * rt::Clock::ns_per_ms;
}

std::optional<ScriptPlayer::Wait> ScriptPlayer::waiting() const
{
    if (m_waiting == Waiting::Nothing)
        return std::nullopt;
    return Wait { m_reached, m_target };
}

void ScriptPlayer::arrive()
{
    if (m_waiting == Waiting::Nothing)
        return;
    if (!due()) {
        wait_until(m_target, m_waiting);
        return;
    }
    if (m_waiting == Waiting::Advance)
        m_project.wake();
    else if (m_waiting == Waiting::Jump)
        m_clock.leap_to(m_target);
    m_reached = m_target;
    m_waiting = Waiting::Nothing;
    play();
}

// The clock is the real one again from here, and the player's input reaches
// the game.
void ScriptPlayer::hand_over()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_project.set_player_input(rt::PlayerInputMode::Passes);
    m_clock.hold_at(std::nullopt);
    m_project.rearm();
}

}
