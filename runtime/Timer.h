#pragma once

#include "Control.h"
#include "Types.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace rt {

class Scheduler;

struct TimerDesign {
    bool enabled = false;
    Long interval = 0;
};

// A timer on a window. An enabled timer with a positive interval falls due
// one interval after its period started; the scheduler delivers the tick and
// starts the next period at that moment.
class Timer : public Control {
public:
    static constexpr bool holds(ControlKind kind) { return kind == ControlKind::Timer; }

    Timer(Window& window, std::string name, TimerDesign design, std::function<void()> on_tick);
    ~Timer() override;

    // Enabling a disabled timer starts its period now; writing true to an
    // enabled one leaves the period alone.
    class EnabledFlag {
    public:
        explicit EnabledFlag(Timer& timer)
            : m_timer(timer)
        {
        }
        EnabledFlag(EnabledFlag const&) = delete;
        EnabledFlag& operator=(EnabledFlag const&) = delete;
        EnabledFlag& operator=(Integer value);
        operator Integer() const { return m_timer.m_enabled ? True : False; }

    private:
        Timer& m_timer;
    };

    // Read wide, so that the game's arithmetic on it cannot wrap; a write
    // that does not fit in 32 bits is an overflow.
    class IntervalValue {
    public:
        explicit IntervalValue(Timer& timer)
            : m_timer(timer)
        {
        }
        IntervalValue(IntervalValue const&) = delete;
        IntervalValue& operator=(IntervalValue const&) = delete;
        IntervalValue& operator=(std::int64_t milliseconds);
        operator std::int64_t() const { return m_timer.m_interval; }

    private:
        Timer& m_timer;
    };

    EnabledFlag Enabled { *this };
    IntervalValue Interval { *this };

    // When the next tick falls due, seen at time `now`: a period that ran out
    // while the interval was shortened is due at once. None when the timer
    // cannot tick.
    std::optional<Milliseconds> due(Milliseconds now) const
    {
        if (!m_enabled || m_interval <= 0)
            return std::nullopt;
        return std::max(m_period_start + m_interval, now);
    }

    void start_period(Milliseconds at) { m_period_start = at; }
    std::string const& event_name() const { return m_event_name; }
    void run_tick_handler() const;

private:
    Scheduler& m_scheduler;
    bool m_enabled = false;
    Long m_interval = 0;
    Milliseconds m_period_start = 0;
    std::function<void()> m_on_tick;
    std::string m_event_name;
};

}
