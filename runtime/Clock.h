#pragma once

#include "Types.h"

#include <cstdint>
#include <optional>

namespace rt {

class Program;

// The clock a program runs on: program time, and one wake-up at a time,
// which the program asks for after every batch of ticks and every input
// event. Program time 0 is when the start-up window has been shown. The
// headless driver's virtual clock and a front end's real clock are two
// implementations; what a late wake-up delivers is the program's rule, not
// the clock's.
class Clock {
public:
    static constexpr std::int64_t ns_per_ms = 1'000'000;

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

protected:
    // Sets the wake-up itself; none when `deadline` is empty.
    virtual void arm(std::optional<Milliseconds> deadline) = 0;
    // What an implementation calls when the deadline has come.
    void wake_program() const;
    Program* program() const { return m_program; }

private:
    friend class Program;
    Program* m_program = nullptr;
    std::optional<Milliseconds> m_deadline;
};

}
