/*
 * Defines the timers and frames logging categories, whose debug lines are off by default.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(timers_log, "alienball.timers", QtInfoMsg)
Q_LOGGING_CATEGORY(frames_log, "alienball.frames", QtInfoMsg)
