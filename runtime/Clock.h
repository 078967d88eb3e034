#pragma once

#include "Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace rt {

// The clock a program runs on: program time, and one wake-up at a time,
// which the program asks for after every batch of ticks and every input
// event. Program time 0 is when the start-up window has been shown. The
// headless driver's virtual clock and a front end's real clock are two
// implementations. The clock only says how its time passed; what a wake-up
// delivers is the program's rule, not the clock's.
class Clock {
public:
    static constexpr std::int64_t ns_per_ms = 1'000'000;
    // The longest program time a clock counts, some 146 years: half of what
    // its nanoseconds hold, so that a timer's deadline past it (an interval
    // is at most 2^31 - 1 milliseconds) is still counted without overflow.
    static constexpr Milliseconds longest_time = INT64_MAX / ns_per_ms / 2;
    using Wake = std::function<void()>;

    virtual ~Clock() = default;

    // Program time in nanoseconds, and in the whole milliseconds the timers
    // count.
    virtual std::int64_t elapsed_ns() const = 0;
    Milliseconds now() const { return elapsed_ns() / ns_per_ms; }
    // Program time 0 is now.
    virtual void start() { }

    // Wake the program at program time `deadline` (at once if it has passed),
    // or never; each call replaces the one before.
    void wake_at(std::optional<Milliseconds> deadline)
    {
        m_deadline = deadline;
        arm(deadline);
    }
    std::optional<Milliseconds> deadline() const { return m_deadline; }

    // What the clock calls when the deadline has come or its time has leapt;
    // an empty one stops the calls. The program registers its own for as
    // long as it lives.
    void on_wake(Wake wake) { m_wake = std::move(wake); }

    // Whether this clock's wake-ups come exactly at their deadlines, never
    // late, however far its time moves in one go: then every tick due by a
    // wake-up was due on time.
    virtual bool punctual() const = 0;
    // Whether the wake-up under way follows a leap of this clock's time: the
    // machine stood still meanwhile (a stall, a sleep), and nothing ran in
    // between.
    bool leapt() const { return m_leaping; }

protected:
    // Sets the wake-up itself; none when `deadline` is empty.
    virtual void arm(std::optional<Milliseconds> deadline) = 0;
    // What an implementation calls when the deadline has come.
    void wake_program() const
    {
        if (m_wake)
            m_wake();
    }
    // What an implementation calls once its time has leapt.
    void wake_program_after_leap()
    {
        m_leaping = true;
        wake_program();
        m_leaping = false;
    }

private:
    Wake m_wake;
    std::optional<Milliseconds> m_deadline;
    bool m_leaping = false;
};

}
