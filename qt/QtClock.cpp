/*
 * Counts program time in nanoseconds since a start point on the monotonic clock, and wakes the
 * program at a deadline in milliseconds of that time. On Linux the wake-up is an absolute timerfd
 * deadline watched by a QSocketNotifier; elsewhere it is a single-shot precise QTimer. arm sets or
 * clears the deadline, and fired calls wake_program. start moves time 0, but a deadline armed
 * before it keeps the delay or absolute time it was given.
 */
#include "QtClock.h"

#include "MonotonicClock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#ifdef __linux__
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

constexpr std::int64_t ns_per_s = 1'000'000'000;

[[noreturn]] void fail(char const* what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}

QtClock::QtClock()
    : m_start_ns(monotonic_ns())
{
#ifdef __linux__
    // Non-blocking, so that the read in fired returns EAGAIN instead of stalling the event loop
    // when nothing has expired.
    m_timer_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timer_fd < 0)
        fail("cannot create the game's timer");
    // The kernel may otherwise let a sleeping thread's wake-up slip by up to
    // 50 microseconds to batch it with others; the ball's ticks want theirs
    // on time.
    if (prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) != 0)
        fail("cannot ask for precise timer wake-ups");
    m_notifier = std::make_unique<QSocketNotifier>(m_timer_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { fired(); });
#else
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { fired(); });
#endif
}

QtClock::~QtClock()
{
    // The notifier goes before the descriptor is closed, so it never watches a closed or reused
    // descriptor.
    m_notifier.reset();
#ifdef __linux__
    if (m_timer_fd >= 0)
        ::close(m_timer_fd);
#endif
}

std::int64_t QtClock::elapsed_ns() const
{
    return monotonic_ns() - m_start_ns;
}

void QtClock::start()
{
    m_start_ns = monotonic_ns();
}

void QtClock::fired()
{
#ifdef __linux__
    std::uint64_t expirations = 0;
    // Reading drains the expiration count so the notifier stops reporting the descriptor readable;
    // EAGAIN only means nothing was pending.
    if (::read(m_timer_fd, &expirations, sizeof expirations) < 0 && errno != EAGAIN)
        fail("cannot read the game's timer");
#endif
    wake_program();
}

void QtClock::arm(std::optional<rt::Milliseconds> deadline)
{
#ifdef __linux__
    // Left all zero when there is no deadline, which disarms the timer.
    itimerspec wake_at {};
    if (deadline) {
        // A deadline already past fires at once; an all-zero value would disarm.
        auto const at = std::max<std::int64_t>(m_start_ns + *deadline * ns_per_ms, 1);
        // For example, at = 2'500'000'000 gives 2 seconds and 500'000'000 nanoseconds.
        wake_at.it_value.tv_sec = at / ns_per_s;
        wake_at.it_value.tv_nsec = at % ns_per_s;
    }
    if (timerfd_settime(m_timer_fd, TFD_TIMER_ABSTIME, &wake_at, nullptr) != 0)
        fail("cannot set the game's timer");
#else
    if (!deadline) {
        m_timer.stop();
        return;
    }
    // A deadline already past gives a delay of 0, so the timer fires at once.
    auto const delay_ns = std::max<std::int64_t>(*deadline * ns_per_ms - elapsed_ns(), 0);
    // Rounds up to whole milliseconds so the timer never fires early (1'200'000 ns becomes 2 ms),
    // and caps the value at what QTimer's int accepts.
    auto const delay_ms = std::min<std::int64_t>((delay_ns + ns_per_ms - 1) / ns_per_ms, INT32_MAX);
    m_timer.start(static_cast<int>(delay_ms));
#endif
}
