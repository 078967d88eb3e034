#include "DecimalReader.h"

#include "CLocaleNumbers.h"

#include <cmath>
#include <string>

namespace session {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the run of digits from `at` ends.
std::size_t digits_end(std::string_view text, std::size_t at)
{
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

// Where an optional minus sign, then digits with at most one point among
// them and at least one digit, end; none when there is no such start.
std::optional<std::size_t> significand_end(std::string_view text)
{
    std::size_t const start = !text.empty() && text.front() == '-' ? 1 : 0;
    auto const whole_end = digits_end(text, start);
    auto end = whole_end;
    if (end < text.size() && text[end] == '.')
        end = digits_end(text, end + 1);
    if (end - start == (end > whole_end ? 1U : 0U))
        return std::nullopt;
    return end;
}

// Whether the whole text is a number in `format`: the significand, then an
// exponent (`e` or `E`, an optional sign, digits) that `general` allows,
// `scientific` needs and `fixed` refuses.
bool is_number(std::string_view text, std::chars_format format)
{
    auto const end = significand_end(text);
    if (!end)
        return false;
    if (*end == text.size())
        return format != std::chars_format::scientific;
    if (format == std::chars_format::fixed || (text[*end] != 'e' && text[*end] != 'E'))
        return false;
    auto exponent = *end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
        ++exponent;
    auto const exponent_end = digits_end(text, exponent);
    return exponent_end > exponent && exponent_end == text.size();
}

// Whether a digit other than 0 stands before the exponent.
bool has_nonzero_digit(std::string_view text)
{
    for (char const c : text.substr(0, text.find_first_of("eE")))
        if (c >= '1' && c <= '9')
            return true;
    return false;
}

}

// The C library's strtof rounds the whole text once, to the nearest float
// (ties to even), on both the desktop's C library and the page's; it also
// reads what the grammar refuses (hexadecimal, `inf`, leading spaces), so
// only a text checked first reaches it.
std::optional<float> single_from_decimal(std::string_view text, std::chars_format format)
{
    if (!is_number(text, format))
        return std::nullopt;
    std::string const number(text);
    float const value = rt::c_locale_strtof(number.c_str());
    if (std::isinf(value) || (value == 0 && has_nonzero_digit(text)))
        return std::nullopt;
    return value;
}

}
