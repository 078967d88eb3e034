/*
 * Adapts FramePacing to one widget: time and the next tick come from the given callbacks, the
 * frame timer is a single-shot precise QTimer whose timeout calls frame_boundary, the period
 * follows the widget's screen, and paint_now runs the paint callback.
 */
#include "FramePacer.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr std::int64_t ns_per_ms = 1'000'000;

}

FramePacer::FramePacer(QWidget& widget, Clock clock, NextTick next_tick, std::function<void()> paint)
    : m_widget(widget)
    , m_clock(std::move(clock))
    , m_next_tick(std::move(next_tick))
    , m_paint(std::move(paint))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { frame_boundary(); });
}

std::int64_t FramePacer::refresh_period_ns() const
{
    auto const* screen = m_widget.screen();
    return FramePacing::period_of_rate(screen ? screen->refreshRate() : 0);
}

bool FramePacer::shown() const
{
    return m_widget.isVisible();
}

// A QTimer counts whole milliseconds: rounded up, it never runs early.
void FramePacer::set_frame_timer(std::int64_t at_ns)
{
    // For example, 2,300,000 ns ahead gives (2,300,000 + 999,999) / 1,000,000 = 3 ms, and a time
    // already past clamps to 0 ms.
    auto const delay_ms = (std::max<std::int64_t>(at_ns - m_clock(), 0) + ns_per_ms - 1) / ns_per_ms;
    m_timer.start(static_cast<int>(delay_ms));
}
