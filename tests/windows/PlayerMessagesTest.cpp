#include "PlayerMessages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StartCase {
    char const* how;
    bool passed_output;
    bool passed_error;
    bool attached;
    PlayerMessages::Streams streams;
};

void PrintTo(StartCase const& c, std::ostream* os)
{
    *os << c.how;
}

class StartedFrom : public testing::TestWithParam<StartCase> { };

// Started from a console, the game is attached to it whatever was
// redirected (so that Ctrl+C there reaches it), and a stream sent elsewhere
// stays there: `2>log` keeps errors in the log, `>help.txt` the help.
TEST_P(StartedFrom, KeepsWhatWasRedirectedAndOpensTheRestOnTheConsole)
{
    auto const& c = GetParam();
    EXPECT_EQ(PlayerMessages::streams(c.passed_output, c.passed_error, c.attached), c.streams);
}

INSTANTIATE_TEST_SUITE_P(PlayerMessages, StartedFrom,
    testing::Values(StartCase { "a command prompt", false, false, true, { true, true, true } },
        StartCase { "a command prompt, 2>log", false, true, true, { true, false, true } },
        StartCase { "a command prompt, >help.txt", true, false, true, { false, true, true } },
        StartCase { "a command prompt, both redirected", true, true, true, { false, false, true } },
        StartCase { "Explorer", false, false, false, { false, false, false } },
        StartCase { "a program that passed its pipes, no console", true, true, false, { false, false, true } }));

}
