#include "GameFixture.h"

namespace game_test {
namespace {

// Every sum that a geometry test compares is rounded to single precision
// first. Each case puts one sum just past the compared bound in exact
// arithmetic, by the smallest step a position can take below 8192 (or
// 4096), so that single precision rounds it back onto the bound (ties go to
// the even neighbour) and the strict test fails. The control case is one
// step further, where the sum is representable and the test holds.
struct RoundingCase {
    std::string name;
    Travel travel;
    float ball_left; // after the tick's move
    float ball_top;
    bool against_paddle;
    float target_left;
    float target_top;
    bool hit;
};

void PrintTo(RoundingCase const& c, std::ostream* os)
{
    *os << timer_name(c.travel) << " Ball " << twips(c.ball_left) << ' ' << twips(c.ball_top);
    if (c.against_paddle)
        *os << " Padle " << twips(c.target_left);
    else
        *os << " Alien " << twips(c.target_left) << ' ' << twips(c.target_top);
    *os << (c.hit ? " hit" : " miss");
}

using SinglePrecision = GameTestWithParam<RoundingCase>;

TEST_P(SinglePrecision, ASumIsRoundedToSingleBeforeItIsCompared)
{
    auto const& c = GetParam();
    hide_aliens();
    set_travel(c.travel);
    place_ball(before_tick(c.travel, { c.ball_left, c.ball_top }));
    if (c.against_paddle)
        place_paddle(c.target_left);
    else {
        paddle_out_of_play();
        place_alien(0, c.target_left, c.target_top);
    }

    tick(c.travel);

    ASSERT_EQ(game().Ball.Left.value(), c.ball_left);
    ASSERT_EQ(game().Ball.Top.value(), c.ball_top);
    auto const now = travel_along(c.travel);
    EXPECT_EQ(now != c.travel, c.hit);
    if (!c.against_paddle) {
        EXPECT_EQ(visible(alien(0)), !c.hit);
        EXPECT_EQ(kill(), c.hit ? "1" : "0");
    }
}

constexpr float just_past_8067 = 8067.00048828125f; // + 125 = 8192 + 2^-11, a tie
constexpr float step_past_8067 = 8067.0009765625f;
constexpr float just_past_7697 = 7697.00048828125f; // + 495 = 8192 + 2^-11, a tie
constexpr float step_past_7697 = 7697.0009765625f;
constexpr float just_past_3846 = 3846.000244140625f; // + 250 = 4096 + 2^-12, a tie
constexpr float step_past_3846 = 3846.00048828125f;

INSTANTIATE_TEST_SUITE_P(Sums, SinglePrecision,
    ::testing::Values(
        // B.Left + B.Width / 2 > P.Left
        RoundingCase { "PaddleCentreRoundsOntoLeftEnd", Travel::Down, just_past_8067, 6300, true, 8192, 0, false },
        RoundingCase { "PaddleCentreOneStepPastLeftEnd", Travel::Down, step_past_8067, 6300, true, 8192, 0, true },
        // B.Left + B.Width / 2 > A.Left
        RoundingCase { "RightBandCentreRoundsOntoAlienLeft", Travel::Right, just_past_8067, 3000, false, 8192, 3000, false },
        RoundingCase { "RightBandCentreOneStepPast", Travel::Right, step_past_8067, 3000, false, 8192, 3000, true },
        // A.Left + A.Width > B.Left
        RoundingCase { "LeftBandAlienRightEdgeRoundsOntoBall", Travel::Left, 8192, 3000, false, just_past_7697, 3000, false },
        RoundingCase { "LeftBandAlienRightEdgeOneStepPast", Travel::Left, 8192, 3000, false, step_past_7697, 3000, true },
        // A.Top + A.Width > B.Top
        RoundingCase { "UpBandAlienLowerEdgeRoundsOntoBall", Travel::Up, 5000, 8192, false, 5000, just_past_7697, false },
        RoundingCase { "UpBandAlienLowerEdgeOneStepPast", Travel::Up, 5000, 8192, false, 5000, step_past_7697, true },
        // B.Top + B.Height > A.Top
        RoundingCase { "DownBandLowerEdgeRoundsOntoAlienTop", Travel::Down, 5000, just_past_3846, false, 5000, 4096, false },
        RoundingCase { "DownBandLowerEdgeOneStepPast", Travel::Down, 5000, step_past_3846, false, 5000, 4096, true }),
    CaseName {});

}
}
