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

// What the clock's waker thread does next, `until_ns` before its deadline.
// Wine wakes a waitable timer or a timed wait only on whole milliseconds,
// but sleeps NtDelayExecution to the microsecond: so the waker waits for a
// changed deadline in whole milliseconds until the last 2 to 3 ms, then
// sleeps the rest in one go, and fires once the deadline has come. Each
// step sleeps: nothing spins.
struct WakerStep {
    enum class Kind {
        Fire, // the deadline has come
        Wait, // wait `amount` whole milliseconds for the deadline to change
        Sleep, // sleep the last stretch: `amount` is a relative due time
    };
    Kind kind;
    std::int64_t amount = 0;

    friend constexpr bool operator==(WakerStep const&, WakerStep const&) = default;
};

// The last stretch is at least this long, the timed waits ending a whole
// millisecond early at least as their timeouts count whole milliseconds.
constexpr std::int64_t waker_last_stretch_ns = 2'000'000;

constexpr WakerStep waker_step(std::int64_t until_ns)
{
    constexpr std::int64_t ns_per_ms = 1'000'000;
    if (until_ns <= 0)
        return { WakerStep::Kind::Fire };
    if (until_ns <= waker_last_stretch_ns + ns_per_ms)
        return { WakerStep::Kind::Sleep, relative_due_time(until_ns) };
    // Rounded down, so that the wait ends 2 to 3 ms before the deadline;
    // below INFINITE however far the deadline is.
    constexpr std::int64_t longest = 0x7FFFFFFE;
    auto const ms = (until_ns - waker_last_stretch_ns) / ns_per_ms;
    return { WakerStep::Kind::Wait, ms < longest ? ms : longest };
}

}
