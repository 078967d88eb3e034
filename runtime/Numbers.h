#pragma once

#include "Types.h"

#include <cmath>
#include <string>
#include <string_view>

namespace rt {

[[noreturn]] void raise_not_a_single(double value);

// Rounds a result to single precision, the way every stored position and
// every compared sum is rounded. A result that is not a finite single
// (an overflow or an invalid operation) is a run-time error.
inline float single(double value)
{
    auto const rounded = static_cast<float>(value);
    if (!std::isfinite(rounded)) [[unlikely]]
        raise_not_a_single(value);
    return rounded;
}

// Converts the caption of a counter label to a number. Text that does not
// read as a decimal number is a run-time error.
double number(std::string const& text);

// Writes a number the way a counter label shows it: whole numbers as plain
// decimal digits with a leading minus for negatives.
std::string text(double value);

// Narrows a result to a 32-bit integer; anything outside is an overflow.
Long to_long(std::int64_t value);

}
