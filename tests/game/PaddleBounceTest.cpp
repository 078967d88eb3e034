#include "GameFixture.h"

namespace game_test {
namespace {

constexpr float paddle_left = 3000;

// The ball as the downward tick leaves it, against the paddle at Left 3000
// (Top 6480, Width 1215): caught when its Top lies strictly between 6230 and
// 6480 and its Left strictly between 2875 and 4215.
struct CatchCase {
    std::string name;
    float paddle_left;
    float ball_left;
    float ball_top;
    bool caught;
};

void PrintTo(CatchCase const& c, std::ostream* os)
{
    *os << "Padle " << twips(c.paddle_left) << " Left " << twips(c.ball_left) << " Top " << twips(c.ball_top)
        << (c.caught ? " caught" : " missed");
}

using PaddleCatch = GameTestWithParam<CatchCase>;

TEST_P(PaddleCatch, TheDownwardTickTurnsTheBallUpOnlyInsideTheBand)
{
    auto const& c = GetParam();
    hide_aliens();
    place_paddle(c.paddle_left);
    set_travel(Travel::Left);
    set_travel(Travel::Down);
    place_ball(c.ball_left, c.ball_top - 100);

    tick(Travel::Down);

    EXPECT_EQ(game().Ball.Top.value(), c.ball_top);
    EXPECT_EQ(game().Ball.Left.value(), c.ball_left);
    EXPECT_EQ(vertical_travel(), c.caught ? Travel::Up : Travel::Down);
    EXPECT_EQ(horizontal_travel(), Travel::Left);
    EXPECT_EQ(lives(), "5");
    EXPECT_EQ(kill(), "0");
}

INSTANTIATE_TEST_SUITE_P(Band, PaddleCatch,
    ::testing::Values(CatchCase { "Top6230", paddle_left, 3500, 6230, false },
        CatchCase { "Top6230_5", paddle_left, 3500, 6230.5f, true },
        CatchCase { "Top6300", paddle_left, 3500, 6300, true },
        CatchCase { "Top6479_5", paddle_left, 3500, 6479.5f, true },
        CatchCase { "TopEqualsPaddleTop", paddle_left, 3500, 6480, false },
        CatchCase { "CentreAtPaddleLeftEnd", paddle_left, 2875, 6300, false },
        CatchCase { "CentreHalfTwipOverLeftEnd", paddle_left, 2875.5f, 6300, true },
        CatchCase { "LeftEdgeHalfTwipInsideRightEnd", paddle_left, 4214.5f, 6300, true },
        CatchCase { "LeftEdgeAtPaddleRightEnd", paddle_left, 4215, 6300, false },
        CatchCase { "PaddlePartlyOutsideTheWindow", -500, -200, 6300, true }),
    CaseName {});

using PaddleBounce = GameTest;

// From the design start the ball falls onto the paddle's right half: the
// third downward tick, at 33 ms, takes it to Top 6300 and turns it.
TEST_F(PaddleBounce, TheDesignStartBallIsCaughtAtTop6300)
{
    freeze_formation();
    run("advance 32\n");
    EXPECT_EQ(game().Ball.Top.value(), 6200);
    EXPECT_EQ(vertical_travel(), Travel::Down);

    run("advance 1\n");
    EXPECT_EQ(game().Ball.Top.value(), 6300);
    EXPECT_EQ(vertical_travel(), Travel::Up);
    EXPECT_EQ(horizontal_travel(), Travel::Left);
    EXPECT_EQ(lives(), "5");
}

// Only the tick of tmrDown makes the paddle test: a ball moving sideways
// through the band keeps falling.
TEST_F(PaddleBounce, ASidewaysTickInTheBandDoesNotTurnTheBall)
{
    hide_aliens();
    place_paddle(paddle_left);
    set_travel(Travel::Down);
    for (auto const travel : { Travel::Left, Travel::Right }) {
        set_travel(travel);
        place_ball(3500, 6300);
        tick(travel);
        EXPECT_EQ(vertical_travel(), Travel::Down) << timer_name(travel);
        EXPECT_TRUE(enabled(game().tmrDown));
        EXPECT_FALSE(enabled(game().tmrUp));
    }
}

// After a bounce off the bottom edge the ball climbs straight through the
// paddle standing under it and goes on up.
TEST_F(PaddleBounce, ABallMovingUpPassesThroughThePaddle)
{
    freeze_formation();
    hide_aliens();
    place_paddle(4500);
    game().tmrLeft.Interval = 0;
    game().tmrRight.Interval = 0;
    place_ball(5000, 7500);

    run("advance 11\n");
    ASSERT_EQ(game().Ball.Top.value(), 7600);
    ASSERT_EQ(vertical_travel(), Travel::Up);
    ASSERT_EQ(lives(), "4");
    for (int step = 1; step <= 26; ++step) {
        run("advance 11\n");
        EXPECT_EQ(game().Ball.Top.value(), 7600.0f - 100 * step);
        EXPECT_EQ(vertical_travel(), Travel::Up) << "at Top " << game().Ball.Top.value();
    }
    EXPECT_EQ(lives(), "4");
}

// The catch turns the ball upward and the same tick's alien pass, finding an
// alien under the ball, turns it upward again: it stays moving up.
TEST_F(PaddleBounce, ACatchThenAnAlienHitLeavesTheBallMovingUp)
{
    hide_aliens();
    place_paddle(paddle_left);
    place_alien(4, 3500, 6300);
    set_travel(Travel::Down);
    place_ball(3500, 6200);

    tick(Travel::Down);

    EXPECT_FALSE(visible(alien(4)));
    EXPECT_EQ(vertical_travel(), Travel::Up);
    EXPECT_EQ(the_dead(), "1");
}

}
}
