#include "DecimalReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace session {

namespace {

// A whole number of any size, as 32-bit words with the lowest first: enough
// to compare a decimal with the single-precision values around it exactly.
class BigNumber {
public:
    explicit BigNumber(std::uint32_t value = 0)
    {
        if (value != 0)
            m_words.push_back(value);
    }

    void multiply_add(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (auto& word : m_words) {
            carry += static_cast<std::uint64_t>(word) * factor;
            word = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            m_words.push_back(static_cast<std::uint32_t>(carry));
    }

    BigNumber shifted_left(int bits) const
    {
        BigNumber result;
        result.m_words.assign(static_cast<std::size_t>(bits / 32), 0);
        std::uint32_t carry = 0;
        int const part = bits % 32;
        for (auto const word : m_words) {
            result.m_words.push_back(part == 0 ? word : (word << part) | carry);
            carry = part == 0 ? 0 : word >> (32 - part);
        }
        if (carry != 0)
            result.m_words.push_back(carry);
        result.trim();
        return result;
    }

    // Only for a value no larger than this one.
    void subtract(BigNumber const& value)
    {
        std::int64_t borrow = 0;
        for (std::size_t index = 0; index < m_words.size(); ++index) {
            std::int64_t difference = static_cast<std::int64_t>(m_words[index]) - borrow
                - (index < value.m_words.size() ? value.m_words[index] : 0);
            borrow = difference < 0 ? 1 : 0;
            m_words[index] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        trim();
    }

    int bit_length() const
    {
        if (m_words.empty())
            return 0;
        return static_cast<int>(m_words.size() - 1) * 32 + std::bit_width(m_words.back());
    }

    // Below zero, zero or above zero as `left` is less than, equal to or
    // greater than `right`.
    friend int compare(BigNumber const& left, BigNumber const& right)
    {
        if (left.m_words.size() != right.m_words.size())
            return left.m_words.size() < right.m_words.size() ? -1 : 1;
        for (auto index = left.m_words.size(); index-- > 0;)
            if (left.m_words[index] != right.m_words[index])
                return left.m_words[index] < right.m_words[index] ? -1 : 1;
        return 0;
    }

private:
    void trim()
    {
        while (!m_words.empty() && m_words.back() == 0)
            m_words.pop_back();
    }

    std::vector<std::uint32_t> m_words;
};

// The significant digits of a decimal, as a whole number: at most
// kept_digits of them, and a digit 1 after those for whatever nonzero digits
// followed. A float's neighbours' midpoints have at most 113 significant
// digits, so the number cut this way rounds as the whole text does.
struct Significand {
    BigNumber digits;
    std::size_t count = 0;
    // The first digits as a plain number, while they fit.
    std::uint64_t leading = 0;
    // The powers of ten of the first digit and of the last one kept.
    int first_place = 0;
    int last_place = 0;
};

constexpr std::size_t kept_digits = 120;
// Up to 7 digits are a whole number below 2^24, and powers of ten up to
// 10^10 are floats too: one division or multiplication of two exact floats
// rounds as the whole reading does. Most positions a game writes read so.
constexpr std::size_t fast_digits = 7;
constexpr int fast_places = 10;
// Below 10^-46 every value rounds to zero (the smallest float is 1.4e-45),
// and from 10^39 up to infinity (the largest is 3.4e38).
constexpr int smallest_place = -46;
constexpr int largest_place = 38;
// The smallest float is 2^-149; the largest power of two under a 24-bit
// significand that stays finite is 2^104.
constexpr int smallest_exponent = -149;
constexpr int largest_exponent = 104;
constexpr int significand_bits = 24;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one point among them, at least one digit.
bool is_plain_decimal(std::string_view text)
{
    auto const point = text.find('.');
    auto const whole = text.substr(0, point);
    auto const fraction = point == std::string_view::npos ? std::string_view {} : text.substr(point + 1);
    return whole.size() + fraction.size() > 0 && std::all_of(whole.begin(), whole.end(), is_digit)
        && std::all_of(fraction.begin(), fraction.end(), is_digit);
}

// An exponent's text: an optional sign, then digits. Any beyond
// max_exponent puts a number's every digit far out of the float range, so
// it is held there (a line of a script is never that long).
constexpr int max_exponent = 1'000'000'000;

std::optional<int> exponent_of(std::string_view text)
{
    bool const negative = !text.empty() && text.front() == '-';
    auto const digits = text.substr(!text.empty() && (text.front() == '-' || text.front() == '+') ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_digit))
        return std::nullopt;
    std::int64_t exponent = 0;
    for (auto const digit : digits)
        exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), max_exponent);
    return static_cast<int>(negative ? -exponent : exponent);
}

Significand significand_of(std::string_view text)
{
    auto const point = std::min(text.find('.'), text.size());
    Significand significand;
    bool more = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (index == point)
            continue;
        int const place = static_cast<int>(point) - static_cast<int>(index) - (index < point ? 1 : 0);
        auto const digit = static_cast<std::uint32_t>(text[index] - '0');
        if (significand.count == 0 && digit == 0)
            continue;
        if (significand.count == 0)
            significand.first_place = place;
        if (significand.count < kept_digits) {
            significand.digits.multiply_add(10, digit);
            if (significand.count < fast_digits)
                significand.leading = significand.leading * 10 + digit;
            significand.last_place = place;
            ++significand.count;
        } else {
            more = more || digit != 0;
        }
    }
    if (more) {
        significand.digits.multiply_add(10, 1);
        --significand.last_place;
    }
    return significand;
}

// numerator / denominator × 2^-shift, cut to a whole number (below 2^25),
// and how the rest compares with one half.
struct Quotient {
    std::uint32_t whole = 0;
    int rest_against_half = -1;
};

Quotient divide(BigNumber const& numerator, BigNumber const& denominator, int shift)
{
    BigNumber rest = numerator.shifted_left(std::max(-shift, 0));
    BigNumber const divisor = denominator.shifted_left(std::max(shift, 0));
    Quotient quotient;
    for (int bit = significand_bits; bit >= 0; --bit) {
        auto const part = divisor.shifted_left(bit);
        if (compare(rest, part) >= 0) {
            rest.subtract(part);
            quotient.whole |= 1U << bit;
        }
    }
    quotient.rest_against_half = compare(rest.shifted_left(1), divisor);
    return quotient;
}

// digits × 10^exponent, rounded to the nearest float, ties to even; empty
// when that is infinite or zero.
std::optional<float> round_to_single(BigNumber const& digits, int exponent)
{
    BigNumber numerator = digits;
    BigNumber denominator(1);
    for (int place = 0; place < std::abs(exponent); ++place)
        (exponent > 0 ? numerator : denominator).multiply_add(10, 0);
    // The bit lengths put the quotient within a factor of two of 2^24.
    int shift = std::max(numerator.bit_length() - denominator.bit_length() - significand_bits, smallest_exponent);
    auto quotient = divide(numerator, denominator, shift);
    if (quotient.whole >= 1U << significand_bits)
        quotient = divide(numerator, denominator, ++shift);
    auto significand = quotient.whole;
    if (quotient.rest_against_half > 0 || (quotient.rest_against_half == 0 && (significand & 1) != 0))
        ++significand;
    if (significand == 1U << significand_bits) {
        significand >>= 1;
        ++shift;
    }
    if (shift > largest_exponent || significand == 0)
        return std::nullopt;
    return std::ldexp(static_cast<float>(significand), shift);
}

// digits × 10^exponent for a few digits and a small exponent (see
// fast_digits).
std::optional<float> exact_quotient(std::uint64_t digits, int exponent)
{
    float power = 1;
    for (int place = 0; place < std::abs(exponent); ++place)
        power *= 10;
    auto const whole = static_cast<float>(digits);
    return exponent < 0 ? whole / power : whole * power;
}

}

std::optional<float> single_from_decimal(std::string_view text, std::chars_format format)
{
    bool const negative = !text.empty() && text.front() == '-';
    auto body = text.substr(negative ? 1 : 0);
    int power = 0;
    if (format != std::chars_format::fixed) {
        auto const mark = body.find_first_of("eE");
        if (mark == std::string_view::npos && format == std::chars_format::scientific)
            return std::nullopt;
        if (mark != std::string_view::npos) {
            auto const exponent = exponent_of(body.substr(mark + 1));
            if (!exponent)
                return std::nullopt;
            power = *exponent;
            body = body.substr(0, mark);
        }
    }
    if (!is_plain_decimal(body))
        return std::nullopt;
    auto significand = significand_of(body);
    if (significand.count == 0)
        return negative ? -0.0F : 0.0F;
    significand.first_place += power;
    significand.last_place += power;
    if (significand.first_place > largest_place || significand.first_place < smallest_place)
        return std::nullopt;
    auto const magnitude = significand.count <= fast_digits && std::abs(significand.last_place) <= fast_places
        ? exact_quotient(significand.leading, significand.last_place)
        : round_to_single(significand.digits, significand.last_place);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

}
