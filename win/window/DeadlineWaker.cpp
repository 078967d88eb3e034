/*
 * Wakes a waiting thread at a performance-counter deadline. The constructor makes two auto-reset
 * events, looks up NtDelayExecution, and starts a thread that loops in run(). wake_at stores the
 * deadline under the mutex and signals m_changed. run rereads the deadline each turn and, as
 * waker_step decides, waits on m_changed, sleeps without alerts, or fires. The destructor sets
 * m_ending and wakes the thread before joining it.
 */
#include "DeadlineWaker.h"

#include "TimerArithmetic.h"
#include "WinClock.h"

#include <stdexcept>

namespace {

HANDLE new_event()
{
    // Auto-reset and unset at first, so the one wait that sees it also resets it.
    HANDLE const event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!event)
        throw std::runtime_error("cannot create the game clock's events");
    return event;
}

}

DeadlineWaker::DeadlineWaker()
    : m_due(new_event())
    , m_changed(new_event())
{
    m_delay_execution = reinterpret_cast<DelayExecution>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtDelayExecution")));
    try {
        if (!m_delay_execution)
            throw std::runtime_error("the system has no NtDelayExecution for the game's clock");
        m_thread = std::thread([this] { run(); });
    } catch (...) {
        CloseHandle(m_changed);
        CloseHandle(m_due);
        throw;
    }
}

DeadlineWaker::~DeadlineWaker()
{
    {
        std::lock_guard const lock(m_mutex);
        m_ending = true;
    }
    // Wakes a thread waiting without a time limit on m_changed, so it reaches the m_ending check
    // and returns.
    SetEvent(m_changed);
    m_thread.join();
    CloseHandle(m_changed);
    CloseHandle(m_due);
}

void DeadlineWaker::wake_at(std::optional<std::int64_t> counter_ns)
{
    {
        std::lock_guard const lock(m_mutex);
        m_deadline_ns = counter_ns;
        // The thread sets the event under the lock: once reset here, it
        // can only tell of this deadline.
        ResetEvent(m_due);
    }
    SetEvent(m_changed);
}

void DeadlineWaker::run()
{
    for (;;) {
        std::optional<std::int64_t> deadline;
        {
            std::lock_guard const lock(m_mutex);
            if (m_ending)
                return;
            // Copied out so the thread waits or sleeps without holding the lock that wake_at
            // needs.
            deadline = m_deadline_ns;
        }
        if (!deadline) {
            WaitForSingleObject(m_changed, INFINITE);
            continue;
        }
        // Every step sleeps or fires, and looks again at the deadline, which
        // may have moved meanwhile.
        auto const step = timer_arithmetic::waker_step(*deadline - WinClock::counter_ns());
        switch (step.kind) {
        case timer_arithmetic::WakerStep::Kind::Fire:
            fire_if_still_due(*deadline);
            break;
        case timer_arithmetic::WakerStep::Kind::Wait:
            WaitForSingleObject(m_changed, static_cast<DWORD>(step.amount));
            break;
        case timer_arithmetic::WakerStep::Kind::Sleep:
            sleep(step.amount);
            break;
        }
    }
}

// Without alerts: Wine sleeps it with select(2), to the microsecond, where an
// alertable sleep goes through its server's whole milliseconds.
void DeadlineWaker::sleep(std::int64_t relative_due_time) const
{
    LARGE_INTEGER interval;
    interval.QuadPart = relative_due_time;
    m_delay_execution(FALSE, &interval);
}

void DeadlineWaker::sleep_until(std::int64_t counter_ns) const
{
    auto const until = counter_ns - WinClock::counter_ns();
    if (until > 0)
        sleep(timer_arithmetic::relative_due_time(until));
}

void DeadlineWaker::fire_if_still_due(std::int64_t counter_ns)
{
    std::lock_guard const lock(m_mutex);
    // A deadline that wake_at replaced or cancelled during the sleep does not fire; the loop reads
    // the new one on its next turn.
    if (m_deadline_ns != counter_ns)
        return;
    m_deadline_ns.reset();
    SetEvent(m_due);
}
