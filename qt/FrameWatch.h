#pragma once

#include "MonotonicClock.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

// Sees every frame a window paints, however it was asked for (an expose, a
// resize, a repaint), times it, and writes its alienball.frames line once
// the window's own painting is done and the picture goes to the screen.
class FrameWatch final : public QObject {
public:
    using Clock = std::function<std::int64_t()>;
    struct Frame {
        std::int64_t painting_from = 0;
        std::int64_t presented_at = 0;
    };

    FrameWatch(QWidget& widget, std::function<void(Frame)> on_frame, Clock clock = monotonic_ns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(Frame)> m_on_frame;
    Clock m_clock;
};
