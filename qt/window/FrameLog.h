#pragma once

#include <QObject>

class QWidget;

// Writes one alienball.frames line each time a window's own painting is
// done and its picture goes to the screen, in microseconds of the
// monotonic clock. Installed on a window only when that logging category is
// on, so nothing else depends on it.
class FrameLog final : public QObject {
public:
    explicit FrameLog(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
