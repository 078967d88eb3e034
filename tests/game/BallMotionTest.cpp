#include "GameFixture.h"

#include <cmath>
#include <set>

namespace game_test {
namespace {

using BallMotion = GameTest;

// Left alone from the design start, with no alien to meet and the paddle
// out of the way, the ball turns only at these four points, whatever lap it
// is on, and each pass of the bottom edge costs exactly one life.
TEST_F(BallMotion, FromTheDesignStartTheBallTurnsOnlyAtTheFourTurnPoints)
{
    freeze_formation();
    hide_aliens();
    paddle_out_of_play();

    std::set<std::string> turns_seen;
    auto horizontal = horizontal_travel();
    auto vertical = vertical_travel();
    int expected_lives = 5;
    for (int ms = 1; ms <= 20000; ++ms) {
        run("advance 1\n");
        auto const left = game().Ball.Left.value();
        auto const top = game().Ball.Top.value();
        if (horizontal_travel() != horizontal) {
            horizontal = horizontal_travel();
            turns_seen.insert(horizontal == Travel::Right ? "right" : "left");
            ASSERT_EQ(left, horizontal == Travel::Right ? -40.0f : 9960.0f) << "at t = " << ms;
        }
        if (vertical_travel() != vertical) {
            vertical = vertical_travel();
            turns_seen.insert(vertical == Travel::Down ? "down" : "up");
            ASSERT_EQ(top, vertical == Travel::Down ? -100.0f : 7600.0f) << "at t = " << ms;
            if (vertical == Travel::Up)
                --expected_lives;
        }
        ASSERT_EQ(lives(), std::to_string(expected_lives)) << "at t = " << ms;
    }
    EXPECT_EQ(turns_seen, (std::set<std::string> { "down", "left", "right", "up" }));
    // No mouse has moved, so lives below zero have not ended the game.
    EXPECT_LT(expected_lives, -1);
    EXPECT_TRUE(game().visible());
}

struct WallCase {
    std::string name;
    Travel travel;
    float before;
    float after;
    bool turns;
};

void PrintTo(WallCase const& c, std::ostream* os)
{
    *os << timer_name(c.travel) << ' ' << twips(c.before) << " -> " << twips(c.after) << (c.turns ? " turns" : " stays");
}

using WallTurn = GameTestWithParam<WallCase>;

// One tick against a wall. The left and top walls test the leading edge
// against 0, the right wall the centre against the outer width 10005 and
// the bottom edge the lower edge against the outer height 7845, all
// strictly.
TEST_P(WallTurn, OneTickTurnsTheBallOnlyPastTheWall)
{
    auto const& c = GetParam();
    hide_aliens();
    paddle_out_of_play();
    set_travel(c.travel);
    auto const other = travel_across(c.travel);
    if (is_horizontal(c.travel))
        place_ball(c.before, 3000);
    else
        place_ball(5000, c.before);

    tick(c.travel);

    auto const& ball = game().Ball;
    EXPECT_EQ(is_horizontal(c.travel) ? ball.Left.value() : ball.Top.value(), c.after);
    EXPECT_EQ(is_horizontal(c.travel) ? ball.Top.value() : ball.Left.value(), is_horizontal(c.travel) ? 3000.0f : 5000.0f);
    auto const now = travel_along(c.travel);
    EXPECT_EQ(now != c.travel, c.turns);
    EXPECT_EQ(travel_across(c.travel), other);
    EXPECT_EQ(lives(), c.travel == Travel::Down && c.turns ? "4" : "5");
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTurn,
    ::testing::Values(
        WallCase { "Left_TurnPointMinus40", Travel::Left, 60, -40, true },
        WallCase { "Left_ExactlyZeroStays", Travel::Left, 100, 0, false },
        WallCase { "Left_FromZeroTurns", Travel::Left, 0, -100, true },
        WallCase { "Left_HalfTwipInsideStays", Travel::Left, 100.5f, 0.5f, false },
        WallCase { "Left_HalfTwipPastTurns", Travel::Left, 99.5f, -0.5f, true },
        WallCase { "Right_TurnPoint9960", Travel::Right, 9860, 9960, true },
        WallCase { "Right_Centre9985Stays", Travel::Right, 9760, 9860, false },
        WallCase { "Right_CentreExactlyOuterWidthStays", Travel::Right, 9780, 9880, false },
        WallCase { "Right_CentreHalfTwipPastTurns", Travel::Right, 9780.5f, 9880.5f, true },
        WallCase { "Up_TurnPointMinus100", Travel::Up, 0, -100, true },
        WallCase { "Up_ExactlyZeroStays", Travel::Up, 100, 0, false },
        WallCase { "Up_HalfTwipPastTurns", Travel::Up, 99.5f, -0.5f, true },
        WallCase { "Down_LostLifeAt7600", Travel::Down, 7500, 7600, true },
        WallCase { "Down_LowerEdge7750Stays", Travel::Down, 7400, 7500, false },
        WallCase { "Down_LowerEdgeExactlyOuterHeightStays", Travel::Down, 7495, 7595, false },
        WallCase { "Down_LowerEdgeHalfTwipPastTurns", Travel::Down, 7495.5f, 7595.5f, true }),
    CaseName {});

// The counter is read as a number and written back as plain decimal text,
// and the tick never ends the game, however low it goes.
TEST_F(BallMotion, EachLostLifeCountsDownByOneAsText)
{
    hide_aliens();
    paddle_out_of_play();
    for (auto const& [before, after] : { std::pair { "5", "4" }, { "1", "0" }, { "0", "-1" }, { "-1", "-2" }, { "10", "9" } }) {
        game().Lives.Caption = before;
        set_travel(Travel::Down);
        place_ball(5000, 7500);
        tick(Travel::Down);
        EXPECT_EQ(lives(), after) << "from " << before;
        EXPECT_EQ(vertical_travel(), Travel::Up);
    }
    EXPECT_TRUE(running());
    EXPECT_TRUE(game().visible());
}

struct WallThenAlienCase {
    std::string name;
    Travel travel;
    float ball_left;
    float ball_top;
    float alien_left;
    float alien_top;
};

void PrintTo(WallThenAlienCase const& c, std::ostream* os)
{
    *os << timer_name(c.travel) << " Ball " << twips(c.ball_left) << ' ' << twips(c.ball_top) << " Alien "
        << twips(c.alien_left) << ' ' << twips(c.alien_top);
}

using WallThenAlien = GameTestWithParam<WallThenAlienCase>;

// The wall turns the ball and the same tick's alien pass still runs and
// turns it the same way again: a set, not a toggle, so it leaves the wall.
TEST_P(WallThenAlien, ATurnAtTheWallThenAHitLeavesTheBallMovingAway)
{
    auto const& c = GetParam();
    hide_aliens();
    paddle_out_of_play();
    set_travel(c.travel);
    place_ball(c.ball_left, c.ball_top);
    place_alien(7, c.alien_left, c.alien_top);

    tick(c.travel);

    auto const now = travel_along(c.travel);
    EXPECT_NE(now, c.travel);
    EXPECT_FALSE(visible(alien(7)));
    EXPECT_EQ(the_dead(), "1");
    EXPECT_EQ(kill(), "1");
    EXPECT_EQ(lives(), c.travel == Travel::Down ? "4" : "5");
}

INSTANTIATE_TEST_SUITE_P(Walls, WallThenAlien,
    ::testing::Values(WallThenAlienCase { "Left", Travel::Left, 60, 3000, -400, 3000 },
        WallThenAlienCase { "Right", Travel::Right, 9860, 3000, 9900, 3000 },
        WallThenAlienCase { "Up", Travel::Up, 5000, 0, 5000, -300 },
        // Past the bottom edge: the life is lost and the alien pass still runs.
        WallThenAlienCase { "Down", Travel::Down, 5000, 7500, 5000, 7600 }),
    CaseName {});

// The paddle test follows the lost life in the same tick; with the paddle
// lowered to meet the ball there, it turns the ball upward a second time.
TEST_F(BallMotion, AfterALostLifeThePaddleTestStillRunsAndTurnsUpOnlyOnce)
{
    hide_aliens();
    game().Padle.Top = 7700;
    place_paddle(4500);
    set_travel(Travel::Down);
    place_ball(5000, 7500);

    tick(Travel::Down);

    EXPECT_EQ(vertical_travel(), Travel::Up);
    EXPECT_FALSE(enabled(game().tmrDown));
    EXPECT_EQ(lives(), "4");
}

}
}
