#include "WebGame.h"

#include "PageBridge.h"
#include "PagePictures.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace {

// A wait this long in a replay (an `advance` or `jump` with nothing
// happening meanwhile, such as an hour in a hidden tab) is not watched at
// the recorded pace: the clock hurries through it.
constexpr rt::Milliseconds long_wait_ms = 10'000;
// How much of an animation frame a hurried replay takes, in milliseconds of
// the browser's own time, and how far it moves program time between two
// looks at it.
constexpr double hurry_budget_ms = 8;
constexpr rt::Milliseconds hurry_step_ms = 250;

}

WebGame::WebGame()
    : m_project(m_window_system, m_clock)
{
    // As the desktop decodes it: before any window exists.
    PagePictures::check_decoded(m_project.alien_picture());
    start();
}

WebGame::WebGame(InSteps)
    : m_project(m_window_system, m_clock)
{
    PagePictures::check_decoded(m_project.alien_picture());
    m_project.form1();
}

WebGame::WebGame(std::vector<session::Command> script)
    : m_project(m_window_system, m_clock)
{
    PagePictures::check_decoded(m_project.alien_picture());
    m_replay.emplace(m_project, m_clock, std::move(script), [](int) {});
    m_replay->prepare();
    start();
    m_replay->start();
}

void WebGame::start()
{
    show_startup_window();
    start_recording();
}

void WebGame::start_recording()
{
    m_recorder.emplace(m_project, m_recording, "alienball, a session played in the browser",
        [](std::string const&) { page::recording_stopped(); });
}

void WebGame::prepare_pictures(double device_pixel_ratio)
{
    PagePictures::at_ratio(m_project.alien_picture(), device_pixel_ratio);
}

void WebGame::catch_up()
{
    if (replaying())
        play_replay();
    else
        m_clock.wake_if_due();
}

bool WebGame::frame()
{
    catch_up();
    return m_window_system.paint_changed_windows();
}

void WebGame::set_replay_speed(int speed)
{
    m_replay_speed = std::max(speed, 0);
    m_clock.set_rate(replaying() && m_replay_speed > 0 ? m_replay_speed : 1);
}

// Whatever the pace, every tick comes at its own program time: hurrying
// changes only how much real time that takes. The budget is counted on the
// browser's wall clock, which goes on even where performance.now() is held
// still (as the browser tests hold it).
void WebGame::play_replay()
{
    auto const started = emscripten_date_now();
    do {
        if (auto const until = hurried_until()) {
            auto const reached_ms = m_clock.real_elapsed_ns() / rt::Clock::ns_per_ms;
            m_clock.skip_to(std::min(*until, reached_ms + hurry_step_ms) * rt::Clock::ns_per_ms);
        }
        m_clock.wake_if_due();
        while (m_replay->due())
            m_replay->arrive();
    } while (replaying() && hurried_until() && emscripten_date_now() - started < hurry_budget_ms);
    // The player's game runs on the browser's own time again.
    if (!replaying())
        m_clock.set_rate(1);
}

std::optional<rt::Milliseconds> WebGame::hurried_until() const
{
    auto const wait = m_replay->waiting();
    if (!wait || (m_replay_speed > 0 && wait->until - wait->from < long_wait_ms))
        return std::nullopt;
    return wait->until;
}
