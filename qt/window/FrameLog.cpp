#include "FrameLog.h"

#include "Logging.h"
#include "MonotonicClock.h"

#include <QEvent>
#include <QWidget>

FrameLog::FrameLog(QWidget& widget)
    : QObject(&widget)
{
    widget.installEventFilter(this);
}

// The paint runs here, so that the line is written when it is done.
bool FrameLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    watched->event(event);
    qCDebug(frames_log, "frame at=%lld", static_cast<long long>(monotonic_ns() / 1000));
    return true;
}
