#pragma once

#include "WaitableTimer.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The frame timer of every window of the program: one waitable timer, which
// the event loop waits on beside the clock's, set for the soonest frame any
// window waits for. Each window has a slot on it; the times are the
// performance counter's (WinClock::counter_ns).
class FrameTimer {
public:
    using Slot = std::size_t;

    // Throws std::runtime_error when no timer can be made.
    FrameTimer();
    FrameTimer(FrameTimer const&) = delete;
    FrameTimer& operator=(FrameTimer const&) = delete;

    // A new slot, whose `boundary` runs each time its time comes.
    Slot add(std::function<void()> boundary);
    // The slot runs nothing more.
    void remove(Slot slot);
    // Runs the slot's boundary `delay_ns` from now (at once if it is not
    // positive); each call replaces the one before.
    void set(Slot slot, std::int64_t delay_ns);
    void cancel(Slot slot);
    bool is_set(Slot slot) const { return m_slots.at(slot).due_ns.has_value(); }

    // What the event loop waits on, and calls once it is signalled.
    HANDLE handle() const { return m_timer.handle(); }
    void fired();

private:
    void arm();

    struct Waiting {
        std::function<void()> boundary;
        std::optional<std::int64_t> due_ns;
    };
    std::vector<Waiting> m_slots;
    WaitableTimer m_timer;
};
