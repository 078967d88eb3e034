/*
 * Replays the game's timer-driven arithmetic over plain floats. advance fires whichever enabled
 * timer falls due next, in time order, and tick hands each firing to march for the formation or to
 * move_ball for the ball. Every ball step ends in hit_aliens. Both reverse direction through turn,
 * which enables one timer and disables its opposite. mouse_move places the paddle, changes the
 * ball timers' interval by button, and starts a new wave once all 28 aliens are dead.
 */
#include "BareGame.h"

#include "Form1.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr float alien_size = 495;
constexpr float ball_size = 250;
constexpr float padle_top = 6480;
constexpr float padle_width = 1215;
constexpr float outer_width = 10005;
constexpr float outer_height = 7845;


// Rounds each result to float; a sum with a double operand such as 100.0 is computed in double
// first, so every stored value is rounded exactly once.
float f(double value) { return static_cast<float>(value); }

}

BareGame::BareGame()
{
    // A timer falls due at start + interval milliseconds; at first only AliensLeft, Down and Left
    // run.
    m_timers[AliensRight] = { false, 200, 0 };
    m_timers[AliensLeft] = { true, 200, 0 };
    m_timers[Down] = { true, 11, 0 };
    m_timers[Up] = { false, 11, 0 };
    m_timers[Right] = { false, 11, 0 };
    m_timers[Left] = { true, 11, 0 };
    for (std::size_t i = 0; i < 28; ++i) {
        m_alien_left[i] = Form1::alien_start[i].left;
        m_alien_top[i] = Form1::alien_start[i].top;
        m_alien_visible[i] = true;
    }
}

double BareGame::number(std::string const& text) { return std::strtod(text.c_str(), nullptr); }

std::string BareGame::text(double value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    return digits;
}

// With Down (index 2) and Left (index 5) both at 11 ms from 0, advance(50) fires Down then Left at
// 11, 22, 33 and 44; ties go to the lower index because the test is a strict less-than.
void BareGame::advance(std::int64_t milliseconds)
{
    auto const until = m_now + milliseconds;
    for (;;) {
        int next = -1;
        std::int64_t next_due = 0;
        for (int i = 0; i < TimerCount; ++i) {
            auto const& timer = m_timers[static_cast<std::size_t>(i)];
            if (!timer.enabled || timer.interval <= 0)
                continue;
            // A timer whose due time has already passed fires at once, at m_now, rather than in
            // the past.
            auto const due = std::max(timer.start + timer.interval, m_now);
            if (next < 0 || due < next_due)
                next = i, next_due = due;
        }
        if (next < 0 || next_due > until)
            break;
        m_now = next_due;
        // Restarting from the due time rather than from until keeps the firings on the interval's
        // grid across calls.
        m_timers[static_cast<std::size_t>(next)].start = next_due;
        tick(next);
    }
    // Time always ends at until, so the next call carries on from there even when nothing fired.
    m_now = until;
}

void BareGame::tick(int timer)
{
    ++m_ticks;
    if (timer == AliensLeft || timer == AliensRight)
        march(timer == AliensLeft);
    else
        move_ball(timer);
}

void BareGame::march(bool rightwards)
{
    for (std::size_t i = 0; i < 28; ++i) {
        // The lift of 5002.5 applies to every alien's top, so the test is repeated for each alien
        // against tops already lifted.
        if (m_alien_top[i] > 6000)
            for (auto& top : m_alien_top)
                top = f(top - outer_width / 2);
        bool const at_side = rightwards ? f(2 * alien_size + m_alien_left[i]) > outer_width
                                        : f(m_alien_left[i] - alien_size) < 0;
        // Hidden aliens still march but never reverse the formation; each visible alien at the
        // side drops every top by 247.5.
        if (m_alien_visible[i] && at_side) {
            for (auto& top : m_alien_top)
                top = f(alien_size / 2 + top);
            m_timers[AliensLeft].enabled = !rightwards;
            // start is reset only when a timer goes from off to on, so it first fires one interval
            // after the reversal.
            if (rightwards && !m_timers[AliensRight].enabled)
                m_timers[AliensRight].start = m_now;
            if (!rightwards && !m_timers[AliensLeft].enabled)
                m_timers[AliensLeft].start = m_now;
            m_timers[AliensRight].enabled = rightwards;
        }
        m_alien_left[i] = f(m_alien_left[i] + (rightwards ? 100 : -100));
    }
}

void BareGame::move_ball(int timer)
{
    switch (timer) {
    case Left:
        m_ball_left = f(m_ball_left - 100.0);
        if (m_ball_left < 0)
            turn(Right, Left);
        break;
    case Right:
        m_ball_left = f(m_ball_left + 100.0);
        if (f(m_ball_left + ball_size / 2) > outer_width)
            turn(Left, Right);
        break;
    case Up:
        m_ball_top = f(m_ball_top - 100.0);
        if (m_ball_top < 0)
            turn(Down, Up);
        break;
    case Down:
        m_ball_top = f(m_ball_top + 100.0);
        if (f(m_ball_top + ball_size) > outer_height) {
            turn(Up, Down);
            // The counter makes a round trip through a number, e.g. "5" becomes 4.0 and then "4".
            m_lives = text(number(m_lives) - 1);
        }
        // The paddle test runs after the floor test: a top of 6300 gives a bottom of 6550, which
        // lies across the paddle's top at 6480.
        if (f(m_ball_top + ball_size) > padle_top && m_ball_top < padle_top
            && f(m_ball_left + ball_size / 2) > m_padle_left && f(m_padle_left + padle_width) > m_ball_left)
            turn(Up, Down);
        break;
    }
    hit_aliens(timer);
}

void BareGame::turn(int on, int off)
{
    auto& enabled = m_timers[static_cast<std::size_t>(on)];
    if (!enabled.enabled)
        enabled.start = m_now;
    enabled.enabled = true;
    m_timers[static_cast<std::size_t>(off)].enabled = false;
}

void BareGame::hit_aliens(int timer)
{
    float const b_left = m_ball_left;
    float const b_top = m_ball_top;
    for (std::size_t i = 0; i < 28; ++i) {
        if (!m_alien_visible[i])
            continue;
        float const a_left = m_alien_left[i];
        float const a_top = m_alien_top[i];
        bool hit = false;
        switch (timer) {
        case Left:
            hit = f(a_left + alien_size - ball_size) < b_left && f(a_left + alien_size) > b_left
                && f(b_top + ball_size / 2) > a_top && f(a_top + alien_size) > b_top;
            break;
        case Right:
            hit = f(b_left + ball_size / 2) > a_left && f(a_left + ball_size) > b_left
                && f(b_top + ball_size / 2) > a_top && f(a_top + alien_size) > b_top;
            break;
        case Up:
            hit = f(a_top + alien_size - 2 * ball_size) < b_top && f(a_top + alien_size) > b_top
                && f(b_left + ball_size / 2) > a_left && f(a_left + alien_size) > b_left;
            break;
        case Down:
            hit = f(b_top + ball_size) > a_top && f(a_top + 2 * ball_size) > f(b_top + ball_size)
                && f(b_left + ball_size / 2) > a_left && f(a_left + alien_size) > b_left;
            break;
        }
        if (!hit)
            continue;
        // A second hit in the same pass leaves the direction as it is, since turn only enables and
        // disables.
        m_alien_visible[i] = false;
        m_alien_top[i] = f(a_top - 3000.0);
        if (timer == Left)
            turn(Right, Left);
        else if (timer == Right)
            turn(Left, Right);
        else if (timer == Up)
            turn(Down, Up);
        else
            turn(Up, Down);
        m_dead = text(number(m_dead) + 1);
        m_kill = text(number(m_kill) + 1);
    }
}

void BareGame::mouse_move(int button, float x)
{
    if (!m_game_window_visible)
        return;
    m_padle_left = f(std::floor(x) - padle_width / 2);
    // Left button: 11 becomes 6, then 1, then stays; the right button raises the interval with no
    // cap.
    if (m_timers[Left].interval > 1 && button == 1)
        for (int i : { Left, Right, Up, Down })
            m_timers[static_cast<std::size_t>(i)].interval -= 5;
    if (button == 2)
        for (int i : { Left, Right, Up, Down })
            m_timers[static_cast<std::size_t>(i)].interval += 5;
    // Once hidden, the window ignores every later mouse_move, though advance keeps running.
    if (number(m_lives) < 0)
        m_game_window_visible = false;
    // All 28 dead: the formation resets and the wave and lives counters rise, while the kill
    // counter keeps its total.
    if (number(m_dead) > 27) {
        for (std::size_t i = 0; i < 28; ++i) {
            m_alien_left[i] = Form1::alien_start[i].left;
            m_alien_top[i] = Form1::alien_start[i].top;
            m_alien_visible[i] = true;
        }
        m_dead = text(0);
        m_wave = text(number(m_wave) + 1);
        m_lives = text(number(m_lives) + 1);
    }
}
