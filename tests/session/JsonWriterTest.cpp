/*
 * Checks the session's text output helpers: JsonWriter's commas across nested objects and arrays,
 * its single-precision numbers (shortest decimal, no exponent, read back exactly by from_chars),
 * its string escaping, and words_of, which splits a script line into words. Each parameterized
 * case prints its own text or line, so a failing case is named by its input.
 */
#include "JsonWriter.h"
#include "Words.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using session::JsonWriter;

// Each container closes right after its last item, whether that is a number, an empty object, an
// empty array or null, so no comma ever comes before a closing brace or bracket.
TEST(JsonWriter, CommasFallBetweenItemsWhicheverComesLast)
{
    JsonWriter json;
    json.begin_object();
    json.key("a").begin_object().key("x").integer(1).key("y").integer(-2).end_object();
    json.key("b").begin_array().integer(1).begin_object().end_object().begin_array().end_array().null().end_array();
    json.key("c").begin_object().end_object();
    json.end_object();
    EXPECT_EQ(json.text(), "{\"a\":{\"x\":1,\"y\":-2},\"b\":[1,{},[],null],\"c\":{}}");
}

struct NumberCase {
    float value;
    char const* text;
};

void PrintTo(NumberCase const& c, std::ostream* os) { *os << c.text; }

class ShortestDecimal : public testing::TestWithParam<NumberCase> { };

TEST_P(ShortestDecimal, ReadsBackAsTheSameSingleWithoutAnExponent)
{
    // The writer and decimal_text must give the same text, and parsing it in fixed format must
    // give back the same float; for example 8067.00048828125f is written "8067.0005", because four
    // decimals are already enough to pick out that float.
    EXPECT_EQ(JsonWriter().number(GetParam().value).text(), GetParam().text);
    auto const text = session::decimal_text(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    float read_back = 0;
    std::from_chars(text.data(), text.data() + text.size(), read_back, std::chars_format::fixed);
    EXPECT_EQ(read_back, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ShortestDecimal,
    testing::Values(NumberCase { 10005, "10005" }, NumberCase { 247.5f, "247.5" }, NumberCase { -1672.5f, "-1672.5" },
        NumberCase { 0.1f, "0.1" }, NumberCase { 8067.00048828125f, "8067.0005" },
        // Past 2^24 a single is a whole number, written out in full.
        NumberCase { 1e20f, "100000002004087734272" },
        NumberCase { std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001" }));

TEST(JsonWriter, StringsEscapeQuotesBackslashesAndControlCharacters)
{
    EXPECT_EQ(JsonWriter().string("say \"hi\"\\\n\x01 é").text(), "\"say \\\"hi\\\"\\\\\\u000a\\u0001 é\"");
}

struct WordsCase {
    char const* line;
    std::vector<std::string> words;
};

// Prints the line quoted and escaped, so a tab, \v or \r in the case shows up in the failure
// output.
void PrintTo(WordsCase const& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.line)); }

class ScriptWords : public testing::TestWithParam<WordsCase> { };

TEST_P(ScriptWords, SplitAtSpacesAndTabsOnly)
{
    std::vector<std::string> words;
    for (auto const word : session::words_of(GetParam().line))
        words.emplace_back(word);
    EXPECT_EQ(words, GetParam().words);
}

// Only spaces and tabs separate words, so \v stays inside a word. A single trailing carriage
// return is dropped: "dump\r" gives "dump", but "a\r\r" keeps "a\r". An empty line gives no words.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptWords,
    testing::Values(WordsCase { "advance 5", { "advance", "5" } }, WordsCase { "  \tdump \t ", { "dump" } },
        WordsCase { "dump\r", { "dump" } }, WordsCase { "set\vBall.Left 5", { "set\vBall.Left", "5" } },
        WordsCase { "a\r\r", { "a\r" } }, WordsCase { "", {} }));

}
