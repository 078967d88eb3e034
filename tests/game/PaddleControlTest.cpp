#include "GameFixture.h"

#include <tuple>
#include <vector>

namespace game_test {
namespace {

class PaddleControl : public GameTest {
protected:
    void SetUp() override
    {
        freeze_ball();
        freeze_formation();
    }

    float paddle_left() { return game().Padle.Left.value(); }

    // Only Left ever moves.
    void expect_paddle_shape_kept()
    {
        EXPECT_EQ(game().Padle.Top.value(), 6480);
        EXPECT_EQ(game().Padle.Width, 1215);
        EXPECT_EQ(game().Padle.Height, 255);
    }

    std::vector<float> presses(int key_code, int count)
    {
        std::vector<float> lefts;
        for (int i = 0; i < count; ++i) {
            run("keydown " + std::to_string(key_code) + " 0\n");
            lefts.push_back(paddle_left());
        }
        return lefts;
    }
};

struct PointerCase {
    std::string name;
    float x;
    float left;
};

void PrintTo(PointerCase const& c, std::ostream* os) { *os << "X " << twips(c.x) << " -> " << twips(c.left); }

class MousePlacement : public PaddleControl, public ::testing::WithParamInterface<std::tuple<PointerCase, int>> { };

// The paddle's centre goes to the floor of X, unclamped, whatever buttons
// are held.
TEST_P(MousePlacement, ThePaddlesCentreGoesUnderTheFloorOfX)
{
    auto const& [c, button] = GetParam();
    run("mousemove " + std::to_string(button) + " 0 " + twips(c.x) + " 3000\n");
    EXPECT_EQ(paddle_left(), c.left);
    expect_paddle_shape_kept();
}

INSTANTIATE_TEST_SUITE_P(Pointer, MousePlacement,
    ::testing::Combine(::testing::Values(PointerCase { "X0", 0, -607.5f }, PointerCase { "X700_5", 700.5f, 92.5f },
                           PointerCase { "XMinus0_5", -0.5f, -608.5f }, PointerCase { "X12_7", 12.7f, -595.5f },
                           PointerCase { "X5000", 5000, 4392.5f }, PointerCase { "X20000", 20000, 19392.5f },
                           PointerCase { "XMinus3000_25", -3000.25f, -3608.5f }),
        ::testing::Values(0, 1, 2, 4)),
    [](::testing::TestParamInfo<std::tuple<PointerCase, int>> const& info) {
        return std::get<0>(info.param).name + "_Button" + std::to_string(std::get<1>(info.param));
    });

// The guard tests the paddle before its step, so the last step carries it
// past 0, and from there the key does nothing.
TEST_F(PaddleControl, NinePressesOfKeypad4FromTheStartStopAtMinus427_5)
{
    EXPECT_EQ(presses(100, 10),
        (std::vector<float> { 4432.5f, 3825, 3217.5f, 2610, 2002.5f, 1395, 787.5f, 180, -427.5f, -427.5f }));
    expect_paddle_shape_kept();
}

// The right guard is the window's outer width: the seventh step starts from
// 8685 (right edge 9900) and ends with the right edge at 10507.5.
TEST_F(PaddleControl, SevenPressesOfKeypad6FromTheStartStopAt9292_5)
{
    EXPECT_EQ(presses(102, 8), (std::vector<float> { 5647.5f, 6255, 6862.5f, 7470, 8077.5f, 8685, 9292.5f, 9292.5f }));
    expect_paddle_shape_kept();
}

struct GuardCase {
    std::string name;
    int key_code;
    float before;
    float after;
};

void PrintTo(GuardCase const& c, std::ostream* os)
{
    *os << "key " << c.key_code << ": " << twips(c.before) << " -> " << twips(c.after);
}

using KeyGuard = GameTestWithParam<GuardCase>;

TEST_P(KeyGuard, EachKeyStepsHalfAWidthOnlyInsideItsStrictGuard)
{
    auto const& c = GetParam();
    place_paddle(c.before);
    run("keydown " + std::to_string(c.key_code) + " 0\n");
    EXPECT_EQ(game().Padle.Left.value(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Guards, KeyGuard,
    ::testing::Values(GuardCase { "Keypad4_AtExactlyZero", 100, 0, 0 }, GuardCase { "Keypad4_AtHalfATwip", 100, 0.5f, -607 },
        GuardCase { "Keypad4_At300", 100, 300, -307.5f }, GuardCase { "Keypad4_Negative", 100, -307.5f, -307.5f },
        GuardCase { "Keypad6_RightEdgeExactlyOuterWidth", 102, 8790, 8790 },
        GuardCase { "Keypad6_RightEdgeHalfATwipInside", 102, 8789.5f, 9397 },
        GuardCase { "Keypad6_RightEdgePastOuterWidth", 102, 9000, 9000 }),
    CaseName {});

// Only key codes 100 and 102 do anything: not the arrow keys, not the main
// keyboard's 4 and 6, not the neighbouring keypad keys.
TEST_F(PaddleControl, OtherKeyCodesLeaveThePaddleWhereItIs)
{
    for (int const key_code : { 37, 39, 52, 54, 98, 99, 101, 103, 104, 0, -100, 356, 612 }) {
        run("keydown " + std::to_string(key_code) + " 0\n");
        EXPECT_EQ(paddle_left(), 5040) << "key code " << key_code;
    }
}

// Keys and the mouse write the same Left: whichever came last decides.
TEST_F(PaddleControl, TheNextMouseMovePutsThePaddleBackUnderThePointer)
{
    run("mousemove 0 0 3000 0\nkeydown 102 0\nkeydown 102 0\n");
    EXPECT_EQ(paddle_left(), 3607.5f);
    run("mousemove 0 0 3000 0\n");
    EXPECT_EQ(paddle_left(), 2392.5f);
}

}
}
