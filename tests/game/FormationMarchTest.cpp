#include "GameFixture.h"

#include <vector>

namespace game_test {
namespace {

constexpr float lift = 10005.0f / 2;
constexpr float drop = 495.0f / 2;

class FormationMarch : public GameTest {
protected:
    void SetUp() override { freeze_ball(); }

    bool marching_right() { return enabled(game().AliensLeft) && !enabled(game().AliensRight); }
    bool marching_left() { return enabled(game().AliensRight) && !enabled(game().AliensLeft); }

    // Every alien stands at its start place moved by (dx, dy).
    void expect_formation_at(float dx, float dy, std::string const& when)
    {
        for (int i = 0; i <= 27; ++i) {
            EXPECT_EQ(alien(i).Left.value(), start_left(i) + dx) << "Alien(" << i << ") " << when;
            EXPECT_EQ(alien(i).Top.value(), start_top(i) + dy) << "Alien(" << i << ") " << when;
        }
    }
};

// Aliens 5, 16 and 27 stand at 9060 before the step of the 16th tick; each
// of the three drops the whole formation by half an alien, and the tick
// still moves every alien to the right.
TEST_F(FormationMarch, TheFirstTurnComesInTheSixteenthTick)
{
    run("advance 3000\n");
    EXPECT_TRUE(marching_right());
    EXPECT_EQ(alien(5).Left.value(), 9060);
    expect_formation_at(1500, 0, "after 15 ticks");

    run("advance 200\n");
    EXPECT_TRUE(marching_left());
    expect_formation_at(1600, 742.5f, "after 16 ticks");
}

// From then on the formation turns every 16 ticks. The fourth turn, on the
// left side, drops alien 22 to 6210, and alien 23 lifts the formation by
// half the outer width in the same tick.
TEST_F(FormationMarch, ItTurnsEverySixteenTicksAndTheFourthTurnLiftsIt)
{
    std::vector<int> turn_ticks;
    bool right = marching_right();
    for (int tick = 1; tick <= 64; ++tick) {
        run("advance 200\n");
        ASSERT_NE(enabled(game().AliensLeft), enabled(game().AliensRight)) << "tick " << tick;
        if (marching_right() != right) {
            right = marching_right();
            turn_ticks.push_back(tick);
        }
        if (tick == 63)
            expect_formation_at(100, 3 * 742.5f, "before the fourth turn");
    }
    EXPECT_EQ(turn_ticks, (std::vector<int> { 16, 32, 48, 64 }));
    EXPECT_TRUE(marching_right());
    expect_formation_at(0, 4 * 742.5f - lift, "after the fourth turn");
    EXPECT_EQ(alien(0).Top.value(), -1672.5f);
    EXPECT_EQ(alien(27).Top.value(), 1207.5f);
}

struct LiftCase {
    std::string name;
    float top;
    bool alien_visible;
    bool lifts;
};

void PrintTo(LiftCase const& c, std::ostream* os)
{
    *os << "Top " << twips(c.top) << (c.alien_visible ? " living" : " hidden") << (c.lifts ? " lifts" : " stays");
}

using FormationLift = GameTestWithParam<LiftCase>;

// Alien 27 comes last in the tick, so every other alien has already taken
// its step when its Top is tested; the lift moves all 28, living or not.
TEST_P(FormationLift, AnAlienBelow6000LiftsTheWholeFormation)
{
    auto const& c = GetParam();
    alien(27).Top = c.top;
    alien(27).Visible = c.alien_visible ? rt::True : rt::False;

    run("tick AliensLeft\n");

    auto const shift = c.lifts ? -lift : 0.0f;
    EXPECT_EQ(alien(27).Top.value(), c.top + shift);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(alien(i).Top.value(), start_top(i) + shift) << "Alien(" << i << ")";
    EXPECT_EQ(alien(27).Left.value(), start_left(27) + 100);
    EXPECT_TRUE(enabled(game().AliensLeft));
}

INSTANTIATE_TEST_SUITE_P(LowLine, FormationLift,
    ::testing::Values(LiftCase { "Top6000_Living", 6000, true, false }, LiftCase { "Top6000_5_Living", 6000.5f, true, true },
        LiftCase { "Top6000_Hidden", 6000, false, false }, LiftCase { "Top6000_5_Hidden", 6000.5f, false, true }),
    CaseName {});

struct SideCase {
    std::string name;
    bool marching_right;
    int index;
    float left;
    bool alien_visible;
    bool turns;
};

void PrintTo(SideCase const& c, std::ostream* os)
{
    *os << (c.marching_right ? "right" : "left") << " Alien(" << c.index << ") Left " << twips(c.left)
        << (c.alien_visible ? " living" : " hidden") << (c.turns ? " turns" : " stays");
}

using FormationSide = GameTestWithParam<SideCase>;

// One alien tested against a side, every other alien hidden: the hidden ones
// still step and drop with the formation but never turn it.
TEST_P(FormationSide, OnlyALivingAlienPastTheSideTurnsTheFormation)
{
    auto const& c = GetParam();
    hide_aliens();
    alien(c.index).Left = c.left;
    alien(c.index).Visible = c.alien_visible ? rt::True : rt::False;
    set_march(c.marching_right ? March::Right : March::Left);

    run(c.marching_right ? "tick AliensLeft\n" : "tick AliensRight\n");

    auto const step = c.marching_right ? 100.0f : -100.0f;
    EXPECT_EQ(enabled(game().AliensLeft), c.marching_right != c.turns);
    EXPECT_EQ(enabled(game().AliensRight), c.marching_right == c.turns);
    EXPECT_EQ(alien(c.index).Left.value(), c.left + step);
    for (int i = 0; i <= 27; ++i) {
        EXPECT_EQ(alien(i).Top.value(), start_top(i) + (c.turns ? drop : 0)) << "Alien(" << i << ")";
        if (i != c.index) {
            EXPECT_EQ(alien(i).Left.value(), start_left(i) + step) << "Alien(" << i << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, FormationSide,
    ::testing::Values(SideCase { "Right_Left9015Stays", true, 5, 9015, true, false },
        SideCase { "Right_Left9015_5Turns", true, 5, 9015.5f, true, true },
        SideCase { "Right_HiddenPastTheSideStays", true, 5, 9500, false, false },
        SideCase { "Left_Left495Stays", false, 0, 495, true, false },
        SideCase { "Left_Left494_5Turns", false, 0, 494.5f, true, true },
        SideCase { "Left_HiddenPastTheSideStays", false, 0, 100, false, false }),
    CaseName {});

// With no living alien nothing turns the formation: it marches on out of
// the window at 100 twips a tick.
TEST_F(FormationMarch, WithNoVisibleAlienItMarchesStraightOffTheWindow)
{
    hide_aliens();
    run("advance 20000\n");
    EXPECT_TRUE(marching_right());
    expect_formation_at(10000, 0, "after 100 ticks");
}

}
}
