#pragma once

#include "TickLog.h"
#include "Types.h"

#include <QSocketNotifier>

#include <memory>
#include <optional>

namespace rt {
class Program;
}

// The game's clock on a real machine. Program time 0 is when the pump is
// made; it reads whole milliseconds of the monotonic clock since then. It
// sleeps until the next tick falls due (one absolute timerfd deadline) and
// then delivers every tick due by that moment.
class TickPump {
public:
    explicit TickPump(rt::Program& program);
    ~TickPump();
    TickPump(TickPump const&) = delete;
    TickPump& operator=(TickPump const&) = delete;

    rt::Milliseconds now() const;
    // Brings the game's timers up to now, before an input event reaches it.
    void deliver_due_ticks();
    // Sets the wake-up for the next tick, or none when no timer can tick or
    // the program has ended. Handlers change intervals and enable timers, so
    // this follows every batch of ticks and every input event.
    void rearm();
    // The program time the pump wakes at, if any.
    std::optional<rt::Milliseconds> deadline() const { return m_deadline; }
    // The same on the monotonic clock, in nanoseconds.
    std::optional<std::int64_t> deadline_ns() const;

private:
    void wake();
    void set_timer(std::optional<rt::Milliseconds> deadline);

    rt::Program& m_program;
    std::int64_t m_start_ns = 0;
    TickLog m_tick_log { m_start_ns };
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::optional<rt::Milliseconds> m_deadline;
};
