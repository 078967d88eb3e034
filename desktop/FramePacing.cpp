#include "FramePacing.h"

#include <algorithm>

namespace {

constexpr std::int64_t ns_per_ms = 1'000'000;
// Room for the rest of the event loop's turn around a paint.
constexpr std::int64_t paint_margin_ns = 250'000;

}

std::int64_t FramePacing::period_of_rate(double rate)
{
    return static_cast<std::int64_t>(1e9 / (rate > 0 ? rate : fallback_refresh_rate));
}

FramePacing::FramePacing(FrontEnd& front_end)
    : m_front_end(front_end)
{
}

// Three frames with input a refresh period are the most a mouse of any
// report rate can make the window paint: a common mouse's reports (125 a
// second, 8 ms apart) are each painted at once on a 60 Hz display, and a
// 1000 Hz one paints 180 frames a second, not a thousand.
std::int64_t FramePacing::input_gap_ns() const
{
    return frame_period_ns() / 3;
}

bool FramePacing::carries_input() const
{
    return m_next == Next::ChangedByInput || m_next == Next::HeldForTickWithInput;
}

bool FramePacing::held_for_tick() const
{
    return m_next == Next::HeldForTick || m_next == Next::HeldForTickWithInput;
}

std::int64_t FramePacing::earliest_frame() const
{
    return m_last_frame ? *m_last_frame + frame_period_ns() : m_front_end.now_ns();
}

std::int64_t FramePacing::earliest_input_frame() const
{
    return m_last_input_frame ? *m_last_input_frame + input_gap_ns() : m_front_end.now_ns();
}

// A hidden window paints nothing, so it sets no timer either; showing it
// paints it whole.
void FramePacing::picture_changed()
{
    if (m_next == Next::Painted)
        m_next = Next::Changed;
    if (!m_scheduled_at && m_front_end.shown())
        schedule(std::max(earliest_frame(), m_front_end.now_ns()));
}

// Input that comes too soon after the last frame carrying input is painted
// when the gap is over, or sooner with the next frame for the ticks.
void FramePacing::input_handled()
{
    if (m_next == Next::Painted || !m_front_end.shown())
        return;
    // A frame waiting just past the tick it would have held up shows this
    // input too, and soon; painting now would hold the tick up after all.
    if (held_for_tick()) {
        m_next = Next::HeldForTickWithInput;
        return;
    }
    m_next = Next::ChangedByInput;
    auto const at = earliest_input_frame();
    if (m_front_end.now_ns() >= at)
        paint_clear_of_ticks();
    else
        schedule_sooner(at);
}

void FramePacing::frame_boundary()
{
    m_painting_for = m_scheduled_at;
    m_scheduled_at.reset();
    if (m_next != Next::Painted)
        paint_clear_of_ticks();
}

bool FramePacing::tick_falls_within(std::int64_t now, std::int64_t span) const
{
    auto const tick = m_front_end.next_tick_ns();
    return tick && *tick >= now && *tick < now + span;
}

// A paint that would still be running when the next tick falls due waits
// for that tick, once: when ticks come faster than a frame can be painted,
// just after one is the best place there is.
void FramePacing::paint_clear_of_ticks()
{
    auto const now = m_front_end.now_ns();
    if (!held_for_tick() && tick_falls_within(now, m_paint_cost_ns + paint_margin_ns)) {
        m_next = carries_input() ? Next::HeldForTickWithInput : Next::HeldForTick;
        schedule(*m_front_end.next_tick_ns() + ns_per_ms);
        return;
    }
    paint_now();
}

void FramePacing::paint_now()
{
    m_front_end.cancel_frame_timer();
    m_scheduled_at.reset();
    m_front_end.paint_now();
}

// Any frame, whoever asked for it, shows everything changed so far. A frame
// painted for a boundary counts from that boundary, not from when the timer
// (which may round up to whole milliseconds) happened to run, so the frames
// keep the display's rate instead of drifting a little later each time.
void FramePacing::frame_painted(std::int64_t from, std::int64_t to)
{
    m_last_frame = m_painting_for.value_or(from);
    if (carries_input())
        m_last_input_frame = m_last_frame;
    m_painting_for.reset();
    m_paint_cost_ns = to - from;
    m_next = Next::Painted;
    m_front_end.cancel_frame_timer();
    m_scheduled_at.reset();
}

void FramePacing::schedule_sooner(std::int64_t at)
{
    if (!m_scheduled_at || at < *m_scheduled_at)
        schedule(at);
}

void FramePacing::schedule(std::int64_t at)
{
    m_scheduled_at = at;
    m_front_end.set_frame_timer(at);
}
