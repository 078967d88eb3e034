// Numbers as the game reads them, built twice: natively, where it writes the
// texts a script or a state may hold (one a line, `x` for a position's fixed
// notation or `g` for a state's general one) with what the desktop's
// from_chars reads in each; and for the page (ALIENBALL_PAGE_READING), where
// it reads those texts from standard input and writes what the page reads.
// decimal-reading.test.js holds the two to each other, bit for bit.
#include "SingleText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

namespace {

std::string bits_text(std::optional<float> value)
{
    if (!value)
        return "none";
    std::uint32_t bits = 0;
    std::memcpy(&bits, &*value, sizeof bits);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
    return text;
}

std::chars_format format_of(char mark)
{
    return mark == 'x' ? std::chars_format::fixed : std::chars_format::general;
}

#ifdef ALIENBALL_PAGE_READING

void read_texts()
{
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        out += bits_text(session::single_from_text(std::string_view(line).substr(2), format_of(line[0])));
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

#else

// Every digit of a double, which holds any float and any midpoint between
// two floats exactly.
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

void write(char mark, std::string const& text)
{
    std::cout << mark << ' ' << text << '\t' << bits_text(session::single_from_text(text, format_of(mark))) << '\n';
}

// Floats stepped through the whole range: their shortest texts as the game
// writes them, their midpoints to the next float (the ties) in both
// notations, just either side of those, and the limits of the range.
void write_texts()
{
    for (std::uint64_t bits = 0; bits < 0x7f800000; bits += 0x8003) {
        float value = 0;
        auto const narrow = static_cast<std::uint32_t>(bits);
        std::memcpy(&value, &narrow, sizeof value);
        auto const above = std::nextafter(value, std::numeric_limits<float>::infinity());
        double const midpoint = (static_cast<double>(value) + above) / 2;
        char shortest[64];
        auto const end = std::to_chars(std::begin(shortest), std::end(shortest), value, std::chars_format::fixed).ptr;
        auto const exact = exact_decimal(midpoint);
        write('x', std::string(shortest, end));
        write('x', exact);
        write('x', "-" + exact.substr(0, exact.size() - 1) + "4999");
        write('x', (exact.find('.') == std::string::npos ? exact + "." : exact) + "000000000000000000001");
        char scientific[64];
        std::snprintf(scientific, sizeof scientific, "%.25e", midpoint);
        write('g', scientific);
        std::snprintf(scientific, sizeof scientific, "%.9E", static_cast<double>(value));
        write('g', scientific);
    }
    for (auto const* text : { "3.4028235e38", "3.40282357e38", "1.4e-45", "7.1e-46", "7e-46", "1e-99999", "1e99999",
             "0e999999", "-0", "inf", "nan", "0x10", "1,5", " 1", "+1", "1e", ".", "" })
        write('g', text);
}

#endif

}

int main()
{
#ifdef ALIENBALL_PAGE_READING
    read_texts();
#else
    write_texts();
#endif
}
