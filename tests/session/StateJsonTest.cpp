/*
 * Checks read_state_json, which parses the JSON text that a '#=' line holds, and state_text, which
 * writes a parsed state back out. Numbers must read as the single their own text rounds to, and
 * nesting is accepted to 64 levels and refused beyond that. Every refusal is a
 * session::ScriptError whose reason names the rule that was broken. Writing back keeps keys in
 * input order and prints 0.100000001 as 0.1 and 2.5e3 as 2500.
 */
#include "Command.h"
#include "StateJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using session::read_state_json;
using session::state_text;

// A number with a fraction holds the single its own text rounds to.
struct NumberCase {
    char const* text;
    float single;
};

void PrintTo(NumberCase const& c, std::ostream* os)
{
    *os << c.text;
}

class StateNumber : public testing::TestWithParam<NumberCase> { };

TEST_P(StateNumber, HoldsTheSingleItsTextRoundsTo)
{
    // Each text is wrapped in brackets so it parses as a one-element array. The element comes back
    // as a double and is narrowed, and the result must equal the expected single exactly, which
    // catches a value that was rounded twice.
    auto const state = read_state_json(std::string("[") + GetParam().text + "]");
    EXPECT_EQ(static_cast<float>(state[0].get<double>()), GetParam().single);
}

INSTANTIATE_TEST_SUITE_P(Texts, StateNumber,
    testing::Values(NumberCase { "2392.5", 2392.5f }, NumberCase { "0.100000001", 0.1f },
        // Just above the point halfway between 1 and the next single: read
        // through a double it would land on the halfway point and round down.
        NumberCase { "1.0000000596046447753906250001", std::nextafter(1.0f, 2.0f) },
        NumberCase { "3.4028234e38", 3.4028234e38f }, NumberCase { "1e-50", 0.0f }, NumberCase { "-0.0", -0.0f }),
    [](testing::TestParamInfo<NumberCase> const& info) { return "Number" + std::to_string(info.index); });

struct Refused {
    std::string text;
    char const* reason;
};

void PrintTo(Refused const& c, std::ostream* os)
{
    *os << c.text.substr(0, 60);
}

// Builds depth openings of '{"a":' with nothing to close them. At a depth of 100000 the expected
// reason is still the nesting limit, not an unfinished text, so the depth must be refused before
// the end of the input is reached.
std::string nested_objects(int depth)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += "{\"a\":";
    return text;
}

class RefusedState : public testing::TestWithParam<Refused> { };

TEST_P(RefusedState, IsAScriptErrorThatDoesNotQuoteIt)
{
    try {
        read_state_json(GetParam().text);
        FAIL() << "read";
    } catch (session::ScriptError const& error) {
        // Only reason is compared, so the expected value is the rule alone, with no position and
        // no part of the text.
        EXPECT_EQ(error.reason, GetParam().reason);
    }
}

// 65 brackets are one level over the limit. 1e39 fits a double but not a single, so it is out of
// range like -1e999999. The last four cases are an unfinished object, a value followed by a second
// one, a bad string and an empty text, and all four share one reason.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedState,
    testing::Values(
        Refused { std::string(65, '[') + std::string(65, ']'), "'#=' holds JSON nested deeper than 64 levels" },
        Refused { nested_objects(100000), "'#=' holds JSON nested deeper than 64 levels" },
        Refused { "{\"t\":1e39}", "'#=' holds a number out of the single-precision range" },
        Refused { "[-1e999999]", "'#=' holds a number out of the single-precision range" },
        Refused { "{\"t\":0", "'#=' is not followed by one line of JSON" },
        Refused { "{\"t\":0} {}", "'#=' is not followed by one line of JSON" },
        Refused { "\"\xff\"", "'#=' is not followed by one line of JSON" },
        Refused { "", "'#=' is not followed by one line of JSON" }),
    [](testing::TestParamInfo<Refused> const& info) { return "Text" + std::to_string(info.index); });

TEST(StateJson, SixtyFourLevelsAreRead)
{
    // 64 levels of arrays is the deepest nesting that is read, one fewer than the first refused
    // case.
    auto const state = read_state_json(std::string(64, '[') + std::string(64, ']'));
    EXPECT_TRUE(state.is_array());
}

TEST(StateJson, WritesBackInTheDriversFormWithTheKeysInOrder)
{
    // Spaces around the value are accepted and dropped on output. The keys come back as t, b, a,
    // Left in the order they were read, not sorted. The escaped control character and quote stay
    // escaped, and 2.5e3 is written as 2500.
    auto const state
        = read_state_json(" {\"t\":1500,\"b\":[0.100000001,-3,true,null],\"a\":\"\\u001b\\\"x\",\"Left\":2.5e3} ");
    EXPECT_EQ(state_text(state), "{\"t\":1500,\"b\":[0.1,-3,true,null],\"a\":\"\\u001b\\\"x\",\"Left\":2500}");
}

}
