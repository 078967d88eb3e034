#include "Numbers.h"

#include "CLocaleNumbers.h"
#include "RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {

void raise_not_a_single(double value)
{
    if (std::isnan(value))
        throw RuntimeError("invalid floating-point result");
    throw RuntimeError("overflow: " + text(value) + " does not fit in a single");
}

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t';
}
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

// Accepts an optional sign, digits with an optional fraction (at least one
// digit in all) and an optional exponent. Names such as "inf" or "nan",
// hexadecimal and thousands separators are not numbers on a counter.
bool is_decimal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < text.size() && is_digit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent_digits = 0;
        for (; i < text.size() && is_digit(text[i]); ++i)
            ++exponent_digits;
        if (exponent_digits == 0)
            return false;
    }
    return i == text.size();
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

}

double number(std::string const& caption)
{
    auto const body = trimmed(std::string_view(caption));
    if (!is_decimal(body))
        throw RuntimeError("type mismatch: " + quoted(caption) + " is not a number");
    std::string const digits(body);
    errno = 0;
    double const value = c_locale_strtod(digits.c_str());
    if (errno == ERANGE && std::isinf(value))
        throw RuntimeError("overflow: " + quoted(caption) + " is too large a number");
    return value;
}

std::string text(double value)
{
    if (value == 0)
        return "0"; // no "-0" on a counter
    constexpr double exact_whole_limit = 1e15;
    if (std::trunc(value) == value && std::fabs(value) < exact_whole_limit) {
        char digits[32];
        auto const [end, error] = std::to_chars(std::begin(digits), std::end(digits), static_cast<std::int64_t>(value));
        return std::string(digits, end);
    }
    // Fractions and huge values: fifteen significant digits, as a counter
    // that was given such a number would show it.
    return c_locale_general(value, 15);
}

Long to_long(std::int64_t value)
{
    if (value < std::numeric_limits<Long>::min() || value > std::numeric_limits<Long>::max())
        throw RuntimeError("overflow: " + std::to_string(value) + " does not fit in a 32-bit integer");
    return static_cast<Long>(value);
}

}
