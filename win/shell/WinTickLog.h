#pragma once

#include "ProgramObserver.h"

class WinClock;
namespace rt {
class Program;
}

// Writes one line per tick on standard error, as the Linux desktop's
// alienball.timers log does ("alienball.timers: tick NAME due=D at=A",
// microseconds of the
// performance counter): how the tests and bench/ see the ticks' timing.
// Made when ALIENBALL_LOGGING_RULES holds alienball.timers=true, the rule
// the Linux desktop reads from QT_LOGGING_RULES (Wine hands no QT_
// variable on to a Windows program); it watches the program for its
// lifetime.
class WinTickLog final : public rt::ProgramObserver {
public:
    WinTickLog(rt::Program& program, WinClock const& clock);
    ~WinTickLog();
    WinTickLog(WinTickLog const&) = delete;
    WinTickLog& operator=(WinTickLog const&) = delete;

    // Whether the environment asks for the log of `category`
    // ("alienball.timers", "alienball.frames").
    static bool wanted(char const* category = "alienball.timers");

    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override;

private:
    rt::Program& m_program;
    WinClock const& m_clock;
};
