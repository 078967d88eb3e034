#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace session {

// Reads decimal text as from_chars does in `format`: an optional minus
// sign, digits with an optional point and at least one digit, then for
// `general` an optional exponent (`e` or `E`, an optional sign, digits), for
// `scientific` a required one, for `fixed` none; rounded once, to the
// nearest single-precision value (ties to even). Empty when the text is not
// such a number, or when its value rounds to infinity, or rounds a nonzero
// value to zero.
//
// This is the desktop library's from_chars rule for the page, whose C++
// library cannot read floating-point text: the text is checked here and
// read by the C library's strtof, in the C locale. single_from_text() calls
// it there.
std::optional<float> single_from_decimal(std::string_view text, std::chars_format format);

}
