#pragma once

#include "FramePacing.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// A widget's frames at the display's pace (FramePacing decides when): the
// frame timer a precise QTimer, the period the widget's screen's, a frame
// painted by the widget's own repaint.
class FramePacer final : public QObject, private FramePacing::FrontEnd {
public:
    // Nanoseconds on any steady clock.
    using Clock = std::function<std::int64_t()>;
    // When the game's next tick falls due on the same clock, if any.
    using NextTick = std::function<std::optional<std::int64_t>()>;

    // `paint` paints a frame now.
    FramePacer(QWidget& widget, Clock clock, NextTick next_tick, std::function<void()> paint);

    void picture_changed() { m_pacing.picture_changed(); }
    void input_handled() { m_pacing.input_handled(); }
    void frame_boundary() { m_pacing.frame_boundary(); }
    void frame_painted(std::int64_t from, std::int64_t to) { m_pacing.frame_painted(from, to); }

    std::int64_t frame_period_ns() const { return m_pacing.frame_period_ns(); }
    std::int64_t input_gap_ns() const { return m_pacing.input_gap_ns(); }
    std::optional<std::int64_t> scheduled_at() const { return m_pacing.scheduled_at(); }

private:
    std::int64_t now_ns() const override { return m_clock(); }
    std::optional<std::int64_t> next_tick_ns() const override { return m_next_tick(); }
    std::int64_t refresh_period_ns() const override;
    bool shown() const override;
    void set_frame_timer(std::int64_t at_ns) override;
    void cancel_frame_timer() override { m_timer.stop(); }
    void paint_now() override { m_paint(); }

    QWidget& m_widget;
    Clock m_clock;
    QTimer m_timer;
    NextTick m_next_tick;
    std::function<void()> m_paint;
    FramePacing m_pacing { *this };
};
