#include "FrameWatch.h"

#include "Logging.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>

FrameWatch::FrameWatch(QWidget& widget, std::function<void(Frame)> on_frame, Clock clock)
    : QObject(&widget)
    , m_on_frame(std::move(on_frame))
    , m_clock(std::move(clock))
{
    widget.installEventFilter(this);
}

// The paint is run here, not after the filter, so that the frame is timed
// from its first stroke to its last.
bool FrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    Frame frame { m_clock(), 0 };
    watched->event(event);
    frame.presented_at = m_clock();
    if (frames_log().isDebugEnabled())
        std::fprintf(stderr, "frame at=%lld\n", static_cast<long long>(frame.presented_at / 1000));
    if (m_on_frame)
        m_on_frame(frame);
    return true;
}
