#include "GameFixture.h"

#include <tuple>
#include <vector>

namespace game_test {
namespace {

constexpr float alien_left = 4000;
constexpr float alien_top = 3000;
constexpr int target = 13;

// The ball's offset from the alien after the tick's move, B.Left - A.Left
// and B.Top - A.Top, with the design sizes (alien 495, ball 250).
struct BandCase {
    std::string name;
    Travel travel;
    float dx;
    float dy;
    bool hit;
};

void PrintTo(BandCase const& c, std::ostream* os)
{
    *os << timer_name(c.travel) << " dx " << twips(c.dx) << " dy " << twips(c.dy) << (c.hit ? " hit" : " miss");
}

// Each band is open at both ends; every boundary is tested on it and half a
// twip inside it. The bands are deliberately not mirror images.
std::vector<BandCase> const band_cases {
    // Moving left: Left offset 245..495, Top offset -125..495.
    { "Left_LeftOffset245", Travel::Left, 245, 0, false },
    { "Left_LeftOffset245_5", Travel::Left, 245.5f, 0, true },
    { "Left_LeftOffset494_5", Travel::Left, 494.5f, 0, true },
    { "Left_LeftOffset495", Travel::Left, 495, 0, false },
    { "Left_TopOffsetMinus125", Travel::Left, 300, -125, false },
    { "Left_TopOffsetMinus124_5", Travel::Left, 300, -124.5f, true },
    { "Left_TopOffset494_5", Travel::Left, 300, 494.5f, true },
    { "Left_TopOffset495", Travel::Left, 300, 495, false },
    // Moving right: Left offset -125..250, Top offset -125..495.
    { "Right_LeftOffsetMinus125", Travel::Right, -125, 0, false },
    { "Right_LeftOffsetMinus124_5", Travel::Right, -124.5f, 0, true },
    { "Right_LeftOffset249_5", Travel::Right, 249.5f, 0, true },
    { "Right_LeftOffset250", Travel::Right, 250, 0, false },
    { "Right_TopOffsetMinus125", Travel::Right, 0, -125, false },
    { "Right_TopOffsetMinus124_5", Travel::Right, 0, -124.5f, true },
    { "Right_TopOffset494_5", Travel::Right, 0, 494.5f, true },
    { "Right_TopOffset495", Travel::Right, 0, 495, false },
    // Moving up: Top offset -5..495, Left offset -125..495.
    { "Up_TopOffsetMinus5", Travel::Up, 0, -5, false },
    { "Up_TopOffsetMinus4", Travel::Up, 0, -4, true },
    { "Up_TopOffset494_5", Travel::Up, 0, 494.5f, true },
    { "Up_TopOffset495", Travel::Up, 0, 495, false },
    { "Up_LeftOffsetMinus125", Travel::Up, -125, 0, false },
    { "Up_LeftOffsetMinus124_5", Travel::Up, -124.5f, 0, true },
    { "Up_LeftOffset494_5", Travel::Up, 494.5f, 0, true },
    { "Up_LeftOffset495", Travel::Up, 495, 0, false },
    // Moving down: Top offset -250..250, Left offset -125..495.
    { "Down_TopOffsetMinus250", Travel::Down, 0, -250, false },
    { "Down_TopOffsetMinus249_5", Travel::Down, 0, -249.5f, true },
    { "Down_TopOffset249_5", Travel::Down, 0, 249.5f, true },
    { "Down_TopOffset250", Travel::Down, 0, 250, false },
    { "Down_LeftOffsetMinus125", Travel::Down, -125, 0, false },
    { "Down_LeftOffsetMinus124_5", Travel::Down, -124.5f, 0, true },
    { "Down_LeftOffset494_5", Travel::Down, 494.5f, 0, true },
    { "Down_LeftOffset495", Travel::Down, 495, 0, false },
};

enum class AlienState { Living, Hidden };

void PrintTo(AlienState state, std::ostream* os) { *os << (state == AlienState::Living ? "Living" : "Hidden"); }

using BandParam = std::tuple<BandCase, AlienState>;

class AlienBand : public GameTest, public ::testing::WithParamInterface<BandParam> {
protected:
    // One alien alone on the field at (4000, 3000), the ball coming at it
    // from the travel's side, the paddle far away.
    void SetUp() override
    {
        hide_aliens();
        paddle_out_of_play();
    }
};

TEST_P(AlienBand, OnlyALivingAlienInsideTheOpenBandIsHit)
{
    auto const& [c, state] = GetParam();
    place_alien(target, alien_left, alien_top);
    if (state == AlienState::Hidden)
        alien(target).Visible = rt::False;
    set_travel(c.travel);
    auto const other = travel_across(c.travel);
    place_ball(before_tick(c.travel, { alien_left + c.dx, alien_top + c.dy }));

    tick(c.travel);

    bool const hit = c.hit && state == AlienState::Living;
    EXPECT_EQ(visible(alien(target)), state == AlienState::Living && !hit);
    EXPECT_EQ(alien(target).Top.value(), hit ? alien_top - 3000 : alien_top);
    EXPECT_EQ(alien(target).Left.value(), alien_left);
    auto const now = travel_along(c.travel);
    EXPECT_EQ(now, hit ? reversed(c.travel) : c.travel);
    EXPECT_EQ(travel_across(c.travel), other);
    EXPECT_EQ(the_dead(), hit ? "1" : "0");
    EXPECT_EQ(kill(), hit ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Bands, AlienBand,
    ::testing::Combine(::testing::ValuesIn(band_cases), ::testing::Values(AlienState::Living, AlienState::Hidden)),
    [](::testing::TestParamInfo<BandParam> const& info) {
        return std::get<0>(info.param).name + (std::get<1>(info.param) == AlienState::Living ? "_Living" : "_Hidden");
    });

using AlienHit = GameTest;

// The design formation as it stands at start: the ball moving left meets
// Alien(13) at 3240/1800 from its right side.
TEST_F(AlienHit, TheBallMovingLeftDestroysAlien13AndTurnsRight)
{
    place_ball(3700, 1900);
    tick(Travel::Left);

    EXPECT_EQ(game().Ball.Left.value(), 3600);
    EXPECT_FALSE(visible(alien(13)));
    EXPECT_EQ(alien(13).Top.value(), -1200);
    EXPECT_EQ(alien(13).Left.value(), 3240);
    EXPECT_TRUE(enabled(game().tmrRight));
    EXPECT_FALSE(enabled(game().tmrLeft));
    EXPECT_EQ(vertical_travel(), Travel::Down);
    EXPECT_EQ(the_dead(), "1");
    EXPECT_EQ(kill(), "1");
    for (int i = 0; i <= 27; ++i) {
        if (i == 13)
            continue;
        EXPECT_TRUE(visible(alien(i))) << i;
        EXPECT_EQ(alien(i).Top.value(), Form1::alien_start[i].top) << i;
    }
}

// 3485 is exactly A.Left + A.Width - B.Width: on the band's edge, not in it.
TEST_F(AlienHit, TheBallOnTheBandsEdgeMissesAlien13)
{
    place_ball(3585, 1900);
    tick(Travel::Left);

    EXPECT_EQ(game().Ball.Left.value(), 3485);
    EXPECT_TRUE(visible(alien(13)));
    EXPECT_EQ(horizontal_travel(), Travel::Left);
    EXPECT_EQ(the_dead(), "0");
    EXPECT_EQ(kill(), "0");
}

struct CentralHit {
    std::string name;
    Travel travel;
    float dx;
    float dy;
};

void PrintTo(CentralHit const& c, std::ostream* os)
{
    *os << timer_name(c.travel) << " dx " << twips(c.dx) << " dy " << twips(c.dy);
}

using TwoAliens = GameTestWithParam<CentralHit>;

// Both aliens in the band are destroyed in index order; the two turns set
// the pair the same way, so the ball turns once.
TEST_P(TwoAliens, BothAreDestroyedAndTheBallTurnsOnce)
{
    auto const& c = GetParam();
    hide_aliens();
    paddle_out_of_play();
    place_alien(3, alien_left, alien_top);
    place_alien(20, alien_left, alien_top);
    set_travel(c.travel);
    place_ball(before_tick(c.travel, { alien_left + c.dx, alien_top + c.dy }));

    tick(c.travel);

    EXPECT_FALSE(visible(alien(3)));
    EXPECT_FALSE(visible(alien(20)));
    EXPECT_EQ(alien(3).Top.value(), 0);
    EXPECT_EQ(alien(20).Top.value(), 0);
    EXPECT_EQ(travel_along(c.travel), reversed(c.travel));
    EXPECT_EQ(the_dead(), "2");
    EXPECT_EQ(kill(), "2");
}

INSTANTIATE_TEST_SUITE_P(Directions, TwoAliens,
    ::testing::Values(CentralHit { "Left", Travel::Left, 300, 100 }, CentralHit { "Right", Travel::Right, 100, 100 },
        CentralHit { "Up", Travel::Up, 100, 300 }, CentralHit { "Down", Travel::Down, 100, 0 }),
    CaseName {});

// The counters are plain decimal text, read and written as numbers.
TEST_F(AlienHit, CountersGoFromNineToTen)
{
    game().Kill.Caption = "9";
    game().TheDead.Caption = "19";
    place_ball(3700, 1900);
    tick(Travel::Left);

    EXPECT_EQ(kill(), "10");
    EXPECT_EQ(the_dead(), "20");
}

}
}
