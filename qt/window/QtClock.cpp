#include "QtClock.h"

#include "MonotonicClock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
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
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { wake_program(); });
#ifdef __linux__
    m_timer_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timer_fd < 0)
        fail("cannot create the game's timer");
    // The kernel may otherwise let a sleeping thread's wake-up slip by up to
    // 50 microseconds to batch it with others; the ball's ticks want theirs
    // on time.
    if (prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) != 0) {
        int const why = errno;
        ::close(m_timer_fd);
        errno = why;
        fail("cannot ask for precise timer wake-ups");
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_timer_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { timer_fd_fired(); });
#endif
}

QtClock::~QtClock()
{
    m_notifier.reset();
#ifdef __linux__
    if (m_timer_fd >= 0)
        ::close(m_timer_fd);
#endif
}

std::int64_t QtClock::elapsed_ns() const
{
    auto const real = real_elapsed_ns();
    return m_hold ? std::min(real, *m_hold * ns_per_ms) : real;
}

std::int64_t QtClock::real_elapsed_ns() const
{
    return monotonic_ns() - m_start_ns;
}

void QtClock::hold_at(std::optional<rt::Milliseconds> limit)
{
    m_hold = limit;
    arm(deadline());
}

void QtClock::leap_to(rt::Milliseconds limit)
{
    hold_at(limit);
    wake_program_after_leap();
}

void QtClock::start()
{
    m_start_ns = monotonic_ns();
}

// Runs in a slot, and from the program's destructor: a failing timerfd is
// told once and replaced, never thrown.
void QtClock::arm(std::optional<rt::Milliseconds> deadline)
{
    // A held clock wakes for nothing past the hold: the replay moves it.
    if (m_hold && deadline && *deadline > *m_hold)
        deadline.reset();
    if (m_timer_fd >= 0) {
        if (set_timer_fd(deadline))
            return;
        fall_back("cannot set the game's timer");
    }
    set_qt_timer(deadline);
}

bool QtClock::set_timer_fd([[maybe_unused]] std::optional<rt::Milliseconds> deadline) const
{
#ifdef __linux__
    itimerspec wake_at {};
    if (deadline) {
        // A deadline already past fires at once; an all-zero value would disarm.
        auto const at = std::max<std::int64_t>(m_start_ns + *deadline * ns_per_ms, 1);
        wake_at.it_value.tv_sec = at / ns_per_s;
        wake_at.it_value.tv_nsec = at % ns_per_s;
    }
    return timerfd_settime(m_timer_fd, TFD_TIMER_ABSTIME, &wake_at, nullptr) == 0;
#else
    return false;
#endif
}

void QtClock::set_qt_timer(std::optional<rt::Milliseconds> deadline)
{
    if (!deadline) {
        m_timer.stop();
        return;
    }
    auto const delay_ns = std::max<std::int64_t>(*deadline * ns_per_ms - elapsed_ns(), 0);
    auto const delay_ms = std::min<std::int64_t>((delay_ns + ns_per_ms - 1) / ns_per_ms, INT32_MAX);
    m_timer.start(static_cast<int>(delay_ms));
}

void QtClock::timer_fd_fired()
{
#ifdef __linux__
    std::uint64_t expirations = 0;
    if (::read(m_timer_fd, &expirations, sizeof expirations) < 0 && errno != EAGAIN) {
        fall_back("cannot read the game's timer");
        arm(deadline());
        return;
    }
#endif
    wake_program();
}

// The game goes on, its ticks rounded to the millisecond; the player hears
// why once, on standard error.
void QtClock::fall_back(char const* what)
{
    std::cerr << "alienball: " << what << ": " << std::strerror(errno)
              << "; its wake-ups come from a Qt timer from now on.\n";
    // Inside the notifier's own slot it may not be destroyed; it stays,
    // silent, until the clock goes.
    m_notifier->setEnabled(false);
#ifdef __linux__
    ::close(m_timer_fd);
#endif
    m_timer_fd = -1;
}
