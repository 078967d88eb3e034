#pragma once

#include <optional>
#include <string_view>

namespace session {

// Reads decimal text as a script writes its positions and sizes: an
// optional minus sign, digits with an optional point and at least one
// digit, no exponent; rounded once, to the nearest single-precision value
// (ties to even). Empty when the text is not such a number, or when its
// value rounds to infinity, or rounds a nonzero value to zero.
//
// This is the desktop library's from_chars(fixed) rule, written out for the
// page, whose C++ library cannot read floating-point text; read_single()
// picks whichever the library has.
std::optional<float> single_from_decimal(std::string_view text);

// The same result: from_chars where the C++ library has it, else
// single_from_decimal.
std::optional<float> read_single(std::string_view text);

}
