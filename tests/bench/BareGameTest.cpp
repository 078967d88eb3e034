#include "BareGame.h"
#include "Form1.h"
#include "ScriptedHour.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

bool enabled(rt::Timer const& timer) { return rt::Integer(timer.Enabled) == rt::True; }

// Every value the game keeps, in the game and in its bare-loop floor, side
// by side; empty when they agree.
std::string differences(Form1 const& game, BareGame const& floor)
{
    std::ostringstream out;
    auto compare = [&](std::string const& object, char const* property, auto const& in_game, auto const& in_floor) {
        if (!(in_game == in_floor))
            out << object << "." << property << ": game " << in_game << ", floor " << in_floor << "\n";
    };
    compare("Ball", "Left", game.Ball.Left.value(), floor.ball_left());
    compare("Ball", "Top", game.Ball.Top.value(), floor.ball_top());
    compare("Padle", "Left", game.Padle.Left.value(), floor.padle_left());
    for (rt::Integer i = 0; i <= 27; ++i) {
        auto const& alien = game.Alien(i);
        auto const index = static_cast<std::size_t>(i);
        compare(alien.name(), "Left", alien.Left.value(), floor.alien_left(index));
        compare(alien.name(), "Top", alien.Top.value(), floor.alien_top(index));
        compare(alien.name(), "Visible", rt::Integer(alien.Visible) == rt::True, floor.alien_visible(index));
    }
    struct TimerPair {
        rt::Timer const& timer;
        BareGame::TimerIndex index;
    };
    for (auto const& [timer, index] : { TimerPair { game.AliensRight, BareGame::AliensRight },
             TimerPair { game.AliensLeft, BareGame::AliensLeft }, TimerPair { game.tmrDown, BareGame::Down },
             TimerPair { game.tmrUp, BareGame::Up }, TimerPair { game.tmrRight, BareGame::Right },
             TimerPair { game.tmrLeft, BareGame::Left } }) {
        compare(timer.name(), "Enabled", enabled(timer), floor.timer_enabled(index));
        compare(timer.name(), "Interval", std::int32_t(timer.Interval), floor.timer_interval(index));
    }
    compare("Kill", "Caption", game.Kill.Caption.value(), floor.kill());
    compare("wave", "Caption", game.wave.Caption.value(), floor.wave());
    compare("TheDead", "Caption", game.TheDead.Caption.value(), floor.the_dead());
    compare("Lives", "Caption", game.Lives.Caption.value(), floor.lives());
    compare("Form1", "visible", game.visible(), floor.game_window_visible());
    return out.str();
}

// The benchmark's floor re-states every rule over plain floats; were it to
// drift from the game, the benchmark would compare the game with another
// game. Both play the benchmark's scripted hour, compared minute by minute.
TEST(BareGame, PlaysTheScriptedHourAsTheGameDoes)
{
    Simulator simulator;
    BareGame floor;
    std::ostringstream ignored;
    constexpr int steps_a_minute = 60 * 1000 / scripted_hour::step_milliseconds;
    for (int step = 0; step < scripted_hour::steps; ++step) {
        std::istringstream lines(scripted_hour::driver_lines(step));
        for (std::string line; std::getline(lines, line);)
            simulator.execute(line, ignored);
        floor.advance(scripted_hour::step_milliseconds);
        auto const move = scripted_hour::player_move(step);
        floor.mouse_move(move.button, move.x);
        if ((step + 1) % steps_a_minute == 0) {
            ASSERT_EQ(differences(simulator.project().form1(), floor), "")
                << "after minute " << (step + 1) / steps_a_minute;
        }
    }
    auto const& game = simulator.project().form1();
    // The comparison covers the turns that matter: the whole formation
    // destroyed, lives lost, the ball's speed changed and the game over.
    EXPECT_EQ(game.Kill.Caption.value(), "28");
    EXPECT_LT(std::stoi(game.Lives.Caption.value()), 0);
    EXPECT_NE(std::int32_t(game.tmrLeft.Interval), 11);
    EXPECT_FALSE(game.visible());
}

}
