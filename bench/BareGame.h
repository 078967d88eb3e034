#pragma once

#include <array>
#include <cstdint>
#include <string>

// The game's arithmetic written as a bare loop over plain floats, with the
// counters kept as text: no properties, no runtime, no dispatch. It is the
// floor the real game logic is measured against, not a second game.
class BareGame {
public:
    BareGame();

    void advance(std::int64_t milliseconds);
    void mouse_move(int button, float x);
    std::int64_t ticks() const { return m_ticks; }

    // The state, for the test that the floor ends a run where the game does.
    enum TimerIndex { AliensRight, AliensLeft, Down, Up, Right, Left, TimerCount };
    float ball_left() const { return m_ball_left; }
    float ball_top() const { return m_ball_top; }
    float padle_left() const { return m_padle_left; }
    float alien_left(std::size_t index) const { return m_alien_left.at(index); }
    float alien_top(std::size_t index) const { return m_alien_top.at(index); }
    bool alien_visible(std::size_t index) const { return m_alien_visible.at(index); }
    bool timer_enabled(TimerIndex timer) const { return m_timers.at(timer).enabled; }
    std::int32_t timer_interval(TimerIndex timer) const { return m_timers.at(timer).interval; }
    std::string const& kill() const { return m_kill; }
    std::string const& wave() const { return m_wave; }
    std::string const& the_dead() const { return m_dead; }
    std::string const& lives() const { return m_lives; }
    bool game_window_visible() const { return m_game_window_visible; }

private:
    struct Timer {
        bool enabled = false;
        std::int32_t interval = 0;
        std::int64_t start = 0;
    };

    void tick(int timer);
    void march(bool rightwards);
    void move_ball(int timer);
    void turn(int on, int off);
    void hit_aliens(int timer);
    static double number(std::string const& text);
    static std::string text(double value);

    std::array<Timer, TimerCount> m_timers {};
    std::array<float, 28> m_alien_left {};
    std::array<float, 28> m_alien_top {};
    std::array<bool, 28> m_alien_visible {};
    float m_ball_left = 5760;
    float m_ball_top = 6000;
    float m_padle_left = 5040;
    std::string m_kill = "0";
    std::string m_wave = "1";
    std::string m_dead = "0";
    std::string m_lives = "5";
    bool m_game_window_visible = true;
    std::int64_t m_now = 0;
    std::int64_t m_ticks = 0;
};
