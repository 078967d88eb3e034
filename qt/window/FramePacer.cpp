#include "FramePacer.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr std::int64_t ns_per_ms = 1'000'000;
constexpr double fallback_refresh_rate = 60;
// Room for the rest of the event loop's turn around a paint.
constexpr std::int64_t paint_margin_ns = 250'000;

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

std::int64_t FramePacer::frame_period_ns() const
{
    auto const* screen = m_widget.screen();
    double const rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : fallback_refresh_rate;
    return static_cast<std::int64_t>(1e9 / rate);
}

// Three frames with input a refresh period are the most a mouse of any
// report rate can make the window paint: a common mouse's reports (125 a
// second, 8 ms apart) are each painted at once on a 60 Hz display, and a
// 1000 Hz one paints 180 frames a second, not a thousand.
std::int64_t FramePacer::input_gap_ns() const
{
    return frame_period_ns() / 3;
}

bool FramePacer::carries_input() const
{
    return m_next == Next::ChangedByInput || m_next == Next::HeldForTickWithInput;
}

bool FramePacer::held_for_tick() const
{
    return m_next == Next::HeldForTick || m_next == Next::HeldForTickWithInput;
}

std::int64_t FramePacer::earliest_frame() const
{
    return m_last_frame ? *m_last_frame + frame_period_ns() : m_clock();
}

std::int64_t FramePacer::earliest_input_frame() const
{
    return m_last_input_frame ? *m_last_input_frame + input_gap_ns() : m_clock();
}

// A hidden window paints nothing, so it sets no timer either; showing it
// paints it whole.
void FramePacer::picture_changed()
{
    if (m_next == Next::Painted)
        m_next = Next::Changed;
    if (!m_scheduled_at && m_widget.isVisible())
        schedule(std::max(earliest_frame(), m_clock()));
}

// Input that comes too soon after the last frame carrying input is painted
// when the gap is over, or sooner with the next frame for the ticks.
void FramePacer::input_handled()
{
    if (m_next == Next::Painted || !m_widget.isVisible())
        return;
    // A frame waiting just past the tick it would have held up shows this
    // input too, and soon; painting now would hold the tick up after all.
    if (held_for_tick()) {
        m_next = Next::HeldForTickWithInput;
        return;
    }
    m_next = Next::ChangedByInput;
    auto const at = earliest_input_frame();
    if (m_clock() >= at)
        paint_clear_of_ticks();
    else
        schedule_sooner(at);
}

void FramePacer::frame_boundary()
{
    m_painting_for = m_scheduled_at;
    m_scheduled_at.reset();
    if (m_next != Next::Painted)
        paint_clear_of_ticks();
}

bool FramePacer::tick_falls_within(std::int64_t now, std::int64_t span) const
{
    auto const tick = m_next_tick();
    return tick && *tick >= now && *tick < now + span;
}

// A paint that would still be running when the next tick falls due waits
// for that tick, once: when ticks come faster than a frame can be painted,
// just after one is the best place there is.
void FramePacer::paint_clear_of_ticks()
{
    auto const now = m_clock();
    if (!held_for_tick() && tick_falls_within(now, m_paint_cost_ns + paint_margin_ns)) {
        m_next = carries_input() ? Next::HeldForTickWithInput : Next::HeldForTick;
        schedule(*m_next_tick() + ns_per_ms);
        return;
    }
    paint_now();
}

void FramePacer::paint_now()
{
    m_timer.stop();
    m_scheduled_at.reset();
    m_paint();
}

// Any frame, whoever asked for it, shows everything changed so far. A frame
// painted for a boundary counts from that boundary, not from when the timer
// (which rounds up to whole milliseconds) happened to run, so the frames keep
// the display's rate instead of drifting a little later each time.
void FramePacer::frame_painted(std::int64_t from, std::int64_t to)
{
    m_last_frame = m_painting_for.value_or(from);
    if (carries_input())
        m_last_input_frame = m_last_frame;
    m_painting_for.reset();
    m_paint_cost_ns = to - from;
    m_next = Next::Painted;
    m_timer.stop();
    m_scheduled_at.reset();
}

void FramePacer::schedule_sooner(std::int64_t at)
{
    if (!m_scheduled_at || at < *m_scheduled_at)
        schedule(at);
}

void FramePacer::schedule(std::int64_t at)
{
    m_scheduled_at = at;
    auto const delay_ms = (std::max<std::int64_t>(at - m_clock(), 0) + ns_per_ms - 1) / ns_per_ms;
    m_timer.start(static_cast<int>(delay_ms));
}
