/*
 * Drives a TestProgram and its TestWindow through start, input and the program's ways of stopping.
 * A run-time error or End inside a handler stops it at once, a hidden window gets no input, and
 * the player-input mode decides whether the player's input or a script's reaches the game. Each
 * test starts the program with its window before sending input, since start is what loads and
 * shows the window. Clicks carry the button itself, and a shown window runs the handler only of a
 * button of its own.
 */
#include "TestWindow.h"

#include "CommandButton.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The program comes first because the window is built from it; members are destroyed in reverse,
// so the window goes before the program.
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
        // rt::number throws on text that is not a number; the program ends the handler there, so
        // the second increment never runs.
        rt::number("not a number");
        ++steps_done;
    };
    program.start(window);
    program.input(window, rt::InputEvent::mouse_move(0, 0, 1, 1));
    EXPECT_EQ(steps_done, 1);
    EXPECT_EQ(program.state(), rt::ProgramState::Failed);
    EXPECT_EQ(program.error_message(),
        "Run-time error in the mouse move over TestWindow: type mismatch: \"not a number\" is not a number.");
    // Input after a failure is dropped, so the count stays at 1.
    program.input(window, rt::InputEvent::mouse_move(0, 0, 1, 1));
    EXPECT_EQ(steps_done, 1) << "no handler runs after the program has ended";
}

TEST_F(ProgramTest, AnErrorInANestedResizeEndsTheProgramAndTheOuterHandlerDoesNotGoOn)
{
    int depth = 0;
    bool outer_went_on = false;
    // start shows the window, which raises this handler; its write of 12000 changes Width and
    // raises the handler again inside the write, and that second run, at depth 2, throws.
    window.on_resize_handler = [&] {
        ++depth;
        if (depth == 2)
            throw rt::RuntimeError("refused");
        window.Width = 12000;
        outer_went_on = true;
    };
    program.start(window);
    // The error passes up through the outer run's write, so outer_went_on stays false, while the
    // Width stored by that write remains.
    EXPECT_EQ(program.state(), rt::ProgramState::Failed);
    EXPECT_FALSE(outer_went_on);
    EXPECT_EQ(static_cast<double>(window.Width), 12000) << "what the handler did before failing stays done";
}

TEST_F(ProgramTest, EndStopsTheHandlerAtOnce)
{
    bool after_end = false;
    window.on_mouse_move_handler = [&](rt::Integer, rt::Integer, float, float) {
        // End leaves the handler at once, as an error does, but the state becomes Ended and no
        // message is kept.
        rt::Program::End();
        after_end = true;
    };
    program.start(window);
    program.input(window, rt::InputEvent::mouse_move(0, 0, 0, 0));
    EXPECT_FALSE(after_end);
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
    EXPECT_TRUE(program.error_message().empty());
}

TEST_F(ProgramTest, ShowLoadsTheWindowFirstWithItsLoadHandlerInside)
{
    std::vector<std::string> events;
    // visible() tells whether load ran before the window was shown; the expected events show that
    // it did.
    window.on_load_handler = [&] { events.push_back(window.visible() ? "load while shown" : "load"); };
    window.on_resize_handler = [&] { events.push_back("resize"); };
    program.start(window);
    // Hiding and showing again must raise neither load nor a second resize.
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
    // Both events reach a hidden window and are dropped, so the Close leaves the program running.
    program.input(window, rt::InputEvent::mouse_move(1, 0, 5, 5));
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(program.running());
    window.Show();
    // Once the window is shown, Close ends the program without an error.
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
}

}

namespace {

TEST_F(ProgramTest, WhileAScriptReplaysOnlyItsInputReachesTheGame)
{
    int moves = 0;
    window.on_mouse_move_handler = [&](rt::Integer, rt::Integer, float, float) { ++moves; };
    program.start(window);
    // Held drops the player's input: neither the move nor the resize reaches the window.
    program.set_player_input(rt::PlayerInputMode::Held);
    program.input(window, rt::InputEvent::mouse_move(0, 0, 1, 1));
    program.input(window, rt::InputEvent::resize(20000, 20000));
    EXPECT_EQ(moves, 0);
    // 9885 is the default design width, so the 20000 drag left the normal size as start made it.
    EXPECT_EQ(window.normal_width(), 9885 + rt::Window::frame_width) << "a held drag of the frame changes nothing";

    // Input sent inside script_input passes even while the player's is held; once it returns, the
    // hold applies again.
    program.script_input([&] { program.input(window, rt::InputEvent::mouse_move(0, 0, 1, 1)); });
    EXPECT_EQ(moves, 1);
    program.input(window, rt::InputEvent::mouse_move(0, 0, 1, 1));
    EXPECT_EQ(moves, 1) << "the script's turn is over";

    // Passes hands input back to the player.
    program.set_player_input(rt::PlayerInputMode::Passes);
    program.input(window, rt::InputEvent::mouse_move(0, 0, 1, 1));
    EXPECT_EQ(moves, 2) << "the player takes over";
}

TEST_F(ProgramTest, TheCloseControlEndsAReplay)
{
    program.start(window);
    program.set_player_input(rt::PlayerInputMode::Held);
    // Close is not held back like other input: it ends the program even during a replay.
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
}

// A clock may outlive the program it woke: once the program is gone, its
// wake-ups reach nobody and it has no deadline left.
TEST(ProgramAndClock, AClockOutlivingItsProgramWakesNothing)
{
    rt::VirtualClock clock;
    rt::HeadlessWindowSystem windows;
    {
        // Started only makes Program's constructor and start reachable, so the clock can be
        // declared outside the block and outlive the program.
        struct Started : rt::Program {
            using rt::Program::Program;
            using rt::Program::start;
        } program(windows, clock);
        // The window is declared after the program, so it is destroyed first when the block
        // closes.
        TestWindow window(program);
        window.add_timer("timer", { true, 10 });
        program.start(window);
        clock.advance(10);
        ASSERT_EQ(window.ticks.size(), 1u);
    }
    // With the program gone, the clock holds no deadline; the advance and leap that follow have
    // nothing to wake.
    EXPECT_EQ(clock.deadline(), std::nullopt);
    clock.advance(10);
    clock.leap(10);
}
}

namespace {

// Which button the click names: the window's own EXIT or Other, or the EXIT button belonging to
// the second window.
enum class Clicked { Exit, Other, OtherWindowsButton };

struct ClickCase {
    Clicked button;
    bool window_shown;
    int exits;
    int others;
};

[[maybe_unused]] void PrintTo(ClickCase const& c, std::ostream* out)
{
    *out << int(c.button) << (c.window_shown ? " on a shown window" : " on a hidden window") << ": " << c.exits
         << " exits, " << c.others << " others";
}

// Reuses ProgramTest's program and window and adds a ClickCase parameter.
class ClickTest : public ProgramTest, public testing::WithParamInterface<ClickCase> { };

// A click enters the program with the window it is aimed at and the button
// itself; the window runs that button's handler while it is shown, and only
// for a button of its own.
TEST_P(ClickTest, RunsTheClickedButtonsHandlerOnAShownWindow)
{
    int exits = 0;
    int others = 0;
    int foreign = 0;
    rt::CommandButton const exit { window, "EXIT", {}, "END", [&] { ++exits; } };
    rt::CommandButton const other { window, "Other", {}, "Other", [&] { ++others; } };
    TestWindow other_window { program };
    // This button shares the name EXIT with the first window's, so the expectations show that
    // clicks are told apart by the button, not by its name.
    rt::CommandButton const other_windows { other_window, "EXIT", {}, "END", [&] { ++foreign; } };
    program.start(window);
    // The second window is shown, so its button is held back only because the click is aimed at
    // window.
    other_window.Show();
    if (!GetParam().window_shown)
        window.Hide();
    // A reference to one of the three const buttons, since click takes the button itself.
    auto const& button = GetParam().button == Clicked::Exit ? exit
        : GetParam().button == Clicked::Other               ? other
                                                            : other_windows;
    program.input(window, rt::InputEvent::click(button));
    EXPECT_EQ(exits, GetParam().exits);
    EXPECT_EQ(others, GetParam().others);
    EXPECT_EQ(foreign, 0) << "a click aimed at one window runs no other window's button";
    // No row ends the program; the handlers only count.
    EXPECT_TRUE(program.running());
}

// On a shown window each case runs one handler or none; on a hidden window none runs.
INSTANTIATE_TEST_SUITE_P(Buttons, ClickTest,
    testing::Values(ClickCase { Clicked::Exit, true, 1, 0 }, ClickCase { Clicked::Exit, false, 0, 0 },
        ClickCase { Clicked::Other, true, 0, 1 }, ClickCase { Clicked::Other, false, 0, 0 },
        ClickCase { Clicked::OtherWindowsButton, true, 0, 0 }));

}
