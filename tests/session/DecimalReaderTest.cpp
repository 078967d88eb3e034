#include "DecimalReader.h"
#include "JsonWriter.h"
#include "SingleText.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace {

// The page reads numbers with single_from_decimal (the C library's strtof
// behind a check of the text), the desktop and the driver with from_chars
// (single_from_text, here); a script or a recording's
// state must read the same whichever reads it, down to the sign of a zero
// and which texts are refused.
void expect_same_reading(std::string const& text, std::chars_format format = std::chars_format::fixed)
{
    auto const page = session::single_from_decimal(text, format);
    auto const desktop = session::single_from_text(text, format);
    ASSERT_EQ(page.has_value(), desktop.has_value()) << text;
    if (page) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*page), std::bit_cast<std::uint32_t>(*desktop)) << text;
    }
}

// Every digit of a double, which holds any float and any midpoint between
// two floats exactly; no trailing zeros after the point.
std::string exact_decimal(double value)
{
    char text[1200];
    std::snprintf(text, sizeof text, "%.200f", value);
    std::string exact(text);
    exact.erase(exact.find_last_not_of('0') + 1);
    if (exact.back() == '.')
        exact.pop_back();
    return exact;
}

class DecimalReaderCase : public testing::TestWithParam<std::string> { };

TEST_P(DecimalReaderCase, ReadsAsFromChars)
{
    expect_same_reading(GetParam());
}

std::string const many_zeros(2000, '0');

INSTANTIATE_TEST_SUITE_P(Texts, DecimalReaderCase,
    testing::Values("0", "-0", "0.0", "-0.000", ".5", "5.", "-.5", "3007.5", "4503.75", "-1672.5", "9292.5", "0.1",
        "00000000001.5", "1.2.3", "", "-", ".", "+1", "1e5", "1,5", "--1", " 1", "1 ", "0x10", "inf", "nan",
        // The largest float, the midpoint above it (rounds to infinity, ties
        // to even), and just under that midpoint.
        "340282346638528859811704183484516925440", "340282356779733661637539395458142568448",
        "340282356779733661637539395458142568447.99999", "1" + many_zeros,
        // The smallest float, half of it (a tie that rounds to zero), and
        // just over half.
        "0.000000000000000000000000000000000000000000001401298464324817070923729583289916131280",
        "0."
        "00000000000000000000000000000000000000000000070064923216240853546186479164495806564013097093825788587853414194"
        "48955413429303",
        "0."
        "00000000000000000000000000000000000000000000070064923216240853546186479164495806564013097093825788587853414194"
        "489554134293031",
        "0." + many_zeros + "1", "0." + many_zeros, "1." + many_zeros + "1", "16777217", "16777217." + many_zeros + "1",
        "16777219", "33554433", "1" + many_zeros.substr(0, 38), "-1" + many_zeros.substr(0, 38)),
    [](testing::TestParamInfo<std::string> const& info) { return "case_" + std::to_string(info.index); });

// A state's numbers (the `#=` lines' JSON) may carry an exponent.
class ExponentCase : public testing::TestWithParam<std::string> { };

TEST_P(ExponentCase, ReadsAsFromCharsGeneral)
{
    expect_same_reading(GetParam(), std::chars_format::general);
}

INSTANTIATE_TEST_SUITE_P(Texts, ExponentCase,
    testing::Values("1e5", "1E5", "1e+5", "1e-5", "-2.5e-3", "2.5E+03", ".5e1", "5.e1", "0e999999", "-0e-7", "1e",
        "1e+", "1e-", "e5", "1e5.5", "1e5e5", "1ee5", "1e 5", "1e+-5", "3007.5", "0.1", "", "-", "inf", "nan",
        "3.4028235e38", "3.40282357e38", "3.4028236e38", "1e39", "1e38", "1.17549435e-38", "1.4e-45", "7.1e-46",
        "7e-46", "1e-46", "1e999999", "1e-999999", "1e99999999999999999999", "1e-99999999999999999999",
        "0." + many_zeros + "1e2001", "1" + many_zeros + "e-2000", "0.00001e45", "16777217e0", "16777219e-0",
        "33554433e1"),
    [](testing::TestParamInfo<std::string> const& info) { return "case_" + std::to_string(info.index); });

// Every float whose bits step through the whole range: its own shortest
// text, every digit of it, the midpoints to its neighbours (ties), and the
// texts a digit either side of those midpoints.
TEST(DecimalReaderSweep, ReadsAsFromCharsAcrossTheRange)
{
    for (std::uint64_t bits = 0; bits < 0x7f800000; bits += 0x10003) {
        auto const value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        auto const above = std::nextafter(value, std::numeric_limits<float>::infinity());
        auto const midpoint = exact_decimal((static_cast<double>(value) + above) / 2);
        auto const with_point = midpoint.find('.') == std::string::npos ? midpoint + "." : midpoint;
        for (auto const& text :
            { session::decimal_text(value), exact_decimal(value), midpoint, with_point + "0000000000000000000000001",
                midpoint.substr(0, midpoint.size() - 1) + "4999", "-" + midpoint }) {
            expect_same_reading(text);
            if (HasFatalFailure())
                return;
        }
        char scientific[64];
        std::snprintf(scientific, sizeof scientific, "%.8e", static_cast<double>(value));
        char scientific_midpoint[64];
        std::snprintf(
            scientific_midpoint, sizeof scientific_midpoint, "%.20E", (static_cast<double>(value) + above) / 2);
        for (auto const& text :
            { std::string(scientific), std::string(scientific_midpoint), midpoint + "e0", "-" + midpoint + "E-0" }) {
            expect_same_reading(text, std::chars_format::general);
            if (HasFatalFailure())
                return;
        }
    }
}

// Positions and sizes as the game writes them read back as themselves.
TEST(DecimalReaderSweep, ReadsTheWritersTextBack)
{
    for (std::uint64_t bits = 0; bits < 0x7f800000; bits += 0x4001) {
        auto const value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        auto const read = session::single_from_decimal(session::decimal_text(value), std::chars_format::fixed);
        ASSERT_TRUE(read.has_value()) << bits;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), bits);
    }
}

// The desktop may run in a locale that writes a decimal comma; a script's
// numbers still have a point, and a comma is no number.
TEST_F(UnderACommaLocale, ReadsThePointAndNotTheComma)
{
    for (auto const format : { std::chars_format::fixed, std::chars_format::general }) {
        auto const read = session::single_from_decimal("3007.5", format);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, 3007.5F);
        EXPECT_EQ(session::single_from_decimal("3007,5", format), std::nullopt);
    }
    EXPECT_EQ(session::single_from_decimal("-2.5e-3", std::chars_format::general), -2.5e-3F);
}

}
