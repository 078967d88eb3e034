#pragma once

#include "Form1.h"
#include "Form2.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace game_test {

// The four ball timers, named after the way each one moves the ball.
enum class Travel { Left, Right, Up, Down };

inline char const* timer_name(Travel travel)
{
    switch (travel) {
    case Travel::Left:
        return "tmrLeft";
    case Travel::Right:
        return "tmrRight";
    case Travel::Up:
        return "tmrUp";
    case Travel::Down:
        return "tmrDown";
    }
    return "";
}

// Read by gtest when it shows a case.
inline void PrintTo(Travel travel, std::ostream* os) { *os << timer_name(travel); }

inline bool is_horizontal(Travel travel) { return travel == Travel::Left || travel == Travel::Right; }

inline Travel reversed(Travel travel)
{
    switch (travel) {
    case Travel::Left:
        return Travel::Right;
    case Travel::Right:
        return Travel::Left;
    case Travel::Up:
        return Travel::Down;
    case Travel::Down:
        return Travel::Up;
    }
    return travel;
}

// Which way the formation marches.
enum class March { Left, Right };

struct Place {
    float left = 0;
    float top = 0;
};

// Where a tick of the travel's timer moves the ball from to reach `after`.
inline Place before_tick(Travel travel, Place after)
{
    switch (travel) {
    case Travel::Left:
        return { after.left + 100, after.top };
    case Travel::Right:
        return { after.left - 100, after.top };
    case Travel::Up:
        return { after.left, after.top + 100 };
    case Travel::Down:
        return { after.left, after.top - 100 };
    }
    return after;
}

inline float start_left(int index) { return Form1::alien_start[static_cast<std::size_t>(index)].left; }
inline float start_top(int index) { return Form1::alien_start[static_cast<std::size_t>(index)].top; }

// The shortest decimal text that reads back as the same single, which is
// what the driver's `set` and `mousemove` take.
inline std::string twips(float value)
{
    char buffer[64];
    auto const [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
    return std::string(buffer, end);
}

struct ScriptResult {
    int status = 0;
    std::string out;
    std::string errors;
};

// A game started on the virtual clock at time 0: events go through the
// driver's command language, as in the acceptance scripts; fixtures write the
// model directly and checks read it.
class GameTest : public ::testing::Test {
protected:
    // Runs a script of driver commands; a script error fails the test.
    ScriptResult run(std::string const& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream errors;
        ScriptResult result;
        result.status = m_sim.run(in, out, errors);
        result.out = out.str();
        result.errors = errors.str();
        EXPECT_NE(result.status, 2) << result.errors;
        return result;
    }

    // Writes to the model put the game in a given state, as a handler would
    // write it, without running any handler.

    // Interval 0 keeps a timer from ticking while its Enabled flag, and so
    // the direction it stands for, stays as it was; `tick` still runs it.
    void freeze_ball() { set_ball_intervals(0); }
    void freeze_formation()
    {
        game().AliensLeft.Interval = 0;
        game().AliensRight.Interval = 0;
    }

    // tmrLeft, tmrRight, tmrUp and tmrDown, which play keeps equal.
    void set_ball_intervals(std::int64_t milliseconds)
    {
        for (auto* timer : ball_timers())
            timer->Interval = milliseconds;
    }
    std::array<rt::Timer*, 4> ball_timers()
    {
        return { &game().tmrLeft, &game().tmrRight, &game().tmrUp, &game().tmrDown };
    }

    void hide_aliens()
    {
        for (int i = 0; i <= 27; ++i)
            alien(i).Visible = rt::False;
    }

    // Sets the pair of the travel's axis so that the ball moves that way.
    void set_travel(Travel travel)
    {
        auto const horizontal = is_horizontal(travel);
        auto const forward = travel == Travel::Left || travel == Travel::Up;
        auto& first = horizontal ? game().tmrLeft : game().tmrUp;
        auto& second = horizontal ? game().tmrRight : game().tmrDown;
        first.Enabled = forward ? rt::True : rt::False;
        second.Enabled = forward ? rt::False : rt::True;
    }

    // AliensLeft marches the formation right, AliensRight left.
    void set_march(March march)
    {
        auto const right = march == March::Right;
        game().AliensLeft.Enabled = right ? rt::True : rt::False;
        game().AliensRight.Enabled = right ? rt::False : rt::True;
    }

    void place_ball(float left, float top)
    {
        game().Ball.Left = left;
        game().Ball.Top = top;
    }
    void place_ball(Place place) { place_ball(place.left, place.top); }
    void place_paddle(float left) { game().Padle.Left = left; }
    // Far left of the playfield, where no ball meets it.
    void paddle_out_of_play() { place_paddle(-5000); }

    // Puts an alien there and shows it.
    void place_alien(int index, float left, float top)
    {
        alien(index).Left = left;
        alien(index).Top = top;
        alien(index).Visible = rt::True;
    }

    void tick(Travel travel) { run(std::string("tick ") + timer_name(travel) + "\n"); }

    Form1& game() { return m_sim.project().form1(); }
    rt::PictureBox& alien(int index) { return game().Alien(static_cast<rt::Integer>(index)); }
    Form2* game_over() { return m_sim.project().form2_if_created(); }
    bool running() { return m_sim.project().running(); }
    Simulator& sim() { return m_sim; }

    static bool enabled(rt::Timer const& timer) { return rt::Integer(timer.Enabled) == rt::True; }
    static bool visible(rt::PictureBox const& box) { return rt::Integer(box.Visible) == rt::True; }
    static std::int64_t interval(rt::Timer const& timer) { return std::int64_t(timer.Interval); }

    // The timer that is enabled on the travel's axis.
    Travel horizontal_travel() { return enabled(game().tmrLeft) ? Travel::Left : Travel::Right; }
    Travel vertical_travel() { return enabled(game().tmrUp) ? Travel::Up : Travel::Down; }
    // How the ball moves on the travel's axis, and on the other axis.
    Travel travel_along(Travel travel) { return is_horizontal(travel) ? horizontal_travel() : vertical_travel(); }
    Travel travel_across(Travel travel) { return is_horizontal(travel) ? vertical_travel() : horizontal_travel(); }

    std::string kill() { return game().Kill.Caption.value(); }
    std::string the_dead() { return game().TheDead.Caption.value(); }
    std::string lives() { return game().Lives.Caption.value(); }
    std::string wave() { return game().wave.Caption.value(); }

private:
    Simulator m_sim;
};

// Names each case of a table after its `name` field.
struct CaseName {
    template<typename Case>
    std::string operator()(::testing::TestParamInfo<Case> const& info) const
    {
        return info.param.name;
    }
};

template<typename Case>
class GameTestWithParam : public GameTest, public ::testing::WithParamInterface<Case> { };

}
