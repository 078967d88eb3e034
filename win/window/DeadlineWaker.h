#pragma once

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

// Sets an event at a deadline on the performance counter, from a small
// thread of its own that sleeps until then: the game's clock under Wine,
// whose waitable timers and timed waits wake only on whole milliseconds
// while NtDelayExecution, called without alerts, sleeps to the microsecond.
// The thread waits for a changed deadline until the last 2 to 3 ms
// (timer_arithmetic::waker_step), then sleeps the rest: a deadline moved
// later meanwhile is honoured, one moved earlier into that last stretch is
// reached when the stretch ends, up to 3 ms late. The thread ends with the
// waker.
class DeadlineWaker {
public:
    // Throws std::runtime_error when the thread or its events cannot be made.
    DeadlineWaker();
    ~DeadlineWaker();
    DeadlineWaker(DeadlineWaker const&) = delete;
    DeadlineWaker& operator=(DeadlineWaker const&) = delete;

    // Set (and reset by the wait that sees it) once the deadline has come.
    HANDLE due_event() const { return m_due; }
    // The performance counter's time in nanoseconds to set due_event() at;
    // none cancels. Each call replaces the one before, and a deadline not
    // yet seen by a wait is forgotten: the event never tells of an old one.
    void wake_at(std::optional<std::int64_t> counter_ns);
    // Sleeps the calling thread until the performance counter's time
    // `counter_ns`, to the microsecond under Wine; returns at once if it has
    // passed.
    void sleep_until(std::int64_t counter_ns) const;

private:
    using DelayExecution = LONG(NTAPI*)(BOOLEAN alertable, LARGE_INTEGER* interval);

    void run();
    void sleep(std::int64_t relative_due_time) const;
    void fire_if_still_due(std::int64_t counter_ns);

    HANDLE m_due = nullptr;
    HANDLE m_changed = nullptr;
    DelayExecution m_delay_execution = nullptr;
    std::mutex m_mutex;
    std::optional<std::int64_t> m_deadline_ns;
    bool m_ending = false;
    // Last, so that it starts once everything it uses is made.
    std::thread m_thread;
};
