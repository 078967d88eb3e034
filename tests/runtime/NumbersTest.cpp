/*
 * Exercises the runtime's number conversions: rt::single rounds a double to the nearest float,
 * rt::number reads a caption's text, rt::text writes a number as a caption, and rt::to_long
 * narrows to 32 bits. A conversion that fails must raise rt::RuntimeError, and a caption must read
 * back as the number written, even under a locale whose decimal separator is a comma.
 */
#include "Numbers.h"
#include "RuntimeError.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The shortest text that reads back as the same double; keeps -0 apart from 0.
std::string exact(double value)
{
    // Shortest round-trip form: 0.1 gives "0.1" and -0.0 gives "-0", which lets PrintTo tell the
    // two apart.
    char buffer[32];
    auto const [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, end);
}

TEST(Single, RoundsToNearestSingle)
{
    EXPECT_EQ(rt::single(0.1), 0.1f);
    // Floats near 8192 are 2^-10 = 0.0009765625 apart, so 8192.00048828125 lies exactly halfway
    // between 8192 and the next float.
    EXPECT_EQ(rt::single(8192.00048828125), 8192.0f); // a tie goes to the even neighbour
    // Below 8192 the spacing halves to 2^-11 = 0.00048828125, so 8067.00048828125 is itself a
    // float and comes back unchanged.
    EXPECT_EQ(rt::single(8067.00048828125), 8067.00048828125f);
}

TEST(Single, AResultThatIsNotAFiniteSingleIsARunTimeError)
{
    EXPECT_THROW(rt::single(std::numeric_limits<double>::quiet_NaN()), rt::RuntimeError);
    // Beyond the largest float, about 3.4e38, in either sign.
    EXPECT_THROW(rt::single(1e39), rt::RuntimeError);
    EXPECT_THROW(rt::single(-1e39), rt::RuntimeError);
    // This value lies within rounding of the largest float, so it gives that float rather than an
    // error.
    EXPECT_EQ(rt::single(3.4028234e38), std::numeric_limits<float>::max());
}

struct CaptionCase {
    char const* caption;
    double value;
};

void PrintTo(CaptionCase const& c, std::ostream* os)
{
    *os << '"' << c.caption << "\" -> " << exact(c.value);
}

class CaptionToNumber : public testing::TestWithParam<CaptionCase> { };

TEST_P(CaptionToNumber, ReadsTheExactValue)
{
    // Compared exactly, with no tolerance.
    EXPECT_EQ(rt::number(GetParam().caption), GetParam().value);
}

// Leading zeros, surrounding spaces, a plus sign, a fraction and an exponent are all accepted;
// 2147483648 shows the result is not limited to 32 bits.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionToNumber,
    testing::Values(CaptionCase { "5", 5 }, CaptionCase { "0", 0 }, CaptionCase { "-1", -1 }, CaptionCase { "28", 28 },
        CaptionCase { "07", 7 }, CaptionCase { " 12 ", 12 }, CaptionCase { "+3", 3 }, CaptionCase { "2.5", 2.5 },
        CaptionCase { "-0.5", -0.5 }, CaptionCase { "1e3", 1000 }, CaptionCase { "2147483648", 2147483648.0 }));

class CaptionThatIsNotANumber : public testing::TestWithParam<char const*> { };

TEST_P(CaptionThatIsNotANumber, IsARunTimeErrorThatQuotesTheText)
{
    try {
        rt::number(GetParam());
        FAIL() << "no error for \"" << GetParam() << "\"";
    } catch (rt::RuntimeError const& error) {
        // The message must hold the rejected text in double quotes, so an empty caption must
        // appear as "".
        EXPECT_NE(std::string(error.what()).find('"' + std::string(GetParam()) + '"'), std::string::npos)
            << error.what();
    }
}

// Rejected: blank text, a lone sign or point, trailing letters, an incomplete exponent, inf, nan,
// hexadecimal, a thousands separator, a space after the sign, and 1e999, which overflows a double.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionThatIsNotANumber,
    testing::Values("", " ", "abc", "5a", "-", ".", "1e", "inf", "nan", "0x10", "1,000", "- 1", "Lives :", "1e999"));

struct TextCase {
    double value;
    char const* text;
};

void PrintTo(TextCase const& c, std::ostream* os)
{
    *os << exact(c.value) << " -> \"" << c.text << '"';
}

class NumberToCaption : public testing::TestWithParam<TextCase> { };

TEST_P(NumberToCaption, WritesPlainDecimalText)
{
    EXPECT_EQ(rt::text(GetParam().value), GetParam().text);
}

// -0.0 must be written as "0", the same as 0.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberToCaption,
    testing::Values(TextCase { 4, "4" }, TextCase { -1, "-1" }, TextCase { 0, "0" }, TextCase { -0.0, "0" },
        TextCase { 10, "10" }, TextCase { 2147483648.0, "2147483648" }, TextCase { 1.5, "1.5" },
        TextCase { -2.25, "-2.25" }));

TEST(NumberToCaption, ACaptionReadsBackAsTheNumberWritten)
{
    // Whole numbers up to 123456789, and negative ones, must come back unchanged through text.
    for (double value : { -1.0, 0.0, 5.0, 28.0, 123456789.0, -99999.0 })
        EXPECT_EQ(rt::number(rt::text(value)), value);
}

TEST_F(UnderACommaLocale, ACaptionIsWrittenWithAPointAndReadsBack)
{
    EXPECT_EQ(rt::text(1.5), "1.5");
    // Large values take an exponent with an upper-case E and a sign.
    EXPECT_EQ(rt::text(1e20), "1E+20");
    for (double value : { 1.5, -2.25, 0.1, 1e20 })
        EXPECT_EQ(rt::number(rt::text(value)), value) << rt::text(value);
}

TEST(ToLong, NarrowsOnlyWhatFitsIn32Bits)
{
    EXPECT_EQ(rt::to_long(2147483647), 2147483647);
    // -2147483647 - 1 spells the smallest 32-bit value as an int, since 2147483648 does not fit in
    // one.
    EXPECT_EQ(rt::to_long(-2147483648LL), -2147483647 - 1);
    // One past either end of the 32-bit range, 2^31 and -2^31 - 1, must throw.
    EXPECT_THROW(rt::to_long(2147483648LL), rt::RuntimeError);
    EXPECT_THROW(rt::to_long(-2147483649LL), rt::RuntimeError);
}

}
