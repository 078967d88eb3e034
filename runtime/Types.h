#pragma once

#include <cstdint>

namespace rt {

// The platform's integer kinds: truth values and flags are 16-bit, with
// true stored as -1; timer intervals are 32-bit milliseconds.
using Integer = std::int16_t;
using Long = std::int32_t;

inline constexpr Integer True = -1;
inline constexpr Integer False = 0;

// Time on the scheduler's clock, virtual or monotonic, in milliseconds.
using Milliseconds = std::int64_t;

}
