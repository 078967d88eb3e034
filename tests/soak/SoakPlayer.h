#pragma once

#include "Form1.h"
#include "ScriptChecker.h"
#include "Simulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

// A day of play on the virtual clock: a player who follows the ball, looks
// away now and then until a ball is lost, changes the ball's speed every
// ninety seconds, and in the twelfth hour slows the ball to one move in half
// an hour and brings it back. The soak test checks the game through it
// (tests/soak); the soak benchmark times it (bench/SoakBench.cpp).
namespace soak {

constexpr rt::Milliseconds minute = 60 * 1000;
constexpr rt::Milliseconds hour = 60 * minute;
constexpr rt::Milliseconds day = 24 * hour;

// In the twelfth hour the player holds the right button for this many moves
// (the ball's interval climbs past two million ms), then the left button for
// as many, which brings the ball back to the speed it had.
constexpr int held_button_moves = 400'000;
constexpr rt::Milliseconds held_button_step = 9;
constexpr rt::Milliseconds held_button_start = 11 * hour;

constexpr rt::Milliseconds speed_change_every = 90 * 1000;
constexpr rt::Milliseconds miss_every = 7 * minute;
constexpr rt::Milliseconds longest_miss = 10 * 1000;
constexpr int fewest_lives_to_miss = 3;
constexpr float pointer_y = 3000;

enum class Button { None = 0, Left = 1, Right = 2 };

// Whether the player checks the game's invariants after every step.
enum class Checks { Invariants, None };

// Faster twice, slower four times, faster twice: the ball's interval walks
// 11, 6, 1, 6, 11, 16, 21, 16, 11 and round again.
constexpr std::array speed_changes { Button::Left, Button::Left, Button::Right, Button::Right, Button::Right,
    Button::Right, Button::Left, Button::Left };

struct SoakRecord {
    rt::Milliseconds miss_until = -1;
    rt::Milliseconds next_miss = miss_every;
    rt::Milliseconds next_speed_change = speed_change_every;
    std::size_t speed_change = 0;
    double lives = 5;
    double lives_lost = 0;
    double lives_gained = 0;
    double misses = 0;
    double peak_interval = 0;
    double checks = 0;
    double moves = 0;
    double vm_hwm_hour_1_mib = 0;
    std::string failure;
};

inline double peak_rss_mib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

inline double counter(rt::Label const& label) { return rt::number(label.Caption); }

class SoakPlayer {
public:
    explicit SoakPlayer(Checks checks)
        : m_checks(checks)
    {
    }

    // Plays the day; false at the first broken rule, which record().failure
    // describes.
    bool play_day()
    {
        if (!play_until(hour))
            return false;
        note_memory_after_the_first_hour();
        return play_until(held_button_start) && hold_both_buttons() && play_until(day);
    }

    // The steps of the day, for the benchmark that times them one by one.
    bool play_until(rt::Milliseconds until)
    {
        while (now() < until)
            if (!play_step())
                return false;
        return true;
    }

    bool hold_both_buttons() { return hold_button(Button::Right) && hold_button(Button::Left); }

    void note_memory_after_the_first_hour() { m_record.vm_hwm_hour_1_mib = peak_rss_mib(); }

    SoakRecord const& record() const { return m_record; }
    Form1 const& game() { return m_simulator.project().form1(); }
    rt::Milliseconds now() { return m_simulator.project().now(); }

private:
    void execute(std::string const& line)
    {
        m_ignored.str({});
        m_simulator.execute(line, m_ignored);
    }

    void move_mouse(Button button, float x)
    {
        execute("mousemove " + std::to_string(int(button)) + " 0 " + std::to_string(x) + " "
            + std::to_string(pointer_y));
        ++m_record.moves;
    }

    // A few ticks per step at any speed, so the paddle can keep up with the
    // ball.
    rt::Milliseconds step_length()
    {
        return std::clamp<rt::Milliseconds>(4 * std::int64_t(game().tmrLeft.Interval), 4, 50);
    }

    // Where the ball's centre will be halfway through the next step.
    float ball_ahead(rt::Milliseconds step)
    {
        auto const& g = game();
        auto const ticks = double(step) / double(std::int64_t(g.tmrLeft.Interval));
        auto const heading = g.tmrRight.Enabled == rt::True ? 1.0 : -1.0;
        return float(g.Ball.Left + g.Ball.Width / 2 + heading * ticks * 50);
    }

    // Notes what the last step did and stops the soak at the first broken
    // rule.
    bool record_step()
    {
        auto& project = m_simulator.project();
        if (!project.running()) {
            m_record.failure = "the game ended: " + m_simulator.ending();
            return false;
        }
        auto const& g = game();
        if (!g.visible()) {
            m_record.failure = "the player lost every life; the soak needs a game in play";
            return false;
        }
        if (m_checks == Checks::Invariants) {
            ++m_record.checks;
            if (auto broken = script_checker::broken_invariant(g)) {
                m_record.failure = "at t=" + std::to_string(project.now()) + ": " + *broken;
                return false;
            }
        }
        auto const lives = counter(g.Lives);
        m_record.lives_lost += std::max(0.0, m_record.lives - lives);
        m_record.lives_gained += std::max(0.0, lives - m_record.lives);
        if (lives < m_record.lives)
            m_record.miss_until = -1;
        m_record.lives = lives;
        m_record.peak_interval = std::max(m_record.peak_interval, double(std::int64_t(g.tmrLeft.Interval)));
        return true;
    }

    // Now and then, with lives to spare, the player looks away until the
    // ball is lost; every ninety seconds it changes the ball's speed.
    Button plan_step(rt::Milliseconds at)
    {
        if (m_record.miss_until >= 0 && at >= m_record.miss_until)
            m_record.miss_until = -1;
        if (at >= m_record.next_miss) {
            m_record.next_miss += miss_every;
            if (m_record.lives >= fewest_lives_to_miss) {
                m_record.miss_until = at + longest_miss;
                ++m_record.misses;
            }
        }
        if (at < m_record.next_speed_change)
            return Button::None;
        m_record.next_speed_change += speed_change_every;
        return speed_changes[m_record.speed_change++ % speed_changes.size()];
    }

    bool play_step()
    {
        auto const step = step_length();
        auto const button = plan_step(now());
        auto x = ball_ahead(step);
        if (m_record.miss_until >= 0)
            x = std::fmod(x + 5000, 10000.0f);
        move_mouse(button, x);
        execute("advance " + std::to_string(step));
        return record_step();
    }

    bool hold_button(Button button)
    {
        for (int move = 0; move < held_button_moves; ++move) {
            move_mouse(button, ball_ahead(held_button_step));
            execute("advance " + std::to_string(held_button_step));
            if (!record_step())
                return false;
        }
        return true;
    }

    Checks m_checks;
    Simulator m_simulator;
    SoakRecord m_record;
    std::ostringstream m_ignored;
};

}
