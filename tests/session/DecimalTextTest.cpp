#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// The page writes its numbers with printf, the desktop and the driver with
// to_chars; a recording must read the same whichever wrote it.
class DecimalTextFromPrintf : public testing::TestWithParam<float> { };

TEST_P(DecimalTextFromPrintf, MatchesToChars)
{
    EXPECT_EQ(session::decimal_text_from_printf(GetParam()), session::decimal_text(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextFromPrintf,
    testing::Values(0.0F, -0.0F, 1.0F, -1.0F, 0.5F, 247.5F, -1672.5F, 9292.5F, 3007.5F, 4503.75F, 0.1F, 1e-7F,
        1.17549435e-38F, 1e-45F, 100.0F, 16777216.0F, 16777218.0F, 240823472.0F, 1e10F, -1.1991881e10F,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()),
    [](testing::TestParamInfo<float> const& info) { return "case_" + std::to_string(info.index); });

// Every float whose bits step through the whole range, both signs.
TEST(DecimalTextFromPrintfSweep, MatchesToCharsAcrossTheRange)
{
    for (std::uint64_t bits = 0; bits < 0x7f800000; bits += 0x4001) {
        for (float const value : { std::bit_cast<float>(static_cast<std::uint32_t>(bits)),
                 -std::bit_cast<float>(static_cast<std::uint32_t>(bits)) })
            ASSERT_EQ(session::decimal_text_from_printf(value), session::decimal_text(value)) << "bits " << bits;
    }
}

// The whole numbers a state is mostly made of, each written as to_chars does.
TEST(DecimalTextFromPrintfSweep, MatchesToCharsForWholeNumbers)
{
    for (std::int32_t whole = -100000; whole <= 100000; ++whole) {
        auto const value = static_cast<float>(whole);
        ASSERT_EQ(session::decimal_text_from_printf(value), session::decimal_text(value)) << whole;
    }
    for (float const value : { 16777215.0F, -16777215.0F, 8388607.5F, 0.5F, -0.5F })
        ASSERT_EQ(session::decimal_text_from_printf(value), session::decimal_text(value)) << value;
}

}
