#include "GameFixture.h"

#include <array>

namespace game_test {
namespace {

using Intervals = std::array<std::int64_t, 4>;

class BallSpeed : public GameTest {
protected:
    void SetUp() override { freeze_formation(); }

    // tmrLeft, tmrRight, tmrUp, tmrDown.
    Intervals intervals()
    {
        return { interval(game().tmrLeft), interval(game().tmrRight), interval(game().tmrUp), interval(game().tmrDown) };
    }

    void set_intervals(Intervals const& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            ball_timers()[i]->Interval = values[i];
    }

    void move_with(int button, int shift = 0)
    {
        run("mousemove " + std::to_string(button) + " " + std::to_string(shift) + " 3000 3000\n");
    }
};

// The interval is tested before the step, so 6 is the lowest it steps from.
TEST_F(BallSpeed, TheLeftButtonTakesAllFourFrom11To6To1AndNoLower)
{
    for (std::int64_t const expected : { 6, 1, 1, 1 }) {
        move_with(1);
        EXPECT_EQ(intervals(), (Intervals { expected, expected, expected, expected }));
    }
}

TEST_F(BallSpeed, TheRightButtonSlowsAllFourByFiveEachMove)
{
    set_intervals({ 1, 1, 1, 1 });
    for (std::int64_t const expected : { 6, 11, 16 }) {
        move_with(2);
        EXPECT_EQ(intervals(), (Intervals { expected, expected, expected, expected }));
    }
}

// Only the left button alone or the right button alone counts.
TEST_F(BallSpeed, OtherButtonStatesChangeNothing)
{
    for (int const button : { 0, 3, 4, 5, 6, 7, -1 }) {
        move_with(button);
        EXPECT_EQ(intervals(), (Intervals { 11, 11, 11, 11 })) << "button " << button;
    }
}

struct OnlyLeftCase {
    std::string name;
    Intervals before;
    Intervals after;
};

void PrintTo(OnlyLeftCase const& c, std::ostream* os)
{
    auto const print = [os](Intervals const& values) {
        for (auto const value : values)
            *os << ' ' << value;
    };
    *os << "intervals";
    print(c.before);
    *os << " ->";
    print(c.after);
}

class SpeedUpTest : public BallSpeed, public ::testing::WithParamInterface<OnlyLeftCase> { };

// Only tmrLeft's interval is tested, once; each timer then steps from its own
// interval.
TEST_P(SpeedUpTest, OnlyTmrLeftsIntervalDecides)
{
    auto const& c = GetParam();
    set_intervals(c.before);
    move_with(1);
    EXPECT_EQ(intervals(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Intervals, SpeedUpTest,
    ::testing::Values(OnlyLeftCase { "TmrLeftAt1", { 1, 11, 11, 11 }, { 1, 11, 11, 11 } },
        OnlyLeftCase { "OthersAt1", { 11, 1, 1, 1 }, { 6, -4, -4, -4 } }),
    CaseName {});

// An overflowing sum is a run-time error in place of the write: tmrLeft and
// tmrRight have been slowed, tmrUp fails, tmrDown is never reached, and the
// game-over test after it does not run. The paddle was placed before.
TEST_F(BallSpeed, AnOverflowingIntervalEndsTheProgramLeavingTheEarlierStepsDone)
{
    set_intervals({ 11, 11, 2147483647, 11 });
    game().Lives.Caption = "-1";

    auto const result = run("mousemove 2 0 3000 3000\nadvance 100\n");

    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.starts_with("{\"end\":\"error\",\"t\":0,\"message\":\"")) << result.out;
    EXPECT_FALSE(running());
    EXPECT_EQ(intervals(), (Intervals { 16, 16, 2147483647, 11 }));
    EXPECT_EQ(game().Padle.Left.value(), 2392.5f);
    EXPECT_EQ(game_over(), nullptr);
    EXPECT_TRUE(game().visible());
    EXPECT_EQ(kill(), "0");
    EXPECT_EQ(sim().project().now(), 0);
}

}
}
