/*
 * Feeds scripts that must be refused to session::read_script and checks that the exception's
 * what() carries the whole sentence, with the line number and the reason. Any std::exception is
 * caught, so the check holds for code that catches errors in general. Each case's name field is
 * shown when the case fails and also becomes the test's name.
 */
#include "LineReader.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <exception>
#include <sstream>
#include <string>

namespace {

struct BadScript {
    std::string name;
    std::string text;
    std::string message;
};

void PrintTo(BadScript const& c, std::ostream* os)
{
    *os << c.name;
}

class BadScriptLine : public testing::TestWithParam<BadScript> { };

// Whoever catches errors in general (a front end's main) hears the same
// sentence as the driver's report.
TEST_P(BadScriptLine, IsAnExceptionThatSaysWhichLineAndWhy)
{
    std::istringstream in(GetParam().text);
    try {
        session::read_script(in);
        FAIL() << "the script was read";
    } catch (std::exception const& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BadScriptLine,
    testing::Values(
        BadScript { "UnknownCommand", "advance 5\nleap 3\n", "script error, line 2: unknown command 'leap'" },
        BadScript { "LineTooLong", "dump\n" + std::string(session::LineReader::max_line + 1, 'x'),
            "script error, line 2: the line is longer than 1 MiB" }),
    [](auto const& info) { return info.param.name; });

}
