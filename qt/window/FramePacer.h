#pragma once

#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// Paints a window at the display's pace: only after something changed, and
// never across the game's next tick. Changes made by ticks wait until the
// last frame is a refresh period old. A change made by the player's input is
// painted at once, whenever the last frame was, so the paddle keeps up with
// the pointer; but frames that carry input come at most one every third of
// a period, so a fast mouse cannot paint more than three times the
// display's rate.
class FramePacer final : public QObject {
public:
    // Nanoseconds on any steady clock.
    using Clock = std::function<std::int64_t()>;
    // When the game's next tick falls due on the same clock, if any.
    using NextTick = std::function<std::optional<std::int64_t>()>;

    // `paint` paints a frame now.
    FramePacer(QWidget& widget, Clock clock, NextTick next_tick, std::function<void()> paint);

    // Something the window shows has changed.
    void picture_changed();
    // An input event has been handled.
    void input_handled();
    // What the frame timer runs at the boundary it was set for.
    void frame_boundary();
    // The window painted a frame, whoever asked for it, from `from` to `to`.
    void frame_painted(std::int64_t from, std::int64_t to);

    std::int64_t frame_period_ns() const;
    // The least time between two frames that carry input.
    std::int64_t input_gap_ns() const;
    // When the frame timer is set to paint, if it is.
    std::optional<std::int64_t> scheduled_at() const { return m_scheduled_at; }

private:
    std::int64_t earliest_frame() const;
    std::int64_t earliest_input_frame() const;
    bool tick_falls_within(std::int64_t now, std::int64_t span) const;
    void paint_clear_of_ticks();
    void paint_now();
    void schedule(std::int64_t at);
    void schedule_sooner(std::int64_t at);

    // What the next frame has to show, and whether it has already waited
    // past a tick once. Every frame painted, whoever asked for it, brings the
    // pacer back to Painted.
    enum class Next {
        // Nothing changed since the last frame.
        Painted,
        // The game's ticks changed something.
        Changed,
        // The player's input changed something as well: the frame counts
        // as one that carries input.
        ChangedByInput,
        // Changed, and held until just past the game's next tick.
        HeldForTick,
        // Changed by input too, and held until just past the next tick.
        HeldForTickWithInput,
    };
    bool carries_input() const;
    bool held_for_tick() const;

    QWidget& m_widget;
    Clock m_clock;
    QTimer m_timer;
    NextTick m_next_tick;
    std::function<void()> m_paint;
    std::optional<std::int64_t> m_last_frame;
    std::optional<std::int64_t> m_last_input_frame;
    std::optional<std::int64_t> m_scheduled_at;
    // The boundary the frame being painted was scheduled for, if any.
    std::optional<std::int64_t> m_painting_for;
    std::int64_t m_paint_cost_ns = 0;
    Next m_next = Next::Painted;
};
