#include "CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// What the help shows for an option: its one-letter name and its long name
// with its value ("--record FILE"), as a player types them.
std::string long_form(Option const& option)
{
    for (auto const name : option.names)
        if (name.size() > 1) {
            std::string form = "--" + std::string(name);
            if (!option.value_name.empty())
                form += " " + std::string(option.value_name);
            return form;
        }
    return {};
}

}

// Found by GoogleTest beside the option it prints.
void PrintTo(Option const& option, std::ostream* os)
{
    *os << long_form(option);
}

namespace {

class EveryOption : public testing::TestWithParam<Option> { };

TEST_P(EveryOption, IsShownInTheHelp)
{
    auto const& option = GetParam();
    auto const form = long_form(option);
    ASSERT_FALSE(form.empty());
    auto const shown = option.names[0].size() == 1 ? "  -" + std::string(option.names[0]) + ", " + form : "  " + form;
    EXPECT_NE(std::string(usage_text()).find(shown), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, EveryOption, testing::ValuesIn(command_line_options), [](testing::TestParamInfo<Option> const& info) {
        return std::string(info.param.names[1].empty() ? info.param.names[0] : info.param.names[1]);
    });

TEST(CommandLine, AMistakeIsOneSentenceThenTheUsage)
{
    EXPECT_EQ(mistake_text(unexpected_argument("game.txt")),
        "alienball: Unexpected argument 'game.txt'.\n\n" + std::string(usage_text()));
    EXPECT_EQ(version_text(), "alienball " ALIENBALL_VERSION "\n");
}

}
