#pragma once

#include <QLoggingCategory>

// Both off unless QT_LOGGING_RULES turns them on, e.g.
// QT_LOGGING_RULES="alienball.timers=true;alienball.frames=true".
// Their lines go straight to stderr, times in microseconds of
// CLOCK_MONOTONIC:
//   alienball.timers  "tick NAME due=D at=A", one per tick delivered
//   alienball.frames  "frame at=A", one per frame painted for the screen
Q_DECLARE_LOGGING_CATEGORY(timers_log)
Q_DECLARE_LOGGING_CATEGORY(frames_log)
