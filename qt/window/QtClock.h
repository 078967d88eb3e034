#pragma once

#include "Clock.h"
#include "HoldableClock.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <memory>

// The game's clock on a real machine: the monotonic clock, program time 0
// being the moment start() is called. It sleeps until the deadline the
// program asked for and then wakes it. On Linux one absolute timerfd
// deadline, which lands within tens of microseconds; elsewhere, or once the
// timerfd has failed, a precise single-shot Qt timer, which rounds to whole
// milliseconds.
class QtClock final : public rt::Clock, public session::HoldableClock {
public:
    // Throws std::runtime_error when the timerfd cannot be made; nothing
    // after that throws.
    QtClock();
    ~QtClock() override;
    QtClock(QtClock const&) = delete;
    QtClock& operator=(QtClock const&) = delete;

    std::int64_t elapsed_ns() const override;
    void start() override;
    // Program time 0 on the monotonic clock, in nanoseconds.
    std::int64_t start_ns() const { return m_start_ns; }
    // Time since program time 0 on the monotonic clock, held or not.
    std::int64_t real_elapsed_ns() const override;

    // A held clock wakes for nothing past the hold, and is punctual; see
    // session::HoldableClock.
    void hold_at(std::optional<rt::Milliseconds> limit) override;
    void leap_to(rt::Milliseconds limit) override;
    bool punctual() const override { return m_hold.has_value(); }

private:
    void arm(std::optional<rt::Milliseconds> deadline) override;
    bool set_timer_fd(std::optional<rt::Milliseconds> deadline) const;
    void set_qt_timer(std::optional<rt::Milliseconds> deadline);
    void timer_fd_fired();
    void fall_back(char const* what);

    std::int64_t m_start_ns = 0;
    std::optional<rt::Milliseconds> m_hold;
    int m_timer_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_timer;
};
