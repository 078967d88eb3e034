#include "GameFixture.h"

#include <tuple>

namespace game_test {
namespace {

// One input with a given shift state, and what it must leave, which is what
// it leaves with no shift key held.
struct ShiftCase {
    std::string name;
    float paddle_left_before;
    std::string event; // the driver's line, with SHIFT where the state goes
    float paddle_left_after;
    std::int64_t interval_after;
};

void PrintTo(ShiftCase const& c, std::ostream* os) { *os << c.event; }

std::string with_shift(std::string line, int shift)
{
    return line.replace(line.find("SHIFT"), 5, std::to_string(shift)) + "\n";
}

// No time passes: the ball and the formation stand still.
class ShiftState : public GameTest, public ::testing::WithParamInterface<std::tuple<ShiftCase, int>> { };

// Shift, Ctrl and Alt, alone and together, change nothing the mouse and the
// keypad do: not the paddle's step, not its place under the pointer, not
// the ball's speed.
TEST_P(ShiftState, MakesNoDifference)
{
    auto const& [c, shift] = GetParam();
    place_paddle(c.paddle_left_before);
    run(with_shift(c.event, shift));
    EXPECT_EQ(game().Padle.Left.value(), c.paddle_left_after);
    for (auto const* timer : ball_timers())
        EXPECT_EQ(interval(*timer), c.interval_after) << timer->name();
}

INSTANTIATE_TEST_SUITE_P(Inputs, ShiftState,
    ::testing::Combine(::testing::Values(ShiftCase { "Keypad4", 3000, "keydown 100 SHIFT", 2392.5f, 11 },
                           ShiftCase { "Keypad6", 3000, "keydown 102 SHIFT", 3607.5f, 11 },
                           ShiftCase { "MouseMove", 3000, "mousemove 0 SHIFT 1000 0", 392.5f, 11 },
                           ShiftCase { "LeftButton", 3000, "mousemove 1 SHIFT 3000 3000", 2392.5f, 6 },
                           ShiftCase { "RightButton", 3000, "mousemove 2 SHIFT 3000 3000", 2392.5f, 16 }),
        ::testing::Values(0, 1, 2, 4, 7)),
    [](::testing::TestParamInfo<std::tuple<ShiftCase, int>> const& info) {
        return std::get<0>(info.param).name + "_Shift" + std::to_string(std::get<1>(info.param));
    });

}
}
