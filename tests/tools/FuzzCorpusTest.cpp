#include "Form1.h"
#include "ScriptLines.h"
#include "Simulator.h"
#include "fuzz/ScriptChecker.h"
#include "support/CheckedRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using script_checker::ScriptKind;

std::vector<std::filesystem::path> seed_scripts(char const* folder = ALIENBALL_FUZZ_CORPUS)
{
    std::vector<std::filesystem::path> scripts;
    for (auto const& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::string contents(std::filesystem::path const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The scripts the fuzzer starts from, replayed with the same checks in every
// build, so that a finding added to them stays fixed.
class SeedScript : public testing::TestWithParam<std::filesystem::path> { };

TEST_P(SeedScript, KeepsTheGameConsistent)
{
    auto const script = contents(GetParam());
    ASSERT_FALSE(script.empty()) << GetParam();
    EXPECT_EQ(script_checker::check_script(script), std::nullopt);
}

std::string seed_name(testing::TestParamInfo<std::filesystem::path> const& info)
{
    auto name = info.param.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(FuzzCorpus, SeedScript, testing::ValuesIn(seed_scripts()), seed_name);

// The recording fuzzer's seeds are real recordings of the present format:
// each verifies whole, so that the fuzzer starts from the deep paths.
class SeedRecording : public testing::TestWithParam<std::filesystem::path> { };

TEST_P(SeedRecording, Verifies)
{
    auto const checked = check(contents(GetParam()));
    EXPECT_EQ(checked.status, 0) << checked.errors;
    EXPECT_NE(checked.out.find("recorded lines match"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    FuzzCorpus, SeedRecording, testing::ValuesIn(seed_scripts(ALIENBALL_FUZZ_RECORDINGS)), seed_name);

// States no play reaches, made with fixture lines: the checker names the
// rule each one breaks.
struct BrokenState {
    char const* lines;
    char const* named;
};

void PrintTo(BrokenState const& c, std::ostream* os) { print_lines(c.lines, os); }

class BrokenInvariant : public testing::TestWithParam<BrokenState> { };

TEST_P(BrokenInvariant, IsNamed)
{
    Simulator simulator;
    auto const& game = simulator.project().form1();
    ASSERT_EQ(script_checker::broken_invariant(game), std::nullopt);
    std::istringstream lines(GetParam().lines);
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);)
        simulator.execute(line, out);
    auto const broken = script_checker::broken_invariant(game);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find(GetParam().named), std::string::npos) << *broken;
}

INSTANTIATE_TEST_SUITE_P(FuzzCorpus, BrokenInvariant,
    testing::Values(BrokenState { "set tmrRight.Enabled -1", "tmrLeft and tmrRight" },
        BrokenState { "set tmrLeft.Enabled 0", "tmrLeft and tmrRight" },
        BrokenState { "set tmrUp.Enabled -1", "tmrUp and tmrDown" },
        BrokenState { "set AliensLeft.Enabled 0", "AliensLeft and AliensRight" },
        BrokenState { "set tmrDown.Interval 16", "tmrLeft 11, tmrDown 16" },
        BrokenState { "set tmrLeft.Interval 0\nset tmrRight.Interval 0\nset tmrUp.Interval 0\nset tmrDown.Interval 0",
            "interval is 0" },
        BrokenState { "set Lives.Caption 4.5", "Lives.Caption" },
        BrokenState { "set Kill.Caption  7", "Kill.Caption" },
        BrokenState { "set wave.Caption 1e3", "wave.Caption" },
        BrokenState { "set TheDead.Caption +3", "TheDead.Caption" },
        BrokenState { "set Lives.Caption -", "Lives.Caption" },
        BrokenState { "set TheDead.Caption 29\nset Kill.Caption 29", "TheDead is 29" },
        BrokenState { "set Kill.Caption 3", "Kill 3 in wave 1 with TheDead 0" },
        BrokenState { "set wave.Caption 2", "Kill 0 in wave 2 with TheDead 0" }));

// A set or tick line anywhere, as the driver splits words, makes a fixture
// script, which is checked only for crashes; a fixture that breaks a rule is
// no finding.
struct KindCase {
    char const* script;
    ScriptKind kind;
};

// The script quoted with its control characters escaped, since which of them
// split the words is what a case is about.
void PrintTo(KindCase const& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.script)) << " -> "
        << (c.kind == ScriptKind::Player ? "Player" : "Fixture");
}

class ScriptKindOf : public testing::TestWithParam<KindCase> { };

TEST_P(ScriptKindOf, FollowsTheDriversWords)
{
    EXPECT_EQ(script_checker::kind_of(GetParam().script), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(FuzzCorpus, ScriptKindOf,
    testing::Values(KindCase { "advance 10\nmousemove 1 0 5 5\nclose Form1\n", ScriptKind::Player },
        KindCase { "# set Ball.Left 5\nsettle 3\nticks tmrUp", ScriptKind::Player },
        KindCase { "\v set Ball.Left 5", ScriptKind::Player },
        KindCase { "advance 10\n\t set Ball.Left 5", ScriptKind::Fixture },
        KindCase { "dump\ntick tmrUp", ScriptKind::Fixture },
        KindCase { "advance 5\r\nset\r\n", ScriptKind::Fixture }));

TEST(FuzzCorpus, FixtureBreakingARuleIsNoFinding)
{
    EXPECT_EQ(script_checker::check_script("set tmrRight.Enabled -1\nadvance 100\n"), std::nullopt);
}

}
