#include "GameFixture.h"
#include "fuzz/ScriptChecker.h"

#include <cmath>
#include <string>

namespace game_test {
namespace {

constexpr int one_minute = 60'000;

// A player on the virtual clock who looks at the ball after every
// millisecond and moves the mouse so that the paddle's centre stands under
// the ball's centre.
class GoldenRun : public GameTest {
protected:
    void follow_the_ball(int button = 0)
    {
        run("advance 1\n");
        auto const& ball = game().Ball;
        run("mousemove " + std::to_string(button) + " 0 " + twips(ball.Left.value() + ball.Width / 2) + " 6600\n");
    }

    int number(std::string const& caption) { return std::stoi(caption); }

    // What must hold between any two events of any game, and besides, of a
    // game the player never loses a ball in; empty when all holds.
    std::string broken_invariant()
    {
        auto& g = game();
        if (auto broken = script_checker::broken_invariant(g))
            return *broken;
        if (std::fmod(g.Ball.Left.value() - 5760.0, 100.0) != 0)
            return "Ball.Left off its lattice: " + twips(g.Ball.Left.value());
        if (std::fmod(g.Ball.Top.value(), 100.0) != 0)
            return "Ball.Top off its lattice: " + twips(g.Ball.Top.value());
        // A mouse move has just run the wave-complete test.
        if (number(the_dead()) > 27)
            return "TheDead " + the_dead() + " after a mouse move";
        if (number(lives()) != 5 + number(wave()) - 1)
            return "Lives " + lives() + " in wave " + wave();
        return {};
    }
};

// The player keeps the ball in play until the formation has been cleared
// and rebuilt, then walks away: the ball falls past the paddle until the
// lives run out, and the next mouse move shows the game-over window with
// the kills and the wave of that moment.
TEST_F(GoldenRun, APlayerClearsAWaveThenLosesEveryLifeAndPressesEnd)
{
    int ms = 0;
    while (wave() == "1" && ms < 10 * one_minute) {
        follow_the_ball();
        ++ms;
    }
    ASSERT_EQ(wave(), "2") << "no wave cleared in ten minutes";
    EXPECT_EQ(lives(), "6");
    EXPECT_EQ(kill(), "28");
    EXPECT_EQ(the_dead(), "0");
    for (int i = 0; i <= 27; ++i)
        EXPECT_TRUE(visible(alien(i))) << "Alien(" << i << ")";

    std::string kills_at_the_end;
    std::string wave_at_the_end;
    std::string lives_at_the_end;
    int const walked_away = ms;
    while (game().visible() && ms < walked_away + 10 * one_minute) {
        run("advance 100\n");
        ms += 100;
        kills_at_the_end = kill();
        wave_at_the_end = wave();
        lives_at_the_end = lives();
        run("mousemove 0 0 -5000 6600\n");
    }
    ASSERT_FALSE(game().visible()) << "the lives did not run out";
    ASSERT_NE(game_over(), nullptr);
    EXPECT_TRUE(game_over()->visible());
    EXPECT_EQ(game_over()->Kills.Caption.value(), kills_at_the_end);
    EXPECT_EQ(game_over()->Label4.Caption.value(), wave_at_the_end);
    EXPECT_GE(number(kills_at_the_end), 28);
    EXPECT_LT(number(lives_at_the_end), 0);

    auto const result = run("advance 500\nclick EXIT\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "{\"end\":\"end\",\"t\":" + std::to_string(ms + 500) + "}\n");
    EXPECT_FALSE(running());
}

// Ten minutes of play, with the ball sped up to the fastest and later slowed
// below its start speed, checking the game's invariants after every step.
TEST_F(GoldenRun, TenMinutesOfPlayKeepTheInvariants)
{
    for (int ms = 1; ms <= 10 * one_minute; ++ms) {
        int button = 0;
        if (ms == 2 * one_minute || ms == 2 * one_minute + 1)
            button = 1;
        if (ms >= 5 * one_minute && ms < 5 * one_minute + 3)
            button = 2;
        follow_the_ball(button);
        auto const broken = broken_invariant();
        ASSERT_EQ(broken, "") << "at t = " << ms;
        if (ms == 4 * one_minute) {
            ASSERT_EQ(interval(game().tmrLeft), 1);
        }
    }
    EXPECT_EQ(interval(game().tmrLeft), 16);
    EXPECT_GE(number(wave()), 10);
    EXPECT_TRUE(game().visible());
}

}
}
