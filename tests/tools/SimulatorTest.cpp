/*
 * Checks the simulator's script driver by feeding it text scripts, one command per line, and
 * comparing its output stream, error stream and exit status. Each `run` call gets a fresh
 * Simulator, so no test leaks state into another. Some tests call `execute` and `dump` directly to
 * inspect state between commands. `design_dump` is the state before any command, so a script that
 * should change nothing must reproduce it byte for byte. Per these tests, status 0 is a normal
 * end, 1 a run-time error in the game's code, and 2 a script error.
 */
#include "Form1.h"
#include "ScriptLines.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string errors;
};

// Uses string streams on both sides so the whole output and error text can be compared with plain
// equality.
Outcome run(std::string const& script)
{
    Simulator simulator;
    std::istringstream in(script);
    std::ostringstream out, errors;
    int const status = simulator.run(in, out, errors);
    return { status, out.str(), errors.str() };
}

// The single dump line at t 0: `Form2` is null because the game-over window is not shown yet, and
// there are 28 aliens in rows of 6, 5, 6, 5, 6. Flags print as -1 or 0, the only two values `set`
// accepts for Visible.
std::string const design_dump = "{\"t\":0,"
    "\"Form1\":{\"Visible\":-1,\"Width\":10005,\"Height\":7845,\"WindowState\":\"normal\"},"
    "\"Form2\":null,"
    "\"Ball\":{\"Left\":5760,\"Top\":6000,\"Width\":250,\"Height\":250},"
    "\"Padle\":{\"Left\":5040,\"Top\":6480,\"Width\":1215,\"Height\":255},"
    "\"Alien\":["
    "{\"Left\":360,\"Top\":360,\"Visible\":-1},{\"Left\":1800,\"Top\":360,\"Visible\":-1},"
    "{\"Left\":3240,\"Top\":360,\"Visible\":-1},{\"Left\":4680,\"Top\":360,\"Visible\":-1},"
    "{\"Left\":6120,\"Top\":360,\"Visible\":-1},{\"Left\":7560,\"Top\":360,\"Visible\":-1},"
    "{\"Left\":1080,\"Top\":1080,\"Visible\":-1},{\"Left\":2520,\"Top\":1080,\"Visible\":-1},"
    "{\"Left\":3960,\"Top\":1080,\"Visible\":-1},{\"Left\":5400,\"Top\":1080,\"Visible\":-1},"
    "{\"Left\":6840,\"Top\":1080,\"Visible\":-1},"
    "{\"Left\":360,\"Top\":1800,\"Visible\":-1},{\"Left\":1800,\"Top\":1800,\"Visible\":-1},"
    "{\"Left\":3240,\"Top\":1800,\"Visible\":-1},{\"Left\":4680,\"Top\":1800,\"Visible\":-1},"
    "{\"Left\":6120,\"Top\":1800,\"Visible\":-1},{\"Left\":7560,\"Top\":1800,\"Visible\":-1},"
    "{\"Left\":1080,\"Top\":2520,\"Visible\":-1},{\"Left\":2520,\"Top\":2520,\"Visible\":-1},"
    "{\"Left\":3960,\"Top\":2520,\"Visible\":-1},{\"Left\":5400,\"Top\":2520,\"Visible\":-1},"
    "{\"Left\":6840,\"Top\":2520,\"Visible\":-1},"
    "{\"Left\":360,\"Top\":3240,\"Visible\":-1},{\"Left\":1800,\"Top\":3240,\"Visible\":-1},"
    "{\"Left\":3240,\"Top\":3240,\"Visible\":-1},{\"Left\":4680,\"Top\":3240,\"Visible\":-1},"
    "{\"Left\":6120,\"Top\":3240,\"Visible\":-1},{\"Left\":7560,\"Top\":3240,\"Visible\":-1}],"
    "\"Timers\":{\"AliensRight\":{\"Enabled\":0,\"Interval\":200},\"AliensLeft\":{\"Enabled\":-1,\"Interval\":200},"
    "\"tmrDown\":{\"Enabled\":-1,\"Interval\":11},\"tmrUp\":{\"Enabled\":0,\"Interval\":11},"
    "\"tmrRight\":{\"Enabled\":0,\"Interval\":11},\"tmrLeft\":{\"Enabled\":-1,\"Interval\":11}},"
    "\"Captions\":{\"Kill\":\"0\",\"wave\":\"1\",\"TheDead\":\"0\",\"Lives\":\"5\"}}\n";

TEST(Simulator, DumpShowsTheGameWindowAsDesigned)
{
    auto const outcome = run("dump\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, design_dump);
    EXPECT_EQ(outcome.errors, "");
}

TEST(Simulator, ADraggedFrameSnapsBackToTheFixedOuterSize)
{
    // The window keeps its 10005 by 7845 outer size, so the dump equals the design.
    EXPECT_EQ(run("resize 12000 9000\ndump\n").out, design_dump);
}

TEST(Simulator, BlankLinesAndCommentsAreIgnored)
{
    // Covers empty lines, whitespace-only lines, indented comments and a CRLF ending in one
    // script.
    EXPECT_EQ(run("\n   \n# a comment\n  # another\ndump\r\n").out, design_dump);
}

TEST(Simulator, PositionsArePrintedAsTheShortestTextOfTheirSingle)
{
    Simulator simulator;
    std::ostringstream out;
    simulator.execute("set Ball.Left 247.5", out);
    simulator.execute("set Ball.Top -1672.5", out);
    simulator.execute("set Padle.Left 0.1", out);
    // 8067 lies between 4096 and 8192, where a single's step is 2^-11 = 0.00048828125, so this
    // value is exactly one step above 8067. The shortest text that reads back to that single is
    // 8067.0005. `Alien(3)` is the fourth alien, whose Top is 360.
    simulator.execute("set Alien(3).Left 8067.00048828125", out);
    auto const dump = simulator.dump();
    EXPECT_NE(dump.find("\"Ball\":{\"Left\":247.5,\"Top\":-1672.5,"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Padle\":{\"Left\":0.1,"), std::string::npos) << dump;
    EXPECT_NE(dump.find("{\"Left\":8067.0005,\"Top\":360,"), std::string::npos) << dump;
}

TEST(Simulator, ACaptionIsTheRestOfTheLineAsItStands)
{
    Simulator simulator;
    std::ostringstream out;
    // Only the one space after the property name separates; the rest, here " two  words " with its
    // own leading and trailing spaces, becomes the caption.
    simulator.execute("set Kill.Caption  two  words ", out);
    simulator.execute("set wave.Caption \"quoted\\", out);
    simulator.execute("set Lives.Caption ", out);
    EXPECT_EQ(simulator.project().form1().Kill.Caption.value(), " two  words ");
    auto const dump = simulator.dump();
    // The dump escapes the quote and the backslash JSON-style.
    EXPECT_NE(dump.find("\"Kill\":\" two  words \",\"wave\":\"\\\"quoted\\\\\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Lives\":\"\"}"), std::string::npos) << dump;
}

TEST(Simulator, TickRunsTheHandlerNowWithoutTouchingTheSchedule)
{
    auto const outcome = run("set tmrLeft.Enabled 0\ntick tmrLeft\nadvance 11\ndump\n");
    // The single tick moves the ball 100 left from 5760. The 11 ms advance then fires only
    // `tmrDown`, moving it 100 down from 6000, because `tmrLeft` is disabled and does not add a
    // second step left.
    EXPECT_NE(outcome.out.find("\"Ball\":{\"Left\":5660,\"Top\":6100,"), std::string::npos) << outcome.out;
}

TEST(Simulator, ARunTimeErrorEndsTheProgramWithItsMessageAndTheStateItLeft)
{
    // With the ball at 7600 the `tmrDown` tick reads Lives as a number, and "lots" fails. The
    // program ends at that point, so the final dump never runs and the end record is the only
    // output.
    auto const outcome = run("set Lives.Caption lots\nset Ball.Top 7600\nset tmrDown.Enabled 0\ntick tmrDown\ndump\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out,
        "{\"end\":\"error\",\"t\":0,\"message\":\"Run-time error in the tick of tmrDown: type mismatch: "
        "\\\"lots\\\" is not a number.\"}\n");
}

TEST(Simulator, ClosingEitherWindowEndsTheProgram)
{
    // The end record carries the program time reached, 5 or 3 ms. Any command after the close is
    // not run.
    EXPECT_EQ(run("advance 5\nclose Form1\ndump\n").out, "{\"end\":\"end\",\"t\":5}\n");
    // Lives below zero followed by a mouse move brings up `Form2`, as the hidden-window test below
    // shows, so closing `Form2` is then accepted.
    auto const after_game_over = run("set Lives.Caption -1\nmousemove 0 0 100 100\nadvance 3\nclose Form2\n");
    EXPECT_EQ(after_game_over.status, 0);
    EXPECT_EQ(after_game_over.out, "{\"end\":\"end\",\"t\":3}\n");
}

TEST(Simulator, ClicksAndClosesOfAWindowThatIsNotShownAreIgnored)
{
    // EXIT belongs to `Form2`, which is not shown at start. Both commands change nothing and are
    // not errors.
    auto const outcome = run("click EXIT\nclose Form2\ndump\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, design_dump);
}

TEST(Simulator, WhileTheGameWindowIsHiddenItsFrameAndInputAreOutOfReach)
{
    Simulator simulator;
    std::ostringstream out;
    simulator.execute("set Lives.Caption -1", out);
    simulator.execute("mousemove 0 0 100 100", out);
    auto const hidden = simulator.dump();
    // Each of these would act on `Form1` while it is shown; here none changes the dump or stops
    // the project.
    for (auto const* line : { "mousemove 0 0 5000 100", "keydown 100 0", "resize 12000 9000", "window Form1 maximize",
             "close Form1" })
        simulator.execute(line, out);
    EXPECT_EQ(simulator.dump(), hidden);
    EXPECT_TRUE(simulator.project().running());
    EXPECT_NE(hidden.find("\"Form1\":{\"Visible\":0,"), std::string::npos);
    EXPECT_NE(hidden.find("\"Form2\":{\"Visible\":-1,\"Kills\":\"0\",\"Label4\":\"1\"}"), std::string::npos);
}

struct WindowCase {
    char const* script;
    char const* form1;
};

// Lets a failing case name itself by its script lines joined with commas.
void PrintTo(WindowCase const& c, std::ostream* os) { print_lines(c.script, os); }

class WindowOperation : public testing::TestWithParam<WindowCase> { };

// Minimize is kept as a window state; maximize and restore both end at the normal state. Every
// case keeps the fixed size.
TEST_P(WindowOperation, EndsAtTheFixedSize)
{
    auto const outcome = run(std::string(GetParam().script) + "\ndump\n");
    EXPECT_NE(outcome.out.find(GetParam().form1), std::string::npos) << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowOperation,
    testing::Values(
        WindowCase { "window Form1 minimize",
            "\"Form1\":{\"Visible\":-1,\"Width\":10005,\"Height\":7845,\"WindowState\":\"minimized\"}" },
        WindowCase { "window Form1 minimize\nresize 500 500\nwindow Form1 restore",
            "\"Form1\":{\"Visible\":-1,\"Width\":10005,\"Height\":7845,\"WindowState\":\"normal\"}" },
        WindowCase { "window Form1 maximize",
            "\"Form1\":{\"Visible\":-1,\"Width\":10005,\"Height\":7845,\"WindowState\":\"normal\"}" },
        WindowCase { "window Form1 restore",
            "\"Form1\":{\"Visible\":-1,\"Width\":10005,\"Height\":7845,\"WindowState\":\"normal\"}" }));

struct BadLine {
    char const* line;
    char const* reason;
};

void PrintTo(BadLine const& c, std::ostream* os) { *os << c.line; }

class ScriptError : public testing::TestWithParam<BadLine> { };

TEST_P(ScriptError, StopsWithTheLineNumberAndStatus2HavingDoneNothingForThatLine)
{
    auto const outcome = run(std::string("dump\n\n") + GetParam().line + "\ndump\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, design_dump);
    EXPECT_EQ(outcome.errors, std::string("script error, line 3: ") + GetParam().reason + "\n");
}

// Bounds shown here: 2147483648 is one past the largest 32-bit int. "1e3" is refused because only
// decimal notation is accepted. 4e38 parses but exceeds the largest finite single. Alien indices
// run from 0 to 27.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptError,
    testing::Values(BadLine { "leap 3", "unknown command 'leap'" }, BadLine { "jump", "'jump' takes 1 value" },
        BadLine { "jump -3", "MS '-3' is not a valid value" }, BadLine { "window Form1 maximize 100", "'window' takes 2 values" },
        BadLine { "window Form1 maximize 1e3 100", "'1e3' is not a decimal number" },
        BadLine { "advance", "'advance' takes 1 value" },
        BadLine { "advance -5", "MS '-5' is not a valid value" },
        BadLine { "advance 2147483648", "MS '2147483648' is not a valid value" },
        BadLine { "advance 1.5", "MS '1.5' is not a valid value" },
        BadLine { "mousemove 1 0 100", "'mousemove' takes 4 values" },
        BadLine { "mousemove 40000 0 1 1", "BUTTON '40000' is not a valid value" },
        BadLine { "mousemove 1 0 1e5 1", "'1e5' is not a decimal number" },
        BadLine { "mousemove 1 0 1e400 1", "'1e400' is not a decimal number" },
        BadLine { "mousemove 1 0 "
                  "400000000000000000000000000000000000000 1",
            "'400000000000000000000000000000000000000' is not a finite single-precision number" },
        BadLine { "keydown x 0", "KEYCODE 'x' is not a valid value" },
        BadLine { "window Form2 minimize", "only Form1 has a frame to minimize, maximize or restore" },
        BadLine { "window Form1 shrink", "'shrink' is not minimize, maximize or restore" },
        BadLine { "click END", "only EXIT can be clicked" },
        BadLine { "close Form3", "'Form3' is not Form1 or Form2" },
        BadLine { "tick tmrSideways", "'tmrSideways' is not a timer of Form1" },
        BadLine { "set Ball.Width 5", "cannot set 'Ball.Width'" },
        BadLine { "set Ball.Left", "'' is not a decimal number" },
        BadLine { "set Alien(28).Left 5", "there is no Alien(28)" },
        BadLine { "set Alien(-1).Left 5", "alien index '-1' is not a valid value" },
        BadLine { "set Padle.Visible -1", "cannot set 'Padle.Visible'" },
        BadLine { "set Alien(0).Visible 1", "'1' is not -1 or 0" },
        BadLine { "set tmrUp.Interval 2147483648", "Interval '2147483648' is not a valid value" },
        BadLine { "set tmrUp.Caption 5", "cannot set 'tmrUp.Caption'" },
        BadLine { "set Kills.Caption 5", "cannot set 'Kills.Caption'" },
        BadLine { "set Lives", "'Lives' is not OBJECT.PROPERTY" },
        BadLine { "dump now", "'dump' takes 0 values" }));

TEST(Simulator, IntervalsTakeTheWhole32BitRange)
{
    // Intervals accept both ends of the 32-bit range, negative values included.
    auto const outcome = run("set tmrUp.Interval -2147483648\nset tmrDown.Interval 2147483647\ndump\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("\"tmrDown\":{\"Enabled\":-1,\"Interval\":2147483647},"
                               "\"tmrUp\":{\"Enabled\":0,\"Interval\":-2147483648}"),
        std::string::npos);
}

// On standard input the driver keeps its protocol: any MS a line may hold,
// with or without a dump; only the clock's own range is a limit.
TEST(Simulator, AnAdvanceOfAnyLengthNeedsNoDump)
{
    // 5000 + 5000 gives t 10000 with no dump between the two advances.
    auto const outcome = run("advance 5000\nadvance 5000\ndump\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out.starts_with("{\"t\":10000,")) << outcome.out;
}

TEST(Simulator, TimePastTheClocksRangeIsAScriptError)
{
    std::string leaps;
    for (int i = 0; i < 2148; ++i)
        leaps += "jump 2147483647\n";
    auto const outcome = run(leaps + "dump\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.errors,
        "script error, line 2148: the program time would pass 4611686018427 ms, the longest the clock counts\n");
}

}
