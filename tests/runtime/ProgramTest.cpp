#include "TestWindow.h"

#include "CommandButton.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class ProgramTest : public testing::Test {
protected:
    TestProgram program;
    TestWindow window { program };
};

TEST_F(ProgramTest, ARunTimeErrorStopsTheHandlerWhereItFailsAndEndsTheProgram)
{
    int steps_done = 0;
    window.on_mouse_move_handler = [&](rt::Integer, rt::Integer, float, float) {
        ++steps_done;
        rt::number("not a number");
        ++steps_done;
    };
    program.start(window);
    window.user_mouse_move(0, 0, 1, 1);
    EXPECT_EQ(steps_done, 1);
    EXPECT_EQ(program.state(), rt::ProgramState::Failed);
    EXPECT_EQ(program.error_message(),
        "Run-time error in the mouse move over TestWindow: type mismatch: \"not a number\" is not a number.");
    window.user_mouse_move(0, 0, 1, 1);
    EXPECT_EQ(steps_done, 1) << "no handler runs after the program has ended";
}

TEST_F(ProgramTest, AnErrorInANestedResizeEndsTheProgramAndTheOuterHandlerDoesNotGoOn)
{
    int depth = 0;
    bool outer_went_on = false;
    window.on_resize_handler = [&] {
        ++depth;
        if (depth == 2)
            throw rt::RuntimeError("refused");
        window.Width = 12000;
        outer_went_on = true;
    };
    program.start(window);
    EXPECT_EQ(program.state(), rt::ProgramState::Failed);
    EXPECT_FALSE(outer_went_on);
    EXPECT_EQ(static_cast<double>(window.Width), 12000) << "what the handler did before failing stays done";
}

TEST_F(ProgramTest, EndStopsTheHandlerAtOnce)
{
    bool after_end = false;
    window.on_mouse_move_handler = [&](rt::Integer, rt::Integer, float, float) {
        rt::Program::End();
        after_end = true;
    };
    program.start(window);
    window.user_mouse_move(0, 0, 0, 0);
    EXPECT_FALSE(after_end);
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
    EXPECT_TRUE(program.error_message().empty());
}

TEST_F(ProgramTest, ShowLoadsTheWindowFirstWithItsLoadHandlerInside)
{
    std::vector<std::string> events;
    window.on_load_handler = [&] { events.push_back(window.visible() ? "load while shown" : "load"); };
    window.on_resize_handler = [&] { events.push_back("resize"); };
    program.start(window);
    window.Hide();
    window.Show();
    EXPECT_EQ(events, (std::vector<std::string> { "load", "resize" }))
        << "loaded once, and only the first show raises the resize event";
}

TEST_F(ProgramTest, AHiddenWindowReceivesNoInputButClosingAShownOneEndsTheProgram)
{
    int moves = 0;
    window.on_mouse_move_handler = [&](rt::Integer, rt::Integer, float, float) { ++moves; };
    program.start(window);
    window.Hide();
    window.user_mouse_move(1, 0, 5, 5);
    window.user_close();
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(program.running());
    window.Show();
    window.user_close();
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
}

}

namespace {

TEST_F(ProgramTest, WhileAScriptReplaysOnlyItsInputReachesTheGame)
{
    int moves = 0;
    window.on_mouse_move_handler = [&](rt::Integer, rt::Integer, float, float) { ++moves; };
    program.start(window);
    program.hold_player_input(true);
    window.user_mouse_move(0, 0, 1, 1);
    window.user_resize(20000, 20000);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(window.normal_width(), 9885 + rt::Window::frame_width) << "a held drag of the frame changes nothing";

    program.script_input([&] { window.user_mouse_move(0, 0, 1, 1); });
    EXPECT_EQ(moves, 1);
    window.user_mouse_move(0, 0, 1, 1);
    EXPECT_EQ(moves, 1) << "the script's turn is over";

    program.hold_player_input(false);
    window.user_mouse_move(0, 0, 1, 1);
    EXPECT_EQ(moves, 2) << "the player takes over";
}

TEST_F(ProgramTest, TheCloseControlEndsAReplay)
{
    program.start(window);
    program.hold_player_input(true);
    window.user_close();
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
}

// A clock may outlive the program it woke: once the program is gone, its
// wake-ups reach nobody and it has no deadline left.
TEST(ProgramAndClock, AClockOutlivingItsProgramWakesNothing)
{
    rt::VirtualClock clock;
    rt::HeadlessWindowSystem windows;
    {
        struct Started : rt::Program {
            using rt::Program::Program;
            using rt::Program::start;
        } program(windows, clock);
        TestWindow window(program);
        window.add_timer("timer", { true, 10 });
        program.start(window);
        clock.advance(10);
        ASSERT_EQ(window.ticks.size(), 1u);
    }
    EXPECT_EQ(clock.deadline(), std::nullopt);
    clock.advance(10);
    clock.leap(10);
}
}

namespace {

struct ClickCase {
    char const* button;
    bool window_shown;
    int clicks;
};

[[maybe_unused]] void PrintTo(ClickCase const& c, std::ostream* out)
{
    *out << c.button << (c.window_shown ? " on a shown window" : " on a hidden window") << ": " << c.clicks;
}

class ClickTest : public ProgramTest, public testing::WithParamInterface<ClickCase> { };

// A click enters the program with the window it is aimed at, and the window
// runs the handler of the button it names, while the window is shown.
TEST_P(ClickTest, RunsTheNamedButtonsHandlerOnAShownWindow)
{
    int exits = 0;
    int others = 0;
    rt::CommandButton const exit { window, "EXIT", {}, "END", [&] { ++exits; } };
    rt::CommandButton const other { window, "Other", {}, "Other", [&] { ++others; } };
    program.start(window);
    if (!GetParam().window_shown)
        window.Hide();
    program.input(window, rt::InputEvent::click(GetParam().button));
    EXPECT_EQ(exits, GetParam().clicks);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickTest,
    testing::Values(ClickCase { "EXIT", true, 1 }, ClickCase { "EXIT", false, 0 }, ClickCase { "Exit", true, 0 },
        ClickCase { "", true, 0 }));

}
