#include "TickPump.h"

#include "MonotonicClock.h"
#include "Program.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

constexpr std::int64_t ns_per_ms = 1'000'000;
constexpr std::int64_t ns_per_s = 1'000'000'000;

}

TickPump::TickPump(rt::Program& program)
    : m_program(program)
    , m_start_ns(monotonic_ns())
    , m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0)
        throw std::runtime_error(std::string("cannot create the game's timer: ") + std::strerror(errno));
    // The kernel may otherwise let a sleeping thread's wake-up slip by up to
    // 50 microseconds to batch it with others; the ball's ticks want theirs
    // on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { wake(); });
    m_program.set_tick_observer(&m_tick_log);
}

TickPump::~TickPump()
{
    m_program.set_tick_observer(nullptr);
    m_notifier.reset();
    close(m_fd);
}

rt::Milliseconds TickPump::now() const
{
    return (monotonic_ns() - m_start_ns) / ns_per_ms;
}

std::optional<std::int64_t> TickPump::deadline_ns() const
{
    if (!m_deadline)
        return std::nullopt;
    return m_start_ns + *m_deadline * ns_per_ms;
}

void TickPump::deliver_due_ticks()
{
    if (m_program.running())
        m_program.run_timers_until(now(), rt::Clock::Monotonic);
}

void TickPump::rearm()
{
    auto const next = m_program.scheduler().next_due_time();
    if (!m_program.running() || next < 0)
        set_timer(std::nullopt);
    else
        set_timer(next);
}

void TickPump::wake()
{
    std::uint64_t expirations = 0;
    [[maybe_unused]] auto const got = read(m_fd, &expirations, sizeof expirations);
    // The deadline has passed, so the timer is disarmed now.
    m_deadline.reset();
    deliver_due_ticks();
    rearm();
}

void TickPump::set_timer(std::optional<rt::Milliseconds> deadline)
{
    if (deadline == m_deadline)
        return;
    m_deadline = deadline;
    itimerspec wake_at {};
    if (deadline) {
        // A deadline already past fires at once; an all-zero value would disarm.
        auto const at = std::max<std::int64_t>(m_start_ns + *deadline * ns_per_ms, 1);
        wake_at.it_value.tv_sec = at / ns_per_s;
        wake_at.it_value.tv_nsec = at % ns_per_s;
    }
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &wake_at, nullptr);
}
