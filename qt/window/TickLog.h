#pragma once

#include "ProgramObserver.h"

#include <cstdint>

class QtClock;
namespace rt {
class Program;
}

// Writes one alienball.timers line per tick: its due time and the moment
// its handler starts, in microseconds of the monotonic clock. Made only
// when that logging category is on; it watches the program for its lifetime.
class TickLog final : public rt::ProgramObserver {
public:
    TickLog(rt::Program& program, QtClock const& clock);
    ~TickLog();
    TickLog(TickLog const&) = delete;
    TickLog& operator=(TickLog const&) = delete;

    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override;

private:
    rt::Program& m_program;
    QtClock const& m_clock;
};
