#include "Command.h"
#include "CommandBytes.h"
#include "Controls.h"
#include "Form1.h"
#include "Project1.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace session;

// Each line as a recording holds it: parse() reads it as the command, and
// format() writes that command back as the very same line.
struct CommandLine {
    char const* line;
    Command command;
};

void PrintTo(CommandLine const& c, std::ostream* os)
{
    *os << c.line;
}

class EveryCommand : public testing::TestWithParam<CommandLine> { };

TEST_P(EveryCommand, ReadsAndWritesBackAsTheSameLine)
{
    auto const parsed = parse(GetParam().line);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, GetParam().command);
    EXPECT_EQ(format(GetParam().command), GetParam().line);
}

// Handed as bytes from the page's recordings' reader to the game, each
// command arrives unchanged, after another; a piece cut short is no command
// and is left for the rest to come.
TEST_P(EveryCommand, TravelsAsBytesUnchanged)
{
    std::string bytes;
    append_bytes(Dump {}, bytes);
    append_bytes(GetParam().command, bytes);
    std::string_view in(bytes);
    EXPECT_EQ(take_command(in), Command { Dump {} });
    auto const whole = in;
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        auto part = whole.substr(0, cut);
        EXPECT_EQ(take_command(part), std::nullopt) << cut;
        EXPECT_EQ(part.size(), cut);
    }
    EXPECT_EQ(take_command(in), GetParam().command);
    EXPECT_TRUE(in.empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, EveryCommand,
    testing::Values(CommandLine { "advance 2147483647", Advance { 2147483647 } }, CommandLine { "jump 0", Jump { 0 } },
        CommandLine { "mousemove 1 -32768 3100.5 -0.1", MouseMove { 1, -32768, 3100.5f, -0.1f } },
        CommandLine { "mousemove 0 0 16777216 0.1", MouseMove { 0, 0, 16777216.0f, 0.1f } },
        CommandLine { "keydown 102 1", KeyDown { 102, 1 } },
        CommandLine { "resize 12000 9000.25", Resize { 12000, 9000.25f } },
        CommandLine { "window Form1 minimize", WindowChange { WindowChange::To::Minimized, std::nullopt } },
        CommandLine { "window Form1 restore", WindowChange { WindowChange::To::Normal, std::nullopt } },
        CommandLine { "window Form1 maximize", WindowChange { WindowChange::To::Maximized, std::nullopt } },
        CommandLine { "window Form1 maximize 19200 14400",
            WindowChange { WindowChange::To::Maximized, WindowChange::WorkArea { 19200, 14400 } } },
        CommandLine { "click EXIT", Click { "EXIT" } }, CommandLine { "close Form2", Close { "Form2" } },
        CommandLine { "tick tmrLeft", Tick { "tmrLeft" } },
        CommandLine { "set Alien(27).Visible 0", Set { "Alien(27)", "Visible", rt::Integer(0) } },
        CommandLine { "set Ball.Top -1672.5", Set { "Ball", "Top", -1672.5f } },
        CommandLine { "set tmrUp.Interval -2147483648", Set { "tmrUp", "Interval", rt::Long(-2147483648) } },
        CommandLine { "set Lives.Caption  two words ", Set { "Lives", "Caption", std::string(" two words ") } },
        CommandLine { "set Kill.Caption ", Set { "Kill", "Caption", std::string() } }, CommandLine { "dump", Dump {} }),
    [](testing::TestParamInfo<CommandLine> const& info) { return "Line" + std::to_string(info.index); });

// What a hand-written script may say differently reads as the same command,
// which a recording writes in one way.
TEST(Command, ASpelledDifferentlyLineReadsAsItsOneForm)
{
    EXPECT_EQ(format(*parse("  mousemove\t+1 0 +3000.50 5000.\r")), "mousemove 1 0 3000.5 5000");
    EXPECT_EQ(format(*parse("mousemove 0 0 16777217 0.100000001")), "mousemove 0 0 16777216 0.1");
    EXPECT_EQ(format(*parse("set Alien(007).Left 5")), "set Alien(7).Left 5");
    EXPECT_EQ(format(*parse("set Lives.Caption")), "set Lives.Caption ");
}

TEST(Command, BlankLinesAndCommentsAreNoCommand)
{
    for (auto const* line : { "", "   \t", "# alienball recording format 1", "#= {}", "\r" })
        EXPECT_EQ(parse(line), std::nullopt) << line;
}

// parse() checks the names a script gives against the game window's design
// names, without a game: they must name exactly what the window has.
TEST(ScriptNames, AreTheGameWindowsOwnControls)
{
    Simulator simulator;
    auto const& game = simulator.project().form1();
    auto const names_of = [&game](rt::ControlKind kind) {
        std::vector<std::string> names;
        for (auto const* control : game.controls())
            if (control->kind() == kind)
                names.push_back(control->name());
        return names;
    };
    auto const listed = [](auto const& table) { return std::vector<std::string>(table.begin(), table.end()); };
    EXPECT_EQ(names_of(rt::ControlKind::Timer), listed(Form1::timer_names));
    EXPECT_EQ(names_of(rt::ControlKind::Shape), listed(Form1::shape_names));
    EXPECT_EQ(names_of(rt::ControlKind::Label), listed(Form1::label_names));
    EXPECT_EQ(names_of(rt::ControlKind::PictureBox).size(), std::size_t(Form1::alien_count));
}

}
