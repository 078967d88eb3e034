#pragma once

#include <cstdint>

// The arithmetic of the game's clock on Windows, apart from Windows' calls
// so that it is tested on its own.
namespace timer_arithmetic {

// Nanoseconds from a count of the performance counter at `frequency`
// counts a second, without overflow for any count a machine reaches in
// centuries.
constexpr std::int64_t nanoseconds(std::int64_t counts, std::int64_t frequency)
{
    constexpr std::int64_t ns_per_s = 1'000'000'000;
    return counts / frequency * ns_per_s + counts % frequency * ns_per_s / frequency;
}

// A waitable timer's due time for a deadline `until_ns` ahead: relative,
// as a negative count of 100-nanosecond units, at least one unit (zero would
// be an absolute time in 1601), rounded up so that the timer never fires
// before the deadline.
constexpr std::int64_t relative_due_time(std::int64_t until_ns)
{
    constexpr std::int64_t ns_per_unit = 100;
    if (until_ns <= 0)
        return -1;
    return -((until_ns + ns_per_unit - 1) / ns_per_unit);
}

// The whole milliseconds a wait of `until_ns` takes for a timer that counts
// milliseconds, rounded up: never early.
constexpr std::uint32_t wait_ms(std::int64_t until_ns)
{
    constexpr std::int64_t ns_per_ms = 1'000'000;
    constexpr std::int64_t longest = 0x7FFFFFFE; // below INFINITE
    if (until_ns <= 0)
        return 0;
    auto const ms = (until_ns + ns_per_ms - 1) / ns_per_ms;
    return static_cast<std::uint32_t>(ms < longest ? ms : longest);
}

}
